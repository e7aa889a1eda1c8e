#include "editor/rescue.h"

#include "common/dosname.h"
#include "common/files.h"

namespace {

// A new file (never one that exists) holding the text; false when it failed.
bool WriteNewFile(const std::string& name, const WindowSlot& slot, std::string& error) {
  OutputFile out;
  if (!CreateOutputFile(out, name, true)) {
    error = out.error;
    return false;
  }
  WriteOutput(out, std::string_view(reinterpret_cast<const char*>(slot.buffer->bytes.data()),
                                    static_cast<std::size_t>(slot.length)));
  if (out.failed) {
    error = out.error;
    DiscardOutputFile(out);
    return false;
  }
  if (FileExists(name)) {  // appeared meanwhile: keep it and try another name
    DiscardOutputFile(out);
    error = "exists";
    return false;
  }
  if (!CloseOutputFile(out)) {
    error = out.error;
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> RescueModifiedTexts(const Editor& editor) {
  std::vector<std::string> report;
  for (const WindowSlot& slot : editor.windows) {
    if (slot.buffer == nullptr || !slot.modified) continue;
    std::size_t dot = slot.fileName.find('.', FileNameStart(slot.fileName));
    std::string base = slot.fileName.substr(0, dot);
    std::string error;
    bool saved = false;
    std::string name;
    for (int n = 0; n < 100 && !saved; ++n) {
      name = base;
      if (n > 0) name += '-' + std::to_string(n);
      name += ".SAV";
      if (FileExists(name)) continue;
      saved = WriteNewFile(name, slot, error);
      if (!saved && error != "exists") break;
    }
    if (saved) {
      report.push_back(slot.fileName + " was modified: its text is saved in " + name);
    } else {
      report.push_back(slot.fileName + " was modified: its text could not be saved (" + error +
                       ")");
    }
  }
  return report;
}

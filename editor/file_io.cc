#include "editor/file_io.h"

#include <algorithm>

#include "common/dosname.h"
#include "editor/display.h"
#include "editor/keyboard.h"

namespace {

bool HasDot(std::string_view name) {
  return name.find('.', FileNameStart(name)) != std::string_view::npos;
}

// Writes the text to the file named: whole into a new file that takes the
// name only when complete and synced (replace), or over the file in place.
bool WriteText(const WindowSlot& slot, const std::string& name, bool replace) {
  OutputFile out;
  if (!CreateOutputFile(out, name, replace)) return false;
  WriteOutput(out, std::string_view(reinterpret_cast<const char*>(slot.buffer->bytes.data()),
                                    static_cast<std::size_t>(slot.length)));
  if (out.failed) {
    DiscardOutputFile(out);
    return false;
  }
  return CloseOutputFile(out);
}

// The old file is copied to the backup name before the new text replaces
// it, so that at no moment either text exists under no name.
bool MakeBackup(const std::string& name, const std::string& backup) {
  std::string old;
  std::string error;
  if (!ReadWholeFile(name, old, error)) return false;
  DeleteFile(backup, error);  // a failure shows when the backup is written
  OutputFile out;
  if (!CreateOutputFile(out, backup, true)) return false;
  WriteOutput(out, old);
  return CloseOutputFile(out);
}

}  // namespace

std::string BackupName(std::string_view fileName) {
  std::size_t dot = fileName.find('.', FileNameStart(fileName));
  return std::string(fileName.substr(0, dot)) + ".BAK";
}

namespace {

bool OpenForLoading(const std::string& name, OpenedFile& opened) {
  opened = OpenedFile{};
  uint64_t size = 0;
  std::string error;
  if (FileSize(name, size, error) && size > static_cast<uint64_t>(MaxCapacity)) {
    opened.size = static_cast<int64_t>(size);
    opened.tooLarge = true;
    return true;
  }
  if (!OpenInputFile(opened.file, name)) return false;
  opened.size = static_cast<int64_t>(opened.file.data.size());
  return true;
}

}  // namespace

bool OpenWithDefaultExtensions(const WindowSlot& slot, std::string& name, OpenedFile& opened) {
  if (HasDot(name)) return OpenForLoading(name, opened);
  const std::string base = name;
  for (const std::string& extension : slot.extensions) {
    name = base + (extension.empty() ? "." : extension);
    if (OpenForLoading(name, opened)) return true;
  }
  return false;
}

int32_t ChooseCapacity(int64_t fileSize, uint64_t freeBytes) {
  int64_t free = static_cast<int64_t>(std::min<uint64_t>(freeBytes / 1024, 1 << 20));
  if (fileSize >= 0) {
    int64_t k = fileSize / 1024;
    int64_t wanted = k < 10 ? k + 10 : 2 * k;
    if (free > wanted) free = wanted;
  }
  if (free > 64) free = 64;
  if (free <= 0) return 0;
  return static_cast<int32_t>(free * 1024 - 16);
}

bool ConvertLineEnds(std::string& bytes, LineEndMode mode, int32_t capacity) {
  switch (mode) {
    case LineEndMode::None:
      return true;
    case LineEndMode::Filter: {
      std::string text;
      text.reserve(bytes.size());
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 13) {
          if (i + 1 == bytes.size()) break;  // a final lone CR is dropped
          text += "\r\n";
          ++i;  // the byte after a CR becomes its LF
        } else if (c == 0 || c == 26) {
          break;
        } else if (c == 9 || c == 12 || (c >= 32 && c <= 127)) {
          text += static_cast<char>(c);
        } else {
          text += ' ';  // lone LF, other control codes, 128-255
        }
      }
      bytes = std::move(text);
      return true;
    }
    case LineEndMode::CrOnly:
    case LineEndMode::LfOnly: {
      const char lineEnd = mode == LineEndMode::CrOnly ? '\r' : '\n';
      std::string text;
      text.reserve(bytes.size() + bytes.size() / 8);
      for (char c : bytes) {
        if (c == lineEnd) {
          text += "\r\n";
        } else {
          text += c;
        }
        if (text.size() > static_cast<std::size_t>(capacity)) return false;
      }
      bytes = std::move(text);
      return true;
    }
  }
  return true;
}

int LoadFile(Editor& editor, WindowSlot& slot, OpenedFile& opened) {
  std::string bytes = std::move(opened.file.data);
  CloseInputFile(opened.file);
  int result = FileOk;
  const char* message = nullptr;
  if (opened.tooLarge || bytes.size() > static_cast<std::size_t>(slot.capacity)) {
    result = FileBufferFull;
    message = "Buffer full! ";
  } else if (!ConvertLineEnds(bytes, editor.lineEndMode, slot.capacity)) {
    result = FileBufferFull;
    message = "Buffer full! ";
  }
  if (result != FileOk) {
    slot.buffer.reset();
    slot.length = 0;
    ShowMessage(editor, message);
    return result;
  }
  std::copy(bytes.begin(), bytes.end(), slot.buffer->bytes.begin());
  slot.length = static_cast<int32_t>(bytes.size());
  return FileOk;
}

int SaveFile(Editor& editor) {
  WindowSlot& slot = Current(editor);
  WriteAt(editor, 1, 1, "Save", TextAttr);
  ClearToRowEnd(editor.screen, ScreenRowOf(editor, 1), 5, TextAttr);
  const std::string& name = slot.fileName;
  int result = FileOk;
  if (FileExists(name) && !MakeBackup(name, BackupName(name))) {
    ShowMessage(editor, "Rename error! ");
    result = FileNotSaved;
  } else if (!WriteText(slot, name, true)) {
    ShowPrompt(editor, "Write error! Overwrite without .BAK ? (Y = accepts) ");
    Beep(editor);
    if (ReadCommandLetter(editor) == 'Y') {
      if (!WriteText(slot, name, false)) {
        ShowMessage(editor, "Write error! ");
        result = FileNotSaved;
      }
    } else {
      result = FileNotSaved;
    }
  }
  DrawStatusLine(editor);
  return result;
}

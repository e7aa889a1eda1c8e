#include "editor/macro_files.h"

#include <cstdint>
#include <cstdio>

#include "common/dosname.h"
#include "common/files.h"

std::string MacroFileName(std::string_view name) {
  std::string full(name);
  if (full.find('.', FileNameStart(full)) == std::string::npos) full += ".EDM";
  return full;
}

MacroFileResult ReadMacroFile(std::string_view dosName, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  uint64_t size = 0;
  std::string error;
  // A file too large is refused before it is read into memory.
  if (FileSize(dosName, size, error) && size > maxBytes) return MacroFileResult::Overflow;
  InputFile file;
  if (!OpenInputFile(file, dosName)) return MacroFileResult::CannotOpen;
  if (file.data.size() > maxBytes) return MacroFileResult::Overflow;
  bytes = std::move(file.data);
  CloseInputFile(file);
  return MacroFileResult::Done;
}

MacroFileResult WriteMacroFile(std::string_view dosName, std::string_view bytes) {
  OutputFile file;
  if (!CreateOutputFile(file, dosName)) return MacroFileResult::CreateError;
  WriteOutput(file, bytes);
  if (!CloseOutputFile(file)) {
    if (file.device == HostDevice::None && !file.hostPath.empty()) {
      std::remove(file.hostPath.c_str());
    }
    return MacroFileResult::WriteError;
  }
  return MacroFileResult::Done;
}

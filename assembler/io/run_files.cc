// The files of a run by name: file names read from a line, the support-file
// and insert-file searches, the outputs created, and how they are settled.
#include "assembler/io/run_files.h"

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"
#include "assembler/state/line_chars.h"
#include "common/datadir.h"
#include "common/text.h"

namespace {

bool IsFileNameChar(unsigned char c) {
  return c == '-' || (c >= '0' && c <= ':') || c == '?' || (c >= 'A' && c <= 'Z') || c == '\\' ||
         c == '_' || (c >= 'a' && c <= 'z');
}

bool IsExtensionChar(unsigned char c) {
  return c == '-' || (c >= '0' && c <= '9') || c == '?' || (c >= 'A' && c <= 'Z') || c == '_' ||
         (c >= 'a' && c <= 'z');
}

}  // namespace

void CreateRunOutput(Assembler& as, AsmOutput& out, const std::string& name) {
  as.CurrentFileName = name;
  if (!CreateOutputFile(out.file, name)) ReportError(as, 105);
}

void NoteFileRead(Assembler& as, const InputFile& file) {
  std::string path = file.hostPath.empty() ? file.name : file.hostPath;
  for (const std::string& known : as.report.Read) {
    if (known == path) return;
  }
  as.report.Read.push_back(path);
}

namespace {

// Tries one candidate name; on success it becomes CurrentFileName.
bool TryOpen(Assembler& as, InputFile& file, const std::string& name,
             InputReading reading = InputReading::Whole) {
  if (!OpenInputFile(file, name, reading)) return false;
  as.CurrentFileName = name;
  as.SearchFailed = 0;
  return true;
}

// A host directory (from the Linux-style line) is joined with "/".
std::string InDirectory(const std::string& dir, const std::string& name, bool host) {
  if (host) return dir.back() == '/' ? dir + name : dir + "/" + name;
  if (!dir.empty() && dir.back() != ':' && dir.back() != '\\') return dir + "\\" + name;
  return dir + name;
}

bool TryDirectoryList(Assembler& as, InputFile& file, const std::string& list,
                      const std::string& name, bool fold, bool host,
                      InputReading reading = InputReading::Whole) {
  size_t start = 0;
  for (size_t semi; (semi = list.find(';', start)) != std::string::npos; start = semi + 1) {
    std::string dir = list.substr(start, semi - start);
    if (dir.empty()) continue;
    if (fold) dir = Upcase(dir);
    if (TryOpen(as, file, InDirectory(dir, name, host), reading)) return true;
  }
  return false;
}

bool HasPath(const std::string& name) {
  return name.find(':') != std::string::npos || name.find('\\') != std::string::npos;
}

}  // namespace

void ReadFileName(Assembler& as) {
  SkipBlanks(as);
  as.CurrentFileName.clear();
  while (as.ScanPos <= as.LineEnd && IsFileNameChar(CurrentCharAt(as))) {
    if (as.CurrentFileName.size() < kFileNameMax) as.CurrentFileName += char(CurrentCharAt(as));
    ++as.ScanPos;
  }
}

void ReadSourceName(Assembler& as) {
  ReadFileName(as);
  if (MatchChar(as, '.')) {
    std::string extension;
    while (as.ScanPos <= as.LineEnd && IsExtensionChar(CurrentCharAt(as))) {
      if (extension.size() < kNameMax) extension += char(CurrentCharAt(as));
      ++as.ScanPos;
    }
    as.CurrentFileName += "." + extension;
  } else {
    as.CurrentFileName += ".ASM";
  }
  CutText(as.CurrentFileName, kFileNameMax);
}

std::string ReplaceExtension(const std::string& name, const std::string& extension) {
  return name.substr(0, name.find('.')) + extension;
}

bool SearchSupportFile(Assembler& as, InputFile& file) {
  const std::string name = as.CurrentFileName;
  as.SearchFailed = 1;
  if (TryOpen(as, file, name)) return true;
  if (!HasPath(name)) {
    if (TryDirectoryList(as, file, as.SupportDirs, name, false, as.HostNames)) return true;
    if (as.EnvDirsPresent && TryDirectoryList(as, file, as.EnvDirs, name, true, false)) return true;
    // Last, the toolkit's own data directory.
    std::string data = FindDataFile(name);
    if (!data.empty() && TryOpen(as, file, data)) return true;
  }
  as.CurrentFileName = name;
  return false;
}

bool SearchInsertFile(Assembler& as, InputFile& file) {
  const std::string name = as.CurrentFileName;
  as.SearchFailed = 1;
  // Insert files are read a block at a time, like the source.
  const InputReading reading = InputReading::InBlocks;
  if (!HasPath(name) &&
      TryDirectoryList(as, file, as.InsertDirs, name, false, as.HostNames, reading))
    return true;
  if (TryOpen(as, file, name, reading)) return true;
  as.CurrentFileName = name;
  return false;
}

void ReportFileFailure(Assembler& as, const char* operation, char code) {
  WriteConsoleText(as, std::string(operation) + " error: " + code + "\n");
}

namespace {

void ReportCloseFailure(Assembler& as, const OutputFile& file, char code) {
  ReportFileFailure(as, "Close", code);
  WriteConsoleText(as, file.name + ": " + file.error + "\n");
  as.OutputFailed = true;
}

}  // namespace

void CloseOrFail(Assembler& as, AsmOutput& out, char code) {
  if (out.file.open && !CloseOutputFile(out.file)) ReportCloseFailure(as, out.file, code);
}

void DeleteOrReport(Assembler& as, AsmOutput& out, char code) {
  // Nothing of a file about to be deleted needs to reach the disk first.
  if (out.file.open && !DiscardOutputFile(out.file)) ReportFileFailure(as, "Delete", code);
}

void ReplaceWithCopy(Assembler& as, AsmOutput& copy, const std::string& original, char copyCode,
                     char originalCode) {
  if (!CloseOutputFile(copy.file, true)) {
    ReportCloseFailure(as, copy.file, copyCode);
    WriteConsoleText(as, original + " is left as it was\n");
    return;
  }
  std::string error;
  if (!ReplaceFile(copy.file.name, original, error)) {
    ReportFileFailure(as, "Rename", originalCode);
    WriteConsoleText(as, original + ": " + error + "\n");
    as.OutputFailed = true;
    std::string ignored;
    DeleteFile(copy.file.name, ignored);  // gone already when only the sync failed
  }
}

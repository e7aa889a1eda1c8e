// The files of a run by name: file names read from a line, the support-file
// and insert-file searches, the outputs created, and how they are settled.
#include "assembler/io/run_files.h"

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"
#include "assembler/state/line_chars.h"
#include "common/datadir.h"
#include "common/text.h"

namespace {

// Turns names from the command or source text into open files and settles the outputs at the end
// of the run. The search functions take the wanted name from CurrentFileName and leave there the
// name that opened, which is also what fatal messages print. Outputs are created under the same
// convention, and failure to create one ends the run with error 105. At the end, outputs are
// placed, deleted or discarded, and failures there are reported without throwing; an annotated
// copy replaces its original only if the stamp taken at its creation still fits.
bool IsFileNameChar(unsigned char c) {
  return c == '-' || (c >= '0' && c <= ':') || c == '?' || (c >= 'A' && c <= 'Z') || c == '\\' ||
         c == '_' || (c >= 'a' && c <= 'z');
}

// Unlike a file name, an extension takes no colon or backslash, so a path cannot continue inside
// it.
bool IsExtensionChar(unsigned char c) {
  return c == '-' || (c >= '0' && c <= '9') || c == '?' || (c >= 'A' && c <= 'Z') || c == '_' ||
         (c >= 'a' && c <= 'z');
}

}  // namespace

void CreateRunOutput(Assembler& as, AsmOutput& out, const std::string& name) {
  // Set before the attempt so that the fatal message names the file that could not be created.
  as.CurrentFileName = name;
  if (!CreatePrivateOutput(out.file, name)) ReportError(as, 105);
}

void CreateRunWorkFile(Assembler& as, AsmOutput& out, const std::string& name) {
  as.CurrentFileName = name;
  std::string error;
  if (!CanCreateFile(name, error) || !CreateWorkFile(out.file, name)) ReportError(as, 105);
}

void CreateAnnotatedCopy(Assembler& as, AsmOutput& copy, const InputFile& original,
                         FileStamp& stamp, const std::string& originalName,
                         const std::string& copyName) {
  as.CurrentFileName = copyName;
  // The caller must keep this stamp and hand it to ReplaceWithCopy, which uses it to detect a
  // change to the original.
  stamp = StampOfInput(original);
  // No copy is opened for such an input, so copy.file stays as it was and the caller goes on
  // without an error.
  if (!stamp.regular) return;
  // The copy's own name must be free for a file: it is kept there when the
  // original changes during the run.
  std::string error;
  if (!CanCreateFile(copyName, error) ||
      !CreateReplacementCopy(copy.file, originalName, copyName)) {
    ReportError(as, 105);
  }
  // The copy takes over the original's line ends, so annotation does not alter every line.
  copy.lfOnly = original.lineEnd == "\n";
}

namespace {

// The directory a host path lies in, resolved; empty when there is none.
std::string RealDirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return RealHostPath(".");
  // A slash at position 0 would leave an empty directory, so "/A.ASM" gives "/", while
  // "/src/A.ASM" gives "/src".
  return RealHostPath(slash == 0 ? "/" : path.substr(0, slash));
}

bool NameBeginsWithDot(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return path[slash == std::string::npos ? 0 : slash + 1] == '.';
}

}  // namespace

// An insert may be rewritten only if it is a regular file, has no name starting with a dot, and
// lies inside the current directory, the source's directory or an InsertDirs entry. Paths are
// resolved first, so a link is judged by where its target lies.
bool MayRewriteInsert(Assembler& as, const InputFile& insert) {
  if (!StampOfInput(insert).regular) return false;
  const std::string real = RealHostPath(insert.hostPath);
  // Both names are tested, since a link and its target can differ in whether they start with a
  // dot.
  if (real.empty() || NameBeginsWithDot(real) || NameBeginsWithDot(insert.hostPath)) return false;
  const std::string& source = as.files.source.hostPath;
  // The source's directory is tried twice: where the path given lies, and where the file lies
  // after links are resolved.
  if (IsInsideDirectory(real, RealHostPath(".")) ||
      IsInsideDirectory(real, RealDirectoryOf(source)) ||
      IsInsideDirectory(real, RealDirectoryOf(RealHostPath(source)))) {
    return true;
  }
  const std::string& list = as.InsertDirs;
  size_t start = 0;
  // An entry counts only up to its semicolon, so "A;B;" has two entries; empty ones are skipped.
  for (size_t semi; (semi = list.find(';', start)) != std::string::npos; start = semi + 1) {
    if (semi > start &&
        IsInsideDirectory(real, RealDirectoryPath(list.substr(start, semi - start)))) {
      return true;
    }
  }
  return false;
}

void NoteFileRead(Assembler& as, const InputFile& file) {
  std::string path = file.hostPath.empty() ? file.name : file.hostPath;
  // Each path is kept once, in the order of first reading.
  for (const std::string& known : as.report.Read) {
    if (known == path) return;
  }
  as.report.Read.push_back(path);
}

namespace {

// Tries one candidate name; on success it becomes CurrentFileName.
bool TryOpen(Assembler& as, InputFile& file, const std::string& name,
             InputReading reading = InputReading::Whole) {
  // A failed try leaves CurrentFileName and SearchFailed alone, so callers can go on to the next
  // candidate.
  if (!OpenInputFile(file, name, reading)) return false;
  as.CurrentFileName = name;
  as.SearchFailed = 0;
  return true;
}

// A host directory (from the Linux-style line) is joined with "/".
std::string InDirectory(const std::string& dir, const std::string& name, bool host) {
  // Needs a non-empty dir, which TryDirectoryList ensures. "inc" and "A" give "inc/A".
  if (host) return dir.back() == '/' ? dir + name : dir + "/" + name;
  // No separator follows a drive colon: "C:" and "A" give "C:A", but "C:\INC" and "A" give
  // "C:\INC\A".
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
    // Only the directory is folded; the file name keeps its case.
    if (fold) dir = Upcase(dir);
    if (TryOpen(as, file, InDirectory(dir, name, host), reading)) return true;
  }
  return false;
}

bool HasPath(const std::string& name) {
  // A "/" does not count as a path here, so such a name is still tried in the directory lists.
  return name.find(':') != std::string::npos || name.find('\\') != std::string::npos;
}

}  // namespace

void ReadFileName(Assembler& as) {
  SkipBlanks(as);
  as.CurrentFileName.clear();
  while (as.ScanPos <= as.LineEnd && IsFileNameChar(CurrentCharAt(as))) {
    // Characters beyond the limit are dropped but still scanned, so reading resumes after the
    // whole name.
    if (as.CurrentFileName.size() < kFileNameMax) as.CurrentFileName += char(CurrentCharAt(as));
    ++as.ScanPos;
  }
}

// "PROG" becomes "PROG.ASM", but "PROG." keeps its empty extension because the dot was given. The
// final cut applies to name and extension together.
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
  // Cuts at the first dot; a name without one just gets the extension added.
  return name.substr(0, name.find('.')) + extension;
}

// Tries the name as given, then SupportDirs, then the upcased EnvDirs, then the data directory;
// the first that opens wins. A name with a path gets only the first try.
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
  // The directories come before the plain name, the reverse of the support-file search, so a file
  // in InsertDirs hides one of the same name in the current directory.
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

// The result says whether the file is in place, not whether all went well: one that was placed but
// had a write failure is reported, sets OutputFailed and still gives true. An output never opened
// also gives true.
bool CloseOrFail(Assembler& as, AsmOutput& out, char code) {
  if (!out.file.open) return true;
  const Placement placed = PlaceOutput(out.file);
  if (placed == Placement::Placed && !out.file.failed) return true;
  ReportCloseFailure(as, out.file, code);
  return placed == Placement::Placed;
}

void DeleteOrReport(Assembler& as, AsmOutput& out, char code) {
  // Nothing of a file about to be deleted needs to reach the disk first.
  if (out.file.open && !DeleteOutput(out.file)) ReportFileFailure(as, "Delete", code);
}

void DiscardOrReport(Assembler& as, AsmOutput& out, char code) {
  if (out.file.open && !DiscardOutput(out.file)) ReportFileFailure(as, "Delete", code);
}

// Cases that break leave the original untouched and end with the message below the switch; those
// that return have either replaced it or already said what became of it.
void ReplaceWithCopy(Assembler& as, AsmOutput& copy, const FileStamp& stamp,
                     const std::string& original, char copyCode, char originalCode) {
  OutputFile& file = copy.file;
  switch (PlaceOutput(file, &stamp)) {
    case Placement::Placed:
      // The original has been replaced here, yet an earlier write failure must still be reported.
      if (file.failed) ReportCloseFailure(as, file, copyCode);
      return;
    case Placement::NotWritten:
      ReportCloseFailure(as, file, copyCode);
      break;
    case Placement::NotPlaced:
      ReportFileFailure(as, "Rename", originalCode);
      WriteConsoleText(as, original + ": " + file.error + "\n");
      as.OutputFailed = true;
      break;
    case Placement::Changed:
      // Another program (an editor, a parallel run) wrote the file since it
      // was read: its text stays, the copy goes beside it.
      WriteConsoleText(as, original + " was changed during the run and is left as it is\n");
      // The copy is moved to its own name, which CreateAnnotatedCopy checked beforehand. Only a
      // failed move sets OutputFailed; the change itself does not.
      if (MoveOutput(file, file.name)) {
        WriteConsoleText(as, "Its annotated copy is " + file.name + "\n");
      } else {
        WriteConsoleText(as, file.name + ": " + file.error + "\n");
        as.OutputFailed = true;
      }
      return;
  }
  WriteConsoleText(as, original + " is left as it was\n");
}

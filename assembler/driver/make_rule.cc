// The make rule of a run (--deps, -MD): the object module depends on every
// file the run read. Each input also gets an empty rule of its own, so that
// make goes on when an insert file is deleted or renamed.
#include <string>

#include "assembler/driver/command_line.h"
#include "assembler/state/assembler.h"
#include "common/files.h"
#include "common/safe_files.h"

namespace {

// A path as make reads it, escaped as GCC does: a blank or tab behind a
// backslash (and a backslash at the end) doubles the backslashes before it,
// blanks, tabs and "#" get a backslash, "$" is doubled; and ":" gets one. A
// target (left of the colon) escapes "%", which would make a pattern rule
// of it; a prerequisite "|", which would begin the order-only ones.
std::string MakeWord(const std::string& path, bool target) {
  std::string word;
  std::size_t backslashes = 0;
  for (char c : path) {
    if (c == ' ' || c == '\t') word.append(backslashes, '\\');
    if (c == ' ' || c == '\t' || c == '#' || c == ':' || (target && c == '%') ||
        (!target && c == '|')) {
      word += '\\';
    }
    if (c == '$') word += '$';
    word += c;
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  word.append(backslashes, '\\');
  return word;
}

// make has no way to read a newline, ";" or "=" in a file name.
bool MakeCanRead(const std::string& path) {
  return path.find_first_of("\n;=") == std::string::npos;
}

[[nodiscard]] bool Refuse(Assembler& as, const std::string& reason) {
  WriteConsoleText(as, "astarn: cannot write " + as.report.DepsFile + ": " + reason + "\n");
  return false;
}

}  // namespace

bool WriteMakeRule(Assembler& as, OutputFile& file) {
  const OutputFile& object = as.files.object.file;
  std::string target = !object.hostPath.empty() ? object.hostPath : object.name;
  if (target.empty()) target = HostExtension(as.files.source.hostPath, ".muf");
  if (!MakeCanRead(target)) return Refuse(as, "make cannot read the file name '" + target + "'");
  std::string rule = MakeWord(target, true) + ":";
  for (const std::string& input : as.report.Read) {
    if (!MakeCanRead(input)) return Refuse(as, "make cannot read the file name '" + input + "'");
    rule += " \\\n ";
    rule += MakeWord(input, false);
  }
  rule += "\n";
  for (const std::string& input : as.report.Read) {
    rule += '\n';
    rule += MakeWord(input, true);
    rule += ":\n";
  }
  if (!CreatePrivateOutput(file, as.report.DepsFile) || !WriteOutput(file, rule) ||
      !SettleOutput(file)) {
    const std::string reason = file.error;
    DiscardOutput(file);
    return Refuse(as, reason);
  }
  return true;
}

bool PlaceMakeRule(Assembler& as, OutputFile& file) {
  if (PlaceOutput(file) != Placement::Placed) return Refuse(as, file.error);
  // In place, but the directory could not be synced: said, and exit code 4.
  if (file.failed) as.OutputFailed = !Refuse(as, file.error);
  return true;
}

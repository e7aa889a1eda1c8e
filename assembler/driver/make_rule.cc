// The make rule of a run (--deps, -MD): the object module depends on every
// file the run read. Each input also gets an empty rule of its own, so that
// make goes on when an insert file is deleted or renamed.
#include <string>

#include "assembler/driver/command_line.h"
#include "assembler/state/assembler.h"
#include "common/files.h"

namespace {

// A path as make reads it: blanks, "#" and ":" escaped, "$" doubled.
std::string MakeWord(const std::string& path) {
  std::string word;
  for (char c : path) {
    if (c == '$') {
      word += "$$";
      continue;
    }
    if (c == ' ' || c == '\t' || c == '#' || c == ':' || c == '\\') word += '\\';
    word += c;
  }
  return word;
}

}  // namespace

bool WriteMakeRule(Assembler& as) {
  const OutputFile& object = as.files.object.file;
  std::string target = !object.hostPath.empty() ? object.hostPath : object.name;
  if (target.empty()) target = HostExtension(as.files.source.hostPath, ".muf");
  std::string rule = MakeWord(target) + ":";
  for (const std::string& input : as.report.Read) {
    rule += " \\\n ";
    rule += MakeWord(input);
  }
  rule += "\n";
  for (const std::string& input : as.report.Read) {
    rule += '\n';
    rule += MakeWord(input);
    rule += ":\n";
  }

  OutputFile file;
  if (!CreateOutputFile(file, as.report.DepsFile, true) || !WriteOutput(file, rule) ||
      !CloseOutputFile(file)) {
    WriteConsoleText(as, "astarn: cannot write " + as.report.DepsFile + ": " + file.error + "\n");
    DiscardOutputFile(file);
    return false;
  }
  return true;
}

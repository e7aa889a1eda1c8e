// The assembler on a source that inserts DEFS.INS and may read SYMS.REF. The
// first byte chooses the options; the rest is the source, the insert file
// and the symbol file, separated by the byte 0x1E. Each input is assembled
// twice on fresh files: by the DOS-style command line (PROG/L/X...) and by
// the Linux-style one with the same options (-l -x ... prog.asm).
//
// What must hold besides a run without a crash or a leak: the exit code is
// 0, 1 or 4; an object module exists exactly after a run with code 0; with
// /R no file is rewritten (without it a complete run may rewrite the source
// even without errors, since old error lines go, and still end with 4 when
// another output failed); what the user wrote (each file without its error
// lines) is never changed by a run; no temporary file is left behind, and
// no annotated copy unless the run found its file rewritten meanwhile (a
// source that inserts itself).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assembler/driver/driver.h"
#include "assembler/state/assembler.h"
#include "common/console.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Option {
  unsigned bit;
  const char* dos;
  const char* linux;
};
constexpr Option kOptions[] = {
    {0x01, "/L", "-l"}, {0x02, "/X", "-x"}, {0x04, "/S", "-s"}, {0x08, "/R", "-r"},
    {0x10, "/E", "-e"}, {0x20, "/C", "-c"}, {0x40, "/V", "-n"}, {0x80, "/F", "-k"},
};

// The lines of a text that are not error lines (the first character other
// than a blank or tab is "^"), each with its own line end. A last line
// without one is given none: a copy ends it with the file's line end.
std::vector<std::string> UserLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '^') lines.push_back(line);
    start = end;
  }
  return lines;
}

bool SameUserText(const std::string& before, const std::string& after) {
  std::vector<std::string> was = UserLines(before), is = UserLines(after);
  if (was.size() != is.size()) return false;
  if (!was.empty() && was.back().back() != '\n') {
    std::string& last = is.back();
    if (last.size() > 1 && last.compare(last.size() - 2, 2, "\r\n") == 0) {
      last.resize(last.size() - 2);
    } else if (!last.empty() && last.back() == '\n') {
      last.pop_back();
    }
  }
  return was == is;
}

void AssembleOnce(const std::vector<std::string>& parts, unsigned choice, bool linuxStyle) {
  fuzz::ScratchInput scratch;
  fuzz::PutFile("prog.asm", parts[0]);
  fuzz::PutFile("defs.ins", parts[1]);
  fuzz::PutFile("syms.ref", parts[2]);

  std::vector<std::string> args;
  std::string commandLine = "PROG";
  for (const Option& o : kOptions) {
    if (!(choice & o.bit)) continue;
    commandLine += o.dos;
    args.push_back(o.linux);
  }
  if (linuxStyle) {
    args.push_back("prog.asm");
  } else {
    args = {commandLine};
  }
  Console console = ScriptedConsole("");
  int code = 0;
  {
    Assembler as;
    as.console = &console;
    code = RunAssembler(as, args);
  }
  fuzz::Require(code == 0 || code == 1 || code == 4, "exit code 0, 1 or 4");
  const bool readOnly = choice & 0x08, noObject = choice & 0x40;
  if (!noObject) {
    fuzz::Require(std::filesystem::exists("prog.muf") == (code == 0),
                  "object module exactly after 0");
  }
  const std::string source = fuzz::GetFile("prog.asm"), insert = fuzz::GetFile("defs.ins");
  if (readOnly) {
    fuzz::Require(source == parts[0], "source unchanged");
    fuzz::Require(insert == parts[1], "insert file unchanged");
  }
  fuzz::Require(SameUserText(parts[0], source), "the text of the source kept");
  fuzz::Require(SameUserText(parts[1], insert), "the text of the insert file kept");
  const bool changedMeanwhile =
      console.output.find(" was changed during the run") != std::string::npos;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    fuzz::Require(name[0] != '.', "no temporary file left");
    fuzz::Require(entry.path().extension() != ".ast" || changedMeanwhile,
                  "no annotated copy left");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return -1;
  const unsigned choice = data[0];
  std::vector<std::string> parts = fuzz::SplitParts(data + 1, size - 1, 3);
  for (std::string& part : parts) part = fuzz::WithoutPaths(part);
  AssembleOnce(parts, choice, false);
  AssembleOnce(parts, choice, true);
  return 0;
}

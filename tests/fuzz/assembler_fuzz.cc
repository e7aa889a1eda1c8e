// The assembler on a source that inserts DEFS.INS and may read SYMS.REF. The
// first byte chooses the options; the rest is the source, the insert file
// and the symbol file, separated by the byte 0x1E.
//
// What must hold besides a run without a crash or a leak: the exit code is
// 0, 1 or 4; an object module exists exactly after a run with code 0; with
// /R no file is rewritten (without it a complete run may rewrite the source
// even without errors, since old error lines go, and still end with 4 when
// another output failed); no annotated copy or temporary file is left
// behind.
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
  const char* text;
};
constexpr Option kOptions[] = {
    {0x01, "/L"}, {0x02, "/X"}, {0x04, "/S"}, {0x08, "/R"},
    {0x10, "/E"}, {0x20, "/C"}, {0x40, "/V"}, {0x80, "/F"},
};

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
  fuzz::ScratchInput scratch;
  fuzz::PutFile("prog.asm", parts[0]);
  fuzz::PutFile("defs.ins", parts[1]);
  fuzz::PutFile("syms.ref", parts[2]);

  std::string commandLine = "PROG";
  for (const Option& o : kOptions) {
    if (choice & o.bit) commandLine += o.text;
  }
  Console console = ScriptedConsole("");
  int code = 0;
  {
    Assembler as;
    as.console = &console;
    code = RunAssembler(as, {commandLine});
  }
  fuzz::Require(code == 0 || code == 1 || code == 4, "exit code 0, 1 or 4");
  const bool readOnly = choice & 0x08, noObject = choice & 0x40;
  if (!noObject) {
    fuzz::Require(std::filesystem::exists("prog.muf") == (code == 0),
                  "object module exactly after 0");
  }
  if (readOnly) {
    fuzz::Require(fuzz::GetFile("prog.asm") == parts[0], "source unchanged");
    fuzz::Require(fuzz::GetFile("defs.ins") == parts[1], "insert file unchanged");
  }
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    fuzz::Require(name[0] != '.', "no temporary file left");
    fuzz::Require(entry.path().extension() != ".ast", "no annotated copy left");
  }
  return 0;
}

// astarn: the TARN macro assembler.
#include <cstdio>
#include <string>
#include <vector>

#include "assembler/driver/assembler.h"
#include "common/option_tables.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(FormatHelp(kAstarnOptions).c_str(), stdout);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::fputs(FormatVersion(kAstarnOptions).c_str(), stdout);
    return 0;
  }
  Console console = OpenConsole();
  // The state is left to the process exit instead of being destroyed: taking
  // down tens of thousands of symbols piece by piece is time spent on
  // nothing. The static pointer keeps it reachable for leak checkers.
  static Assembler* const state = new Assembler;
  Assembler& as = *state;
  as.console = &console;
  int code = RunAssembler(as, args);
  std::fflush(stdout);
  return code;
}

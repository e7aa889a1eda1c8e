// astarn: the TARN macro assembler.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "assembler/driver/driver.h"
#include "assembler/state/assembler.h"
#include "common/option_tables.h"
#include "common/program_entry.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  if (std::optional<int> code = AnswerHelpOrVersion(kAstarnOptions, args)) return *code;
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

// tarnpc: compiles a processor description into a .PRO table.
//   tarnpc DESCRIPTION OUTPUT.PRO
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "assembler/encoder/processor_table.h"
#include "common/option_tables.h"
#include "common/program_entry.h"
#include "processors/description.h"

// Compiles the named description and writes the table only when there were no errors; otherwise it
// prints them all and leaves the output file untouched.
int main(int argc, char** argv) {
  if (std::optional<int> code = AnswerHelpOrVersion(kTarnpcOptions, ProgramArguments(argc, argv))) {
    return *code;
  }
  if (argc != 3) return RefuseCommandLine(kTarnpcOptions);
  const std::optional<std::string> text = ReadNamedFile(argv[1]);
  if (!text) return kExitFileFailed;
  CompileResult r = CompileDescription(*text, argv[1]);
  for (const std::string& e : r.errors) std::cerr << e << "\n";
  if (!r.errors.empty()) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << FormatProcessorText(r.table);
  // Closed before the test so that errors while flushing are noticed too.
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    // Keeps a partly written table from being taken for a finished one.
    std::remove(argv[2]);
    return kExitFileFailed;
  }
  return 0;
}

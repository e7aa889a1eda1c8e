// tarndump: prints a .PRO table in the processor description language.
//   tarndump TABLE.PRO [OUTPUT]
#include <fstream>
#include <iostream>
#include <optional>

#include "assembler/encoder/processor_table.h"
#include "common/option_tables.h"
#include "common/program_entry.h"
#include "processors/description.h"

// Loads the named table, has DumpTable turn it into text and writes that to standard output or to
// the file given as second argument.
int main(int argc, char** argv) {
  if (std::optional<int> code =
          AnswerHelpOrVersion(kTarndumpOptions, ProgramArguments(argc, argv))) {
    return *code;
  }
  if (argc != 2 && argc != 3) return RefuseCommandLine(kTarndumpOptions);
  const std::optional<std::string> text = ReadNamedFile(argv[1]);
  if (!text) return kExitFileFailed;
  std::vector<uint8_t> table;
  if (int error = LoadProcessorTable(*text, table); error != 0) {
    std::cerr << argv[1] << ": not a valid processor table (error " << error << ")\n";
    return 1;
  }
  std::string dump = DumpTable(table);
  if (argc == 2) {
    std::cout << dump;
    // Tested after writing, so failed output does not end with code 0.
    return std::cout ? 0 : kExitFileFailed;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << dump;
  // Closing flushes the buffer, so a late write error shows in the test below.
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return kExitFileFailed;
  }
  return 0;
}

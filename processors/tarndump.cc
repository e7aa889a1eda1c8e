// tarndump: prints a .PRO table in the processor description language.
//   tarndump TABLE.PRO [OUTPUT]
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "assembler/encoder/processor_table.h"
#include "common/option_tables.h"
#include "processors/description.h"

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << FormatHelp(kTarndumpOptions);
    return std::cout.flush() ? 0 : 2;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << FormatVersion(kTarndumpOptions);
    return std::cout.flush() ? 0 : 2;
  }
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: " << UsageLine(kTarndumpOptions) << "\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<uint8_t> table;
  if (int error = LoadProcessorTable(text.str(), table); error != 0) {
    std::cerr << argv[1] << ": not a valid processor table (error " << error << ")\n";
    return 1;
  }
  std::string dump = DumpTable(table);
  if (argc == 2) {
    std::cout << dump;
    return std::cout ? 0 : 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << dump;
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 2;
  }
  return 0;
}

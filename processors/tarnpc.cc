// tarnpc: compiles a processor description into a .PRO table.
//   tarnpc DESCRIPTION OUTPUT.PRO
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "assembler/encoder/processor_table.h"
#include "common/option_tables.h"
#include "processors/description.h"

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << FormatHelp(kTarnpcOptions);
    return std::cout.flush() ? 0 : 2;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << FormatVersion(kTarnpcOptions);
    return std::cout.flush() ? 0 : 2;
  }
  if (argc != 3) {
    std::cerr << "usage: " << UsageLine(kTarnpcOptions) << "\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  CompileResult r = CompileDescription(text.str(), argv[1]);
  for (const std::string& e : r.errors) std::cerr << e << "\n";
  if (!r.errors.empty()) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << FormatProcessorText(r.table);
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    std::remove(argv[2]);
    return 2;
  }
  return 0;
}

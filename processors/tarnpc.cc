// tarnpc: compiles a processor description into a .PRO table.
//   tarnpc DESCRIPTION OUTPUT.PRO
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "assembler/encoder/processor_table.h"
#include "processors/description.h"

namespace {

constexpr char kUsage[] =
    "Usage: tarnpc DESCRIPTION OUTPUT.PRO\n"
    "  Compiles a processor description (docs/processor-language.md) into the\n"
    "  .PRO table that astarn loads with .PROC. Errors go to standard error as\n"
    "  FILE:LINE: TEXT; then no table is written.\n"
    "Exit codes: 0 compiled, 1 errors in the description, 2 a file could not be\n"
    "read or written.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage;
    return std::cout.flush() ? 0 : 2;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "tarnpc (TARN toolkit) 1.0\n";
    return std::cout.flush() ? 0 : 2;
  }
  if (argc != 3) {
    std::cerr << "usage: tarnpc DESCRIPTION OUTPUT.PRO\n";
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

// The .PRO loader on any text. A table that loads passes the layout checks,
// is written back as the same text it was read as (up to line ends and
// case), and prints as a description that compiles to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assembler/encoder/processor_table.h"
#include "processors/description.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return -1;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> table;
  if (LoadProcessorTable(text, table) != 0) return 0;
  fuzz::Require(CheckProcessorTable(table) == 0, "a loaded table passes the layout checks");
  std::vector<uint8_t> again;
  fuzz::Require(LoadProcessorTable(FormatProcessorText(table), again) == 0, "written table loads");
  fuzz::Require(again == table, "written table loads as the same bytes");
  CompileResult back = CompileDescription(DumpTable(table), "dump.tpd");
  fuzz::Require(back.errors.empty(), "the dump compiles");
  fuzz::Require(back.table == table, "the dump compiles to the same table");
  return 0;
}

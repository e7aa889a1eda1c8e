// The processor description compiler on any text. A description that
// compiles gives a table that loads, and the table's dump compiles to the
// same table: compile -> dump -> compile is a fixed point.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assembler/encoder/processor_table.h"
#include "processors/description.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return -1;
  std::string text(reinterpret_cast<const char*>(data), size);
  CompileResult first = CompileDescription(text, "fuzz.tpd");
  fuzz::Require(first.errors.empty() != first.table.empty(), "a table exactly without errors");
  if (first.table.empty()) return 0;
  std::vector<uint8_t> loaded;
  fuzz::Require(LoadProcessorTable(FormatProcessorText(first.table), loaded) == 0,
                "the table loads");
  fuzz::Require(loaded == first.table, "the table loads as the same bytes");
  CompileResult second = CompileDescription(DumpTable(first.table), "dump.tpd");
  fuzz::Require(second.errors.empty(), "the dump compiles");
  fuzz::Require(second.table == first.table, "the dump compiles to the same table");
  return 0;
}

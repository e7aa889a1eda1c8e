// The cross-reference work file: one record per use of a name in pass 2.
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/asm_files.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

void WriteXrefRecord(Assembler& as) {
  // Local labels (names starting with a digit) are not recorded.
  if (as.NameBuffer.empty() || !IsNameStart(static_cast<unsigned char>(as.NameBuffer[0]))) return;
  const auto line = static_cast<uint32_t>(as.LineNumber) & 0xFFFF;
  std::string record = HexText(line, 4);
  record += as.NameBuffer.view();
  record += "\r\n";
  WriteOutput(as, as.files.xref, record);
}

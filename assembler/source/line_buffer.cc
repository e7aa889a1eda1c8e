// SetLine: a text put into LineBuffer as a source line.
#include <algorithm>
#include <string_view>

#include "assembler/source/line_copy.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

void SetLine(Assembler& as, std::string_view text) {
  size_t n = std::min<size_t>(text.size(), kLineMax - 2);
  CopyLineText(&as.LineBuffer[1], text.data(), n);
  // Behind the line end the buffer holds CR: only what the longer line
  // before left there needs it again.
  EndLine(as, n, as.LineEnd);
}

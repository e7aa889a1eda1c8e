// Scanning routines over LineBuffer at ScanPos, shared by every statement
// routine of the assembler.
#pragma once

#include <string_view>

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"
#include "assembler/state/line_chars.h"
#include "common/text.h"

bool IsDigit(Assembler& as);        // stores CurrentChar
bool HexDigitValue(Assembler& as);  // from CurrentChar into DigitValue
void RequireBlank(Assembler& as);   // error 45 when no blank
// The name at ScanPos, whose first character is a name start, into NameBuffer.
int ScanNameFromStart(Assembler& as);
// Into NameBuffer, answers its length. Inline because most places asked for
// a name hold none (numbers, operators, blanks).
inline int ScanName(Assembler& as) {
  if (!kNameStartChar[CurrentCharAt(as)]) {
    as.NameBuffer.clear();
    return 0;
  }
  return ScanNameFromStart(as);
}
bool SkipComma(Assembler& as);
// Error errorNumber unless only blanks stand before the statement end.
inline void ExpectEnd(Assembler& as, int errorNumber) {
  SkipBlanks(as);
  if (!AtStatementEnd(as)) ReportError(as, errorNumber);
}
void SkipToStatementEnd(Assembler& as);
void FindCommentStart(Assembler& as);

// Replaces the contents of LineBuffer by text (without line end); CR LF is
// appended and the length capped as for a source line.
void SetLine(Assembler& as, std::string_view text);

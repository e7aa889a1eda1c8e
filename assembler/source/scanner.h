// Scanning routines over LineBuffer at ScanPos, shared by every statement
// routine of the assembler.
#pragma once

#include <array>
#include <string_view>

#include "assembler/driver/assembler.h"
#include "common/text.h"

// The character tests and the small scanning steps run several times for
// every character of every line; they are defined here so that they inline.

constexpr bool IsBlankChar(unsigned char c) {
  return c == ' ' || c == '\t';
}
// ";", CR or "\"
constexpr bool IsStatementEndChar(unsigned char c) {
  return c == ';' || c == '\r' || c == '\\';
}
// "?", "A".."Z", "_"
constexpr bool IsNameStart(unsigned char folded) {
  return folded == '?' || folded == '_' || (folded >= 'A' && folded <= 'Z');
}
// name start or digit
constexpr bool IsNameChar(unsigned char folded) {
  return IsNameStart(folded) || (folded >= '0' && folded <= '9');
}

// For every character whether it begins a name when folded: one look-up.
inline constexpr std::array<bool, 256> kNameStartChar = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = IsNameStart(UpcaseTable[c]);
  return table;
}();

inline bool IsBlank(const Assembler& as) {
  return IsBlankChar(CurrentCharAt(as));
}
inline bool IsComma(const Assembler& as) {
  return CurrentCharAt(as) == ',';
}
inline bool AtStatementEnd(const Assembler& as) {
  return IsStatementEndChar(CurrentCharAt(as));
}

// Behind the line end a position reads CR, which is no blank. The position
// is counted in a local: a store to ScanPos would have to precede each read.
inline void SkipBlanks(Assembler& as) {
  int pos = as.ScanPos;
  while (IsBlankChar(CharAt(as, pos))) ++pos;
  as.ScanPos = pos;
}

// A CR behind the line end is no character of the line: it never matches.
inline bool MatchChar(Assembler& as, unsigned char c) {
  if (CurrentCharAt(as) != c || (c == '\r' && as.ScanPos > as.LineEnd)) return false;
  ++as.ScanPos;
  return true;
}

inline bool MatchKeyword(Assembler& as, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    int pos = as.ScanPos + static_cast<int>(i);
    if (pos > as.LineEnd) return false;
    if (UpcaseTable[CharAt(as, pos)] != static_cast<unsigned char>(word[i])) return false;
  }
  as.ScanPos += static_cast<int>(word.size());
  return true;
}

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

// Reads the next line from a macro body, the insert file or the main source;
// false when an expansion or insert file ended together with the source.
bool ReadLine(Assembler& as);
// The line as it stands in its file is longer than the line buffer holds and
// its cut-off part is more than blanks and a comment: it would assemble
// wrongly (error 11).
bool LineCutInStatement(std::string_view fileLine);
// The .INS directive.
void InsertDirective(Assembler& as);
void CloseInsert(Assembler& as);
// The end of the insert file: close it, run the checks of .END, go on with the source.
void EndInsertFile(Assembler& as);

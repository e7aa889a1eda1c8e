// The character tests and the small scanning steps over LineBuffer at
// ScanPos: below every subsystem, so that the error display and the file
// names read from a line use the same tests as the scanner.
#pragma once

#include <array>
#include <string_view>

#include "assembler/state/assembler.h"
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

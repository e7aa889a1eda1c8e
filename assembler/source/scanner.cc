#include "assembler/source/scanner.h"

#include <array>

#include "assembler/driver/assembler.h"
#include "common/text.h"

namespace {

// The folded form of each character that may stand in a name; 0 for the
// others. One look-up per character of the name instead of folding and
// classifying.
constexpr std::array<unsigned char, 256> BuildNameFold() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    if (IsNameChar(UpcaseTable[c])) table[c] = UpcaseTable[c];
  }
  return table;
}
constexpr std::array<unsigned char, 256> kNameFold = BuildNameFold();

}  // namespace

bool IsDigit(Assembler& as) {
  as.CurrentChar = CurrentCharAt(as);
  return as.CurrentChar >= '0' && as.CurrentChar <= '9';
}

bool HexDigitValue(Assembler& as) {
  unsigned char c = as.CurrentChar;
  if (c >= '0' && c <= '9') {
    as.DigitValue = c - '0';
    return true;
  }
  if (c >= 'A' && c <= 'F') {
    as.DigitValue = c - 'A' + 10;
    return true;
  }
  as.DigitValue = 0;
  return false;
}

void RequireBlank(Assembler& as) {
  if (IsBlank(as)) {
    SkipBlanks(as);
  } else {
    ReportError(as, 45);
  }
}

int ScanNameFromStart(Assembler& as) {
  NameText& name = as.NameBuffer;
  int length = 0;
  int pos = as.ScanPos;  // at least 1: the name start was read there
  for (;;) {
    unsigned char folded = kNameFold[CharAt(as, pos)];  // CR, behind the end too, ends it
    if (folded == 0) break;
    if (length < kNameMax) name.text[length++] = static_cast<char>(folded);
    ++pos;
  }
  name.length = length;
  as.ScanPos = pos;
  return length;
}

bool SkipComma(Assembler& as) {
  SkipBlanks(as);
  bool found = MatchChar(as, ',');
  SkipBlanks(as);
  return found;
}

void ExpectEnd(Assembler& as, int errorNumber) {
  SkipBlanks(as);
  if (!AtStatementEnd(as)) ReportError(as, errorNumber);
}

void SkipToStatementEnd(Assembler& as) {
  while (as.ScanPos <= as.LineEnd) {
    unsigned char c = CurrentCharAt(as);
    if (IsStatementEndChar(c)) return;
    ++as.ScanPos;
    if (c != '"') continue;
    // Inside a string: "" stands for one quote; a CR stops the scan.
    while (as.ScanPos <= as.LineEnd) {
      unsigned char s = CurrentCharAt(as);
      if (s == '\r') return;
      ++as.ScanPos;
      if (s == '"') {
        if (CurrentCharAt(as) == '"' && as.ScanPos <= as.LineEnd) {
          ++as.ScanPos;
          continue;
        }
        break;
      }
    }
  }
}

void FindCommentStart(Assembler& as) {
  int saved = as.ScanPos;
  as.ScanPos = 1;
  SkipToStatementEnd(as);
  as.CommentPos = as.ScanPos;
  as.ScanPos = saved;
}

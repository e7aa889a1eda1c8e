#include "assembler/source/scanner.h"

#include <array>

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"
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
  // The name start was read at ScanPos; the CR padding behind the line ends
  // every name inside the buffer.
  const unsigned char* first = &as.LineBuffer[static_cast<uint8_t>(as.ScanPos)];
  int length = 0;
#pragma GCC unroll 4
  for (; length < kNameMax; ++length) {
    const unsigned char folded = kNameFold[first[length]];
    if (folded == 0) break;
    name.text[length] = static_cast<char>(folded);
  }
  int end = length;
  if (length == kNameMax) {
    while (kNameFold[first[end]] != 0) ++end;  // characters behind the significant ones
  }
  name.length = length;
  as.ScanPos += end;
  return length;
}

bool SkipComma(Assembler& as) {
  SkipBlanks(as);
  bool found = MatchChar(as, ',');
  SkipBlanks(as);
  return found;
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

#include "assembler/source/scanner.h"

#include "assembler/driver/assembler.h"
#include "common/text.h"

bool IsBlankChar(unsigned char c) { return c == ' ' || c == '\t'; }
bool IsStatementEndChar(unsigned char c) { return c == ';' || c == '\r' || c == '\\'; }
bool IsNameStart(unsigned char folded) {
  return folded == '?' || folded == '_' || (folded >= 'A' && folded <= 'Z');
}
bool IsNameChar(unsigned char folded) {
  return IsNameStart(folded) || (folded >= '0' && folded <= '9');
}

bool IsBlank(const Assembler& as) { return IsBlankChar(CurrentCharAt(as)); }
bool IsComma(const Assembler& as) { return CurrentCharAt(as) == ','; }
bool AtStatementEnd(const Assembler& as) { return IsStatementEndChar(CurrentCharAt(as)); }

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

void SkipBlanks(Assembler& as) {
  while (as.ScanPos <= as.LineEnd && IsBlankChar(CurrentCharAt(as))) ++as.ScanPos;
}

void RequireBlank(Assembler& as) {
  if (IsBlank(as)) {
    SkipBlanks(as);
  } else {
    ReportError(as, 45);
  }
}

bool MatchChar(Assembler& as, unsigned char c) {
  if (as.ScanPos > as.LineEnd || CurrentCharAt(as) != c) return false;
  ++as.ScanPos;
  return true;
}

bool MatchKeyword(Assembler& as, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    int pos = as.ScanPos + static_cast<int>(i);
    if (pos > as.LineEnd) return false;
    if (UpcaseTable[CharAt(as, pos)] != static_cast<unsigned char>(word[i])) return false;
  }
  as.ScanPos += static_cast<int>(word.size());
  return true;
}

int ScanName(Assembler& as) {
  as.NameBuffer.clear();
  if (as.ScanPos > as.LineEnd || !IsNameStart(UpcaseTable[CurrentCharAt(as)])) return 0;
  while (as.ScanPos <= as.LineEnd) {
    unsigned char folded = UpcaseTable[CurrentCharAt(as)];
    if (!IsNameChar(folded)) break;
    if (as.NameBuffer.size() < kNameMax) as.NameBuffer += static_cast<char>(folded);
    ++as.ScanPos;
  }
  return static_cast<int>(as.NameBuffer.size());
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

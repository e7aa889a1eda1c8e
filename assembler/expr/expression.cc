// The evaluator entry, operands and numbers.
//
// An expression is computed on a stack of 16 slots: every operand pushes
// one, every binary operator combines the top two. Alongside the value the
// evaluation collects ExprAttributes about the symbols that took part:
//
//   0x80  an address (label) or system-call symbol took part
//   0x10  a symbol used is marked SYM_FORWARD
//   0x08  a symbol used is multiply defined
//   0x04  every symbol was defined          (set at the start)
//   0x01  no plain value symbol took part   (set at the start)
#include "assembler/expr/expression.h"

#include <array>
#include <bit>
#include <cstdint>

#include "assembler/expr/expr_internal.h"
#include "assembler/io/errors.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "common/text.h"

namespace {

constexpr int kStackSlots = 16;

// 0..15 for "0".."9", "A".."F"; -1 for anything else.
constexpr int HexDigit(unsigned char folded) {
  if (folded >= '0' && folded <= '9') return folded - '0';
  if (folded >= 'A' && folded <= 'F') return folded - 'A' + 10;
  return -1;
}

// The digit value of every character after folding, kNoDigit for the
// characters that are none: one look-up per digit of a number.
constexpr uint8_t kNoDigit = 0xFF;
constexpr std::array<uint8_t, 256> BuildDigitValues() {
  std::array<uint8_t, 256> values{};
  for (int c = 0; c < 256; ++c) {
    const int digit = HexDigit(UpcaseTable[c]);
    values[c] = digit < 0 ? kNoDigit : static_cast<uint8_t>(digit);
  }
  return values;
}
constexpr std::array<uint8_t, 256> kDigitValues = BuildDigitValues();

// The digits of a number in `base`, as an unsigned 32-bit value.
void ParseDigits(Assembler& as, int base) {
  if (!PushSlot(as)) return;
  int pos = as.ScanPos;
  int digit = kDigitValues[CharAt(as, pos)];
  if (digit >= base) {  // kNoDigit too
    SetExprError(as, 6);
    return;
  }
  uint32_t value = 0;
  bool overflow = false;
  for (; (digit = kDigitValues[CharAt(as, pos)]) != kNoDigit; ++pos) {
    if (digit >= base) {  // a hex digit the base does not have: 12AB in decimal
      SetExprError(as, 4);
      break;
    }
    if (overflow) continue;  // the remaining digits are still consumed
    // For a power-of-two base this is the test that no set bit leaves bit 31.
    const uint64_t next =
        uint64_t{value} * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (next > UINT32_MAX) {
      overflow = true;
      SetExprError(as, 5);
    } else {
      value = static_cast<uint32_t>(next);
    }
  }
  as.ScanPos = pos;
  TopSlot(as) = static_cast<Value>(value);
}

int BaseOfLetter(char letter) {
  switch (letter) {
    case 'B':
      return 2;
    case 'O':
    case 'Q':
      return 8;
    case 'D':
      return 10;
    case 'H':
    case 'X':
      return 16;
    default:
      return 0;
  }
}

// "16'", "10'", "8'" and "2'" in front of a number choose its base.
int NumberPrefix(Assembler& as) {
  auto at = [&](int offset) { return CharAt(as, as.ScanPos + offset); };
  if (at(0) == '1' && (at(1) == '6' || at(1) == '0') && at(2) == '\'') {
    const int base = at(1) == '6' ? 16 : 10;
    as.ScanPos += 3;
    return base;
  }
  if ((at(0) == '8' || at(0) == '2') && at(1) == '\'') {
    const int base = at(0) - '0';
    as.ScanPos += 2;
    return base;
  }
  return as.Radix;
}

// The name in NameBuffer (local names already made) as an operand.
void NameOperand(Assembler& as) {
  EnterSymbol(as);
  Symbol* s = as.symbols.CurrentSymbol;
  if (!PushSlot(as) || !s) return;
  s->flags |= SYM_USED;
  const uint8_t kind = KindOf(*s);
  if (kind == KindMacro || kind == KindSyscall) ReportError(as, 6);  // the evaluation goes on
  if (s->flags & SYM_DEFINED) {
    as.ExprAttributes |= s->flags & (SYM_MULTIPLE | SYM_FORWARD);
    TopSlot(as) = s->value;
    if (kind == KindAddress || kind == KindSyscall) as.ExprAttributes |= ATTR_ADDRESS;
    if (kind == KindValue) as.ExprAttributes &= static_cast<uint8_t>(~ATTR_NO_VALUE_SYMBOL);
  } else {
    as.ExprAttributes &= static_cast<uint8_t>(~ATTR_ALL_DEFINED);
    if (!as.SecondPass) s->flags |= SYM_FORWARD;
  }
  // The first name that may make the expression fail is what its error concerns.
  if (as.SecondPass && as.report.ConcernedName.empty() &&
      (!(s->flags & SYM_DEFINED) || (s->flags & (SYM_MULTIPLE | SYM_FORWARD)))) {
    as.report.ConcernedName = s->name;
  }
}

void SymbolOperand(Assembler& as) {
  if (MatchChar(as, '$')) MakeLocalName(as);
  NameOperand(as);
}

// A quoted character: "A" is 65, """" is 34.
void CharacterOperand(Assembler& as) {
  ++as.ScanPos;
  if (!PushSlot(as)) return;
  unsigned char c = CurrentCharAt(as);
  ++as.ScanPos;
  if (c == '"' && !MatchChar(as, '"')) {
    SetExprError(as, 2);
    return;
  }
  TopSlot(as) = c;
  if (!MatchChar(as, '"')) SetExprError(as, 2);
}

// Skips the rest of an operand whose evaluation pass 1 gave up: up to the
// next "," or statement end, with "" and "c" taken as units.
void SkipRestOfOperand(Assembler& as) {
  for (;;) {
    const unsigned char c = CurrentCharAt(as);
    if (c == ',' || IsStatementEndChar(c)) return;
    if (c == '"' && CharAt(as, as.ScanPos + 1) == '"') {
      as.ScanPos += 2;
    } else if (c == '"' && CharAt(as, as.ScanPos + 2) == '"') {
      as.ScanPos += 3;
    } else {
      ++as.ScanPos;
    }
  }
}

// What may stand behind an operand: the expression ends there, blanks
// come first, or an operator, relation or base quote may continue it.
enum Behind : uint8_t { kEnds, kBlank, kContinues };
constexpr std::array<uint8_t, 256> BuildBehindOperand() {
  std::array<uint8_t, 256> behind{};
  for (unsigned char c : {' ', '\t'}) behind[c] = kBlank;
  for (unsigned char c : {'+', '-', '*', '/', '.', '\''}) behind[c] = kContinues;
  return behind;
}
constexpr std::array<uint8_t, 256> kBehindOperand = BuildBehindOperand();

// Most operands are a lone number or a lone name: these take them without
// the levels of ParseSum, with the same result. They answer false, having
// done nothing that the full parse would not do again alike, when the
// expression is anything else or a number is in error or may overflow; the
// caller then parses it whole.
//
// From a position within the line every scan stops at the CR that ends it
// at the latest, so these read characters without testing the position.

// Where the expression ends when what stands at pos (the blanks behind an
// operand skipped) cannot continue it; 0 when it may go on.
int EndBehindOperand(const Assembler& as, int pos) {
  const unsigned char* line = as.LineBuffer.data();
  uint8_t behind = kBehindOperand[line[pos]];
  if (behind == kBlank) {
    do ++pos;
    while (IsBlankChar(line[pos]));
    behind = kBehindOperand[line[pos]];
  }
  return behind == kEnds ? pos : 0;
}

// The position of the first character at or behind ScanPos that is no
// blank; 0, where CR stands, when ScanPos is behind the line.
int FirstNonBlank(const Assembler& as) {
  int pos = as.ScanPos;
  if (pos > as.LineEnd) return 0;
  const unsigned char* line = as.LineBuffer.data();
  while (IsBlankChar(line[pos])) ++pos;
  return pos;
}

bool IsDecimalDigit(unsigned char c) {
  return static_cast<unsigned>(c - '0') <= 9;
}

// The number in the current base whose first digit stands at pos:
// ExprStack[0], ExprDepth 1.
[[gnu::always_inline]] inline bool ParseLoneNumberAt(Assembler& as, int pos) {
  const unsigned char* line = as.LineBuffer.data();
  const int digitsStart = pos;
  const auto base = static_cast<uint32_t>(as.Radix);
  uint32_t digit = kDigitValues[line[pos]];
  if (digit >= base) return false;  // 8 or 9 in a base below ten
  uint32_t value = digit;
  ++pos;
  while ((digit = kDigitValues[line[pos]]) < base) {
    value = value * base + digit;
    ++pos;
  }
  // A digit the base does not have, or more than eight digits (eight of a
  // base up to 16 always fit; a longer number may overflow, which the full
  // parse measures).
  if (digit != kNoDigit || pos - digitsStart > 8) return false;
  const int end = EndBehindOperand(as, pos);
  if (end == 0) return false;
  as.NameBuffer.clear();  // as ParseOperand's look for a name leaves it
  as.ScanPos = end;
  as.ExprDepth = 1;
  as.ExprStack[0] = static_cast<Value>(value);
  return true;
}

// A number behind a sign, as "-5" or "+ 7".
// `first` is the first position that is no blank, as FirstNonBlank gives it.
bool ParseSignedLoneNumber(Assembler& as, int first) {
  const unsigned char sign = as.LineBuffer[first];
  if (sign != '-' && sign != '+') return false;
  const int start = as.ScanPos;
  as.ScanPos = first + 1;
  const int digitPos = FirstNonBlank(as);
  if (!IsDecimalDigit(as.LineBuffer[digitPos]) || !ParseLoneNumberAt(as, digitPos)) {
    as.ScanPos = start;
    return false;
  }
  if (sign == '-') {
    as.ExprStack[0] = static_cast<Value>(0u - static_cast<uint32_t>(as.ExprStack[0]));
  }
  return true;
}

// The name, entered and marked as the full parse does it.
bool ParseLoneName(Assembler& as, int first) {
  if (!IsNameStart(UpcaseTable[as.LineBuffer[first]])) return false;
  as.ScanPos = first;
  ScanNameFromStart(as);
  const int nameEnd = as.ScanPos + (as.LineBuffer[as.ScanPos] == '$' ? 1 : 0);
  const int end = EndBehindOperand(as, nameEnd);
  if (end == 0) return false;
  if (nameEnd != as.ScanPos) {
    as.ScanPos = nameEnd;
    MakeLocalName(as);
  }
  NameOperand(as);
  as.ScanPos = end;
  return true;
}

[[gnu::noinline]] bool TooWide(Assembler& as, int options) {
  SetExprError(as, 21);
  if (options & EXPR_REPORT) ReportError(as, 21);
  return false;
}

// The width test of a usable value: ExprError is 0 when it fits, 21 when not.
bool FitsWidth(Assembler& as, int width, int options) {
  uint32_t measured = static_cast<uint32_t>(as.ExprValue);
  if (as.ExprValue < 0 && (options & EXPR_ONES_COMPLEMENT)) measured = ~measured;
  if (static_cast<int>(std::bit_width(measured)) <= width) {
    as.ExprError = 0;
    return true;
  }
  return TooWide(as, options);
}

Value RelativeBaseOffset(const Assembler& as) {
  const auto& table = as.proc.ProcessorTable;
  return as.proc.ProcessorLoaded && table.size() > 3 ? table[3] : 0;
}

}  // namespace

bool PushSlot(Assembler& as) {
  if (as.ExprDepth >= kStackSlots) {
    SetExprError(as, 7);
    return false;
  }
  as.ExprStack[as.ExprDepth++] = 0;
  return true;
}

void ParseOperand(Assembler& as) {
  SkipBlanks(as);
  if (!Valid(as)) return;
  const unsigned char c = CurrentCharAt(as);
  if (ScanName(as) > 0) {
    const int base = as.NameBuffer.size() == 1 ? BaseOfLetter(as.NameBuffer[0]) : 0;
    if (base != 0 && MatchChar(as, '\'')) {
      ParseDigits(as, base);
    } else {
      SymbolOperand(as);
    }
  } else if (c == '(') {
    ++as.ScanPos;
    ParseSum(as);
    if (!MatchChar(as, ')')) SetExprError(as, 1);
  } else if (c == '"') {
    CharacterOperand(as);
  } else if (c >= '0' && c <= '9') {
    ParseDigits(as, NumberPrefix(as));
  } else if (c == '.') {
    ParseFunction(as);
  } else {
    SetExprError(as, 6);
  }
  SkipBlanks(as);
}

bool ExprValid(const Assembler& as) {
  return as.ExprError == 0;
}

namespace {

// Every expression that is not a lone number, or is relative to the
// location counter: parsed from `start` (`first` its first position that
// is no blank), then judged by the symbols that took part. Kept apart so
// that a lone number saves no registers for it.
[[gnu::noinline]] bool EvaluateParsed(Assembler& as, int width, int options, int start, int first) {
  as.ScanPos = start;
  bool lone = ParseLoneName(as, first);
  if (!lone) {
    as.ScanPos = start;  // behind a name that went on
    lone = ParseSignedLoneNumber(as, first);
  }
  if (!lone) {
    as.ScanPos = start;
    as.ExprDepth = 0;
    ParseSum(as);
    if (Valid(as) && !(options & EXPR_NO_RELATION)) ParseRelation(as);
  }
  as.ExprValue = as.ExprDepth > 0 ? as.ExprStack[0] : 0;

  const uint8_t attributes = as.ExprAttributes;
  const bool allDefined = attributes & ATTR_ALL_DEFINED;
  const bool addressOnly =
      (attributes & (ATTR_ADDRESS | ATTR_NO_VALUE_SYMBOL)) == (ATTR_ADDRESS | ATTR_NO_VALUE_SYMBOL);
  if ((options & EXPR_PC_RELATIVE) && Valid(as)) {
    if (!addressOnly && allDefined) {
      SetExprError(as, 32);  // not an address
    } else if (!as.SecondPass || addressOnly) {
      as.RelativeBase = (as.ApcSymbol ? as.ApcSymbol->value : 0) + RelativeBaseOffset(as);
      as.ExprValue = static_cast<Value>(static_cast<uint32_t>(as.ExprValue) -
                                        static_cast<uint32_t>(as.RelativeBase));
    } else {
      SetExprError(as, 31);
    }
  }
  if (allDefined && Valid(as)) {
    // A symbol still marked forward in pass 2 is defined only further on.
    if ((attributes & ATTR_FORWARD) && as.SecondPass && (options & EXPR_KNOWN_PASS1)) {
      SetExprError(as, 31);
    }
    if (attributes & ATTR_MULTIPLE) SetExprError(as, 30);
  }
  if (!allDefined) {
    if (!as.SecondPass) {
      as.ExprValue = 0;
      if (as.ExprError == 5) {  // an overflow caused by the unknown values
        as.ExprError = 0;
        SkipRestOfOperand(as);
      }
    }
    SetExprError(as, 31);
  }
  as.ExprLowByte = static_cast<uint8_t>(as.ExprValue & 0xFF);

  if (Valid(as) || (as.ExprError == 31 && !as.SecondPass && !(options & EXPR_KNOWN_PASS1))) {
    return FitsWidth(as, width, options);
  }
  if (options & EXPR_REPORT) ReportError(as, as.ExprError);
  return false;
}

// An operand that starts with a digit: a lone number, else the full parse.
// Apart from EvaluateExpression so that the other operands cost it no saved
// registers.
[[gnu::noinline]] bool EvaluateNumber(Assembler& as, int width, int options, int digitPos) {
  if (!ParseLoneNumberAt(as, digitPos)) {
    return EvaluateParsed(as, width, options, as.ScanPos, digitPos);
  }
  // No symbol took part: the value is known and nothing but its width
  // can make it unusable.
  as.ExprValue = as.ExprStack[0];
  as.ExprLowByte = static_cast<uint8_t>(as.ExprValue & 0xFF);
  return FitsWidth(as, width, options);
}

}  // namespace

bool EvaluateExpression(Assembler& as, int width, int options) {
  as.ExprError = 0;
  as.ExprDepth = 0;
  as.report.ConcernedName.clear();
  as.ExprAttributes = ATTR_NO_VALUE_SYMBOL | ATTR_ALL_DEFINED;
  const int first = FirstNonBlank(as);
  if (!(options & EXPR_PC_RELATIVE) && IsDecimalDigit(as.LineBuffer[first])) {
    return EvaluateNumber(as, width, options, first);
  }
  return EvaluateParsed(as, width, options, as.ScanPos, first);
}

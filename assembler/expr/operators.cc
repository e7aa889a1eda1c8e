// Operators, relations and built-in functions of expressions.
//
// All arithmetic is on 32 bits. Addition and subtraction wrap around;
// multiplication, division and powers work on magnitudes and report an
// overflow (error 5) when the magnitude does not fit 32 unsigned bits.
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "assembler/expr/expr_internal.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "common/text.h"

namespace {

// A binary operation: false when it overflowed.
using BinaryOp = bool (*)(Value x, Value y, Value& result);

uint32_t Magnitude(Value v) {
  return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
}
Value Negated(uint32_t u, bool negative) {
  return static_cast<Value>(negative ? 0u - u : u);
}

bool Multiply(Value x, Value y, Value& result) {
  const uint64_t product = uint64_t{Magnitude(x)} * Magnitude(y);
  if (product > UINT32_MAX) return false;
  result = Negated(static_cast<uint32_t>(product), (x < 0) != (y < 0));
  return true;
}

// Quotient truncated toward zero; the remainder takes the sign of x. A zero
// dividend gives 0 even for a zero divisor.
bool Divide(Value x, Value y, Value& quotient, Value& remainder) {
  const uint32_t ux = Magnitude(x), uy = Magnitude(y);
  if (ux == 0) {
    quotient = remainder = 0;
    return true;
  }
  if (uy == 0) return false;
  quotient = Negated(ux / uy, (x < 0) != (y < 0));
  remainder = Negated(ux % uy, x < 0);
  return true;
}

bool Quotient(Value x, Value y, Value& result) {
  Value remainder;
  return Divide(x, y, result, remainder);
}

bool Remainder(Value x, Value y, Value& result) {
  Value quotient;
  return Divide(x, y, quotient, result);
}

// |x| is multiplied y times, each step with the multiplication's overflow
// test; the sign comes back when x is negative and y odd.
bool Power(Value x, Value y, Value& result) {
  if (y == 0) {
    result = 1;
    return true;
  }
  if (y < 0 || x == 0) {
    result = 0;
    return true;
  }
  if (y > 255) return false;
  const uint64_t base = Magnitude(x);
  uint64_t product = 1;
  for (Value i = 0; i < y; ++i) {
    product *= base;
    if (product > UINT32_MAX) return false;
  }
  result = Negated(static_cast<uint32_t>(product), x < 0 && (y & 1));
  return true;
}

bool And(Value x, Value y, Value& result) {
  result = x & y;
  return true;
}
bool Or(Value x, Value y, Value& result) {
  result = x | y;
  return true;
}
bool Xor(Value x, Value y, Value& result) {
  result = x ^ y;
  return true;
}
bool Add(Value x, Value y, Value& result) {
  result = static_cast<Value>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y));
  return true;
}
bool Subtract(Value x, Value y, Value& result) {
  result = static_cast<Value>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
  return true;
}

enum class Shift { ArithRight, Right, Left, RotateRight, RotateLeft };

Shift Reversed(Shift s) {
  switch (s) {
    case Shift::ArithRight:
      return Shift::Left;
    case Shift::Right:
      return Shift::Left;
    case Shift::Left:
      return Shift::Right;
    case Shift::RotateRight:
      return Shift::RotateLeft;
    case Shift::RotateLeft:
      return Shift::RotateRight;
  }
  return s;
}

// x moved one bit at a time; the count is the low 8 bits of n, and a
// negative n turns the direction.
Value ShiftValue(Value x, Value n, Shift s) {
  uint32_t count = static_cast<uint32_t>(n) & 0xFF;
  if (n < 0) {
    count = (0u - static_cast<uint32_t>(n)) & 0xFF;
    s = Reversed(s);
  }
  uint32_t u = static_cast<uint32_t>(x);
  for (uint32_t i = 0; i < count; ++i) {
    switch (s) {
      case Shift::ArithRight:
        u = (u >> 1) | (u & 0x80000000u);
        break;
      case Shift::Right:
        u >>= 1;
        break;
      case Shift::Left:
        u <<= 1;
        break;
      case Shift::RotateRight:
        u = std::rotr(u, 1);
        break;
      case Shift::RotateLeft:
        u = std::rotl(u, 1);
        break;
    }
  }
  return static_cast<Value>(u);
}

template <Shift kShift>
bool ShiftOp(Value x, Value n, Value& result) {
  result = ShiftValue(x, n, kShift);
  return true;
}

struct OperatorWord {
  std::string_view word;
  BinaryOp op;
};

// "**" stands before "*" so that the longer word is tried first.
constexpr OperatorWord kProductOperators[] = {
    {"**", Power},
    {"*", Multiply},
    {"/", Quotient},
    {".DIV.", Quotient},
    {".MOD.", Remainder},
    {".AND.", And},
    {".ASR.", ShiftOp<Shift::ArithRight>},
    {".SR.", ShiftOp<Shift::Right>},
    {".SL.", ShiftOp<Shift::Left>},
    {".ASL.", ShiftOp<Shift::Left>},
    {".RR.", ShiftOp<Shift::RotateRight>},
    {".RL.", ShiftOp<Shift::RotateLeft>},
};

constexpr OperatorWord kSumOperators[] = {
    {"+", Add},
    {"-", Subtract},
    {".OR.", Or},
    {".XOR.", Xor},
};

// The characters that start a word of the table. No other character folds
// to one of them (they are punctuation marks), so the character at the scan
// position rules out most places without a keyword match: an operand is
// mostly followed by a comma, a blank or the end.
template <size_t N>
constexpr std::array<bool, 256> FirstCharacters(const OperatorWord (&table)[N]) {
  std::array<bool, 256> starts{};
  for (const OperatorWord& o : table) starts[static_cast<unsigned char>(o.word[0])] = true;
  return starts;
}
constexpr bool FoldOnlyFromThemselves(const std::array<bool, 256>& starts) {
  for (int x = 0; x < 256; ++x) {
    if (starts[UpcaseTable[x]] && x != UpcaseTable[x]) return false;
  }
  return true;
}
constexpr std::array<bool, 256> kProductStarts = FirstCharacters(kProductOperators);
constexpr std::array<bool, 256> kSumStarts = FirstCharacters(kSumOperators);
static_assert(FoldOnlyFromThemselves(kProductStarts) && FoldOnlyFromThemselves(kSumStarts));

template <size_t N>
BinaryOp MatchOperator(Assembler& as, const OperatorWord (&table)[N],
                       const std::array<bool, 256>& starts) {
  const unsigned char c = CurrentCharAt(as);
  if (!starts[c]) return nullptr;
  for (const OperatorWord& o : table) {
    if (static_cast<unsigned char>(o.word[0]) == c && MatchKeyword(as, o.word)) return o.op;
  }
  return nullptr;
}

// Combines the top two slots into the lower one and pops.
void Combine(Assembler& as, BinaryOp op) {
  Value& x = as.ExprStack[as.ExprDepth - 2];
  const Value y = as.ExprStack[as.ExprDepth - 1];
  if (!op(x, y, x)) SetExprError(as, 5);
  --as.ExprDepth;
}

// "+{", "+A16^{" and "+32^{" belong to the instruction syntax, not to the sum.
bool PlusGivenBack(const Assembler& as) {
  auto follows = [&](std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (UpcaseTable[CharAt(as, as.ScanPos + 1 + static_cast<int>(i))] != text[i]) return false;
    }
    return true;
  };
  return follows("{") || follows("A16^{") || follows("32^{");
}

// Prefix functions: each replaces the value of the operand that follows.
using Function = bool (*)(Value x, Value& result);

bool Bit(Value x, Value& r) {
  if (x < 0 || x > 31) return false;
  r = static_cast<Value>(1u << x);
  return true;
}
bool EqualsZero(Value x, Value& r) {
  r = x == 0 ? -1 : 0;
  return true;
}
bool High16(Value x, Value& r) {
  r = static_cast<Value>(static_cast<uint32_t>(x) >> 16);
  return true;
}
bool High8(Value x, Value& r) {
  r = (x >> 8) & 0xFF;
  return true;
}
bool Low16(Value x, Value& r) {
  r = x & 0xFFFF;
  return true;
}
bool Low8(Value x, Value& r) {
  r = x & 0xFF;
  return true;
}
bool Log2(Value x, Value& r) {
  if (x == 0) return false;
  r = static_cast<Value>(std::bit_width(static_cast<uint32_t>(x))) - 1;
  return true;
}
bool Not(Value x, Value& r) {
  r = ~x;
  return true;
}
bool Square(Value x, Value& r) {
  return Multiply(x, x, r);
}
// Built bit by bit from 32768 down; 46340 is the largest root of a
// positive 32-bit value.
bool SquareRoot(Value x, Value& r) {
  if (x < 0) return false;
  if (x <= 1) {
    r = x;
    return true;
  }
  int32_t root = 0;
  for (int32_t bit = 32768; bit > 0; bit >>= 1) {
    const int32_t trial = root | bit;
    if (trial <= 46340 && trial * trial <= x) root = trial;
  }
  r = root;
  return true;
}

struct FunctionWord {
  std::string_view word;
  Function function;
};

constexpr FunctionWord kFunctions[] = {
    {".BIT.", Bit},    {".EQ0.", EqualsZero},  {".HIGH16.", High16}, {".HIGH8.", High8},
    {".LOG2.", Log2},  {".LOW16.", Low16},     {".LOW8.", Low8},     {".NOT.", Not},
    {".SQR.", Square}, {".SQRT.", SquareRoot},
};

// .DEFINED. name: asks the table without evaluating the name.
void DefinedFunction(Assembler& as) {
  SkipBlanks(as);
  if (ScanName(as) == 0) {
    SetExprError(as, 6);
    return;
  }
  if (MatchChar(as, '$')) MakeLocalName(as);
  LookupSymbol(as);
  if (PushSlot(as)) TopSlot(as) = as.symbols.SymbolMissing ? 0 : -1;
  SkipBlanks(as);
}

// The relations by their two letters, at the odd positions of this text.
constexpr std::string_view kRelations = "EQLOLSLTLENEHSHIGEGT";

bool RelationHolds(int index, Value x, Value y) {
  const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
  switch (index) {
    case 0:
      return x == y;  // EQ
    case 1:
      return ux < uy;  // LO
    case 2:
      return ux <= uy;  // LS
    case 3:
      return x < y;  // LT
    case 4:
      return x <= y;  // LE
    case 5:
      return x != y;  // NE
    case 6:
      return ux >= uy;  // HS
    case 7:
      return ux > uy;  // HI
    case 8:
      return x >= y;  // GE
    default:
      return x > y;  // GT
  }
}

}  // namespace

void ParseSum(Assembler& as) {
  SkipBlanks(as);
  if (MatchChar(as, '-')) {
    ParseProduct(as);
    if (!Valid(as)) return;
    TopSlot(as) = static_cast<Value>(0u - static_cast<uint32_t>(TopSlot(as)));
  } else {
    MatchChar(as, '+');
    ParseProduct(as);
  }
  while (Valid(as)) {
    if (CurrentCharAt(as) == '+' && PlusGivenBack(as)) return;
    const BinaryOp op = MatchOperator(as, kSumOperators, kSumStarts);
    if (!op) return;
    ParseProduct(as);
    if (!Valid(as)) return;
    Combine(as, op);
  }
}

void ParseProduct(Assembler& as) {
  ParseOperand(as);
  while (Valid(as)) {
    const BinaryOp op = MatchOperator(as, kProductOperators, kProductStarts);
    if (!op) return;
    ParseOperand(as);
    if (!Valid(as)) return;
    Combine(as, op);
  }
}

void ParseFunction(Assembler& as) {
  if (MatchKeyword(as, ".DEFINED.")) {
    DefinedFunction(as);
    return;
  }
  for (const FunctionWord& f : kFunctions) {
    if (!MatchKeyword(as, f.word)) continue;
    ParseOperand(as);
    if (Valid(as) && !f.function(TopSlot(as), TopSlot(as))) SetExprError(as, 5);
    return;
  }
  SetExprError(as, 6);
}

void ParseRelation(Assembler& as) {
  const int p = as.ScanPos;
  if (CharAt(as, p) != '.' || CharAt(as, p + 3) != '.') return;
  const char letters[2] = {static_cast<char>(UpcaseTable[CharAt(as, p + 1)]),
                           static_cast<char>(UpcaseTable[CharAt(as, p + 2)])};
  int index = -1;
  for (size_t i = 0; i + 1 < kRelations.size(); i += 2) {
    if (kRelations.substr(i, 2) == std::string_view(letters, 2)) index = static_cast<int>(i / 2);
  }
  if (index < 0) return;  // not a relation: nothing consumed
  as.ScanPos += 4;
  ParseSum(as);
  if (!Valid(as)) return;
  if (as.ExprDepth != 2) {
    SetExprError(as, 7);
    return;
  }
  const bool holds = RelationHolds(index, as.ExprStack[0], as.ExprStack[1]);
  --as.ExprDepth;
  as.ExprStack[0] = holds ? -1 : 0;
}

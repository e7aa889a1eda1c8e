/*
 * These tests evaluate short one-line expressions through the fixture's Eval and compare the
 * value, the error number, the attributes and the place where the scan stopped. Symbols,
 * SecondPass, Radix and LocalBlock stay in the shared assembler between calls of one test, while
 * Eval resets only ScanPos and LineError. A test of pass 2 therefore usually evaluates or defines
 * its names in pass 1 first and then sets SecondPass, because a name that pass 1 never entered
 * ends in a fatal stop.
 */
#include <cstdint>
#include <random>
#include <string>

#include "assembler/source/symbol_table.h"
#include "tests/expr/expr_fixture.h"
#include "tests/support/row_names.h"

namespace {

class NumberTest : public ExprTest, public ::testing::WithParamInterface<ValueCase> {};

// The value is compared only where no error is expected, so the 0 in a failing row is a filler and
// promises nothing about ExprValue.
TEST_P(NumberTest, Reads) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(Eval(c.text), c.error == 0);
  EXPECT_EQ(as.ExprError, c.error);
  if (c.error == 0) {
    EXPECT_EQ(as.ExprValue, c.value);
  }
}

// Values are 32 bits wide and signed: 4294967295 reads as -1, and one more is error 5, while
// leading zeros don't count as overflow. A wrong first digit means no number at all (8'8 is error
// 6), but a wrong digit after a good one is error 4 (8'78). 12AB is error 4 too, since A is a hex
// digit and so belongs to the number. Four quotes are a quoted, doubled quote, which gives 34.
INSTANTIATE_TEST_SUITE_P(
    Bases, NumberTest,
    ::testing::Values(ValueCase{"255", 255}, ValueCase{"H'ff", 255}, ValueCase{"X'FF", 255},
                      ValueCase{"16'FF", 255}, ValueCase{"h'Ff", 255}, ValueCase{"B'1010", 10},
                      ValueCase{"2'1010", 10}, ValueCase{"O'17", 15}, ValueCase{"Q'17", 15},
                      ValueCase{"8'17", 15}, ValueCase{"D'99", 99}, ValueCase{"10'99", 99},
                      ValueCase{"8'8", 0, 6}, ValueCase{"8'78", 0, 4}, ValueCase{"12AB", 0, 4},
                      ValueCase{"B'2", 0, 6}, ValueCase{"H'", 0, 6}, ValueCase{"H'G", 0, 6},
                      ValueCase{"4294967295", -1}, ValueCase{"4294967296", 0, 5},
                      ValueCase{"2147483648", INT32_MIN}, ValueCase{"H'FFFFFFFF", -1},
                      ValueCase{"H'100000000", 0, 5}, ValueCase{"H'000000000000FF", 255},
                      ValueCase{"B'11111111111111111111111111111111", -1},
                      ValueCase{"B'100000000000000000000000000000000", 0, 5},
                      ValueCase{"99999999999999999999999999999999999", 0, 5},
                      ValueCase{"\"A\"", 65}, ValueCase{"\"a\"", 97}, ValueCase{"\"\"\"\"", 34},
                      ValueCase{"\";\"", 59}, ValueCase{"\"AB\"", 0, 2}, ValueCase{"\"\"", 0, 2},
                      ValueCase{"\"A", 0, 2}, ValueCase{"", 0, 6}, ValueCase{"1+", 0, 6},
                      ValueCase{"(1", 0, 1}, ValueCase{")", 0, 6}, ValueCase{"*2", 0, 6}),
    RowNames());

// G is left for the caller and is no error, unlike the A of 12AB, which the number takes in and
// rejects.
TEST_F(ExprTest, ANumberEndsAtTheFirstCharacterThatIsNoHexDigit) {
  EXPECT_TRUE(Eval("12G"));
  EXPECT_EQ(as.ExprValue, 12);
  EXPECT_EQ(Rest(), "G");
}

// The scan still ends at the comma after error 5, with the blank taken as well.
TEST_F(ExprTest, DigitsAfterAnOverflowAreConsumed) {
  EXPECT_FALSE(Eval("99999999999999 ,1"));
  EXPECT_EQ(as.ExprError, 5);
  EXPECT_EQ(Rest(), ",1");
}

// A leading letter makes a name even in radix 16, so FF is the symbol with value 7 and 0FF is the
// number 255. A prefix such as 10' overrides Radix for its own number.
TEST_F(ExprTest, RadixSixteenReadsNumbersStartingWithADigit) {
  as.Radix = 16;
  Define("FF", 7, KindValue);
  EXPECT_TRUE(Eval("0FF"));
  EXPECT_EQ(as.ExprValue, 255);
  EXPECT_TRUE(Eval("FF"));
  EXPECT_EQ(as.ExprValue, 7);
  EXPECT_TRUE(Eval("10'10"));
  EXPECT_EQ(as.ExprValue, 10);
  as.Radix = 2;
  EXPECT_FALSE(Eval("12"));
  EXPECT_EQ(as.ExprError, 4);
}

// In these rows bit 0x80 survives if either operand has it, and bit 0x01 only if both do: ADDR
// (0x85) plus VAL (0x04) gives 0x84, while ADDR-ADDR keeps 0x85.
TEST_F(ExprTest, SymbolAttributes) {
  Define("VAL", 5, KindValue);
  Define("ADDR", 0x100, KindAddress);
  const struct {
    const char* text;
    Value value;
    uint8_t attributes;
  } cases[] = {
      {"7", 7, 0x05},         {"ADDR", 0x100, 0x85}, {"VAL", 5, 0x04}, {"ADDR+VAL", 0x105, 0x84},
      {"ADDR-ADDR", 0, 0x85}, {"TRUE", -1, 0x04},    {"APC", 0, 0x85},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Eval(c.text)) << c.text;
    EXPECT_EQ(as.ExprValue, c.value) << c.text;
    EXPECT_EQ(as.ExprAttributes, c.attributes) << c.text;
  }
  EXPECT_EQ(Find("VAL")->flags & SYM_USED, SYM_USED);
}

// The local name LOOP$ is looked up with the block number in front, as 3LOOP in block 3. In block
// 4 the same text finds nothing, so .DEFINED. gives 0 instead of -1.
TEST_F(ExprTest, LocalNamesInExpressions) {
  as.LocalBlock = 3;
  Define("3LOOP", 0x40, KindAddress);
  EXPECT_TRUE(Eval("LOOP$+1"));
  EXPECT_EQ(as.ExprValue, 0x41);
  EXPECT_TRUE(Eval(".DEFINED. LOOP$"));
  EXPECT_EQ(as.ExprValue, -1);
  as.LocalBlock = 4;
  EXPECT_TRUE(Eval(".DEFINED. LOOP$"));
  EXPECT_EQ(as.ExprValue, 0);
}

TEST_F(ExprTest, DefinedAsksWithoutEntering) {
  EXPECT_TRUE(Eval(".DEFINED. LATER"));
  EXPECT_EQ(as.ExprValue, 0);
  EXPECT_EQ(Find("LATER"), nullptr);
  EXPECT_TRUE(Eval("LATER"));  // a use enters it
  EXPECT_TRUE(Eval(".DEFINED. LATER"));
  EXPECT_EQ(as.ExprValue, -1);  // used so far counts as present
}

// One undefined operand makes the whole result 0, not just its own share: X+1 gives 0, not 1.
TEST_F(ExprTest, UndefinedSymbolsInPassOneGiveZero) {
  EXPECT_TRUE(Eval("X+1"));
  EXPECT_EQ(as.ExprValue, 0);
  EXPECT_EQ(as.ExprError, 0);
  EXPECT_EQ(as.ExprAttributes & ATTR_ALL_DEFINED, 0);
  EXPECT_EQ(Find("X")->flags & (SYM_FORWARD | SYM_DEFINED), SYM_FORWARD);

  // Unless the value has to be known in pass 1.
  EXPECT_FALSE(Eval("X+1", 32, EXPR_KNOWN_PASS1 | EXPR_REPORT));
  EXPECT_EQ(as.ExprError, 31);
  EXPECT_EQ(as.LineError, 0);  // errors are shown only in pass 2
}

// The first evaluation runs in pass 1 to enter X; without it pass 2 would stop with fatal error
// 110 instead of reporting 31.
TEST_F(ExprTest, UndefinedSymbolsInPassTwoAreError31) {
  EXPECT_TRUE(Eval("X+1"));
  as.SecondPass = true;
  EXPECT_FALSE(Eval("X+1", 32, EXPR_REPORT));
  EXPECT_EQ(as.ExprError, 31);
  EXPECT_EQ(as.LineError, 31);
}

TEST_F(ExprTest, PassTwoMeetsANameThatPassOneNeverEntered) {
  as.SecondPass = true;
  try {
    Eval("NEVER");
    FAIL() << "no fatal error";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.number, 110);
  }
}

TEST_F(ExprTest, ForwardUseWhereThePassOneValueWasNeeded) {
  EXPECT_TRUE(Eval("X"));  // pass 1: used before its definition
  Define("X", 3, KindValue);
  as.SecondPass = true;
  // Before the definition in pass 2 the mark is still set.
  EXPECT_FALSE(Eval("X", 32, EXPR_KNOWN_PASS1 | EXPR_REPORT));
  EXPECT_EQ(as.ExprError, 31);
  EXPECT_EQ(as.LineError, 31);
  EXPECT_TRUE(Eval("X", 32, EXPR_REPORT));  // without option 4 it is fine
  EXPECT_EQ(as.ExprValue, 3);
  // Reaching the definition again in pass 2 clears the forward mark, so the evaluation that failed
  // above now succeeds. Repeating a definition in the second pass doesn't count as a multiple
  // definition.
  Define("X", 3, KindValue);
  EXPECT_TRUE(Eval("X", 32, EXPR_KNOWN_PASS1 | EXPR_REPORT));
  EXPECT_EQ(as.ExprValue, 3);
}

// Both definitions fall in the same pass, which is what makes X multiply defined.
TEST_F(ExprTest, MultiplyDefinedSymbolsAreError30) {
  Define("X", 1, KindValue);
  Define("X", 2, KindValue);
  EXPECT_FALSE(Eval("X+0"));
  EXPECT_EQ(as.ExprError, 30);
}

// The error goes straight to LineError, without EXPR_REPORT, and ExprError stays 0. The macro's
// value still takes part: 0x12 + 1 = 0x13.
TEST_F(ExprTest, MacroNamesAreReportedAtOnceAndTheEvaluationGoesOn) {
  as.NameBuffer = "MAC";
  EnterSymbol(as);
  as.symbols.CurrentSymbol->flags = SYM_DEFINED | KindMacro;
  as.symbols.CurrentSymbol->value = 0x12;
  as.SecondPass = true;
  EXPECT_TRUE(Eval("MAC+1"));
  EXPECT_EQ(as.LineError, 6);
  EXPECT_EQ(as.ExprError, 0);
  EXPECT_EQ(as.ExprValue, 0x13);
}

// X counts as 0 in pass 1, so 1/X overflows only for the time being. The result becomes 0 and the
// scan skips to the next comma, semicolon or backslash outside quotes, so that the caller can go
// on with the following operand.
TEST_F(ExprTest, AnOverflowFromUnknownValuesSkipsTheOperandInPassOne) {
  const struct {
    const char* text;
    const char* rest;
  } cases[] = {
      {"1/X+5, 7", ", 7"},
      {"1/X+\",\"+\"\"\"\", 7", ", 7"},  // "," and """" are units
      {"1/X ; comment", "; comment"},
      {"1/X \\ more", "\\ more"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Eval(c.text)) << c.text;
    EXPECT_EQ(as.ExprValue, 0) << c.text;
    EXPECT_EQ(Rest(), c.rest) << c.text;
  }
  // The same overflow with known values is an error.
  EXPECT_FALSE(Eval("1/0+5, 7"));
  EXPECT_EQ(as.ExprError, 5);
}

// A row that doesn't fit must both return false and leave error 21.
struct WidthCase {
  const char* text;
  int width;
  int options;
  bool fits;
};

// Without an option, a width of n takes 0 to 2^n - 1; EXPR_ONES_COMPLEMENT extends that down to
// -2^n, so 8 bits take -256 to 255. A width of 32 takes -1 even without the option.
TEST_F(ExprTest, WidthTest) {
  const WidthCase cases[] = {
      {"255", 8, EXPR_ONES_COMPLEMENT, true},
      {"-256", 8, EXPR_ONES_COMPLEMENT, true},
      {"256", 8, EXPR_ONES_COMPLEMENT, false},
      {"-257", 8, EXPR_ONES_COMPLEMENT, false},
      {"-1", 8, 0, false},
      {"-1", 32, 0, true},
      {"1", 1, 0, true},
      {"2", 1, 0, false},
      {"0", 1, 0, true},
      {"15", 4, 0, true},
      {"16", 4, 0, false},
      {"-2147483648", 31, EXPR_ONES_COMPLEMENT, true},
  };
  for (const WidthCase& c : cases) {
    EXPECT_EQ(Eval(c.text, c.width, c.options), c.fits) << c.text << " in " << c.width;
    EXPECT_EQ(as.ExprError, c.fits ? 0 : 21) << c.text;
  }
  as.SecondPass = true;
  // A value that is too wide is still delivered: ExprValue keeps 300 (0x12C) and ExprLowByte its
  // low eight bits.
  EXPECT_FALSE(Eval("300", 8, 0x15));
  EXPECT_EQ(as.LineError, 21);
  EXPECT_EQ(as.ExprLowByte, 0x2C);  // 300 and 0xFF
  EXPECT_EQ(as.ExprValue, 300);
}

class PcRelativeTest : public ExprTest {
 protected:
  void SetUp() override {
    ExprTest::SetUp();
    Define("LABEL", 0x120, KindAddress);
    Define("V", 1, KindValue);
    as.ApcSymbol->value = 0x100;
  }
};

// LABEL+2 is 0x122, and less the location counter 0x100 that leaves 0x22.
TEST_F(PcRelativeTest, DistanceFromTheLocationCounter) {
  for (bool second : {false, true}) {
    as.SecondPass = second;
    EXPECT_TRUE(Eval("LABEL+2", 32, EXPR_PC_RELATIVE));
    EXPECT_EQ(as.ExprValue, 0x22);
    EXPECT_EQ(as.RelativeBase, 0x100);
    EXPECT_TRUE(Eval("APC-2", 32, EXPR_PC_RELATIVE | EXPR_ONES_COMPLEMENT));
    EXPECT_EQ(as.ExprValue, -2);
  }
}

// The offset moves the base from 0x100 to 0x102, so the distance to 0x120 shrinks from 0x20 to
// 0x1E.
TEST_F(PcRelativeTest, TheProcessorAddsItsOffset) {
  as.proc.ProcessorLoaded = true;
  as.proc.ProcessorTable = {0, 100, 1, 2};
  EXPECT_TRUE(Eval("LABEL", 32, EXPR_PC_RELATIVE));
  EXPECT_EQ(as.ExprValue, 0x1E);
  EXPECT_EQ(as.RelativeBase, 0x102);
}

// LABEL+V fails although LABEL+2 passes: a symbol defined as a value, unlike a literal number,
// takes the address quality from the sum.
TEST_F(PcRelativeTest, AValueIsNoAddress) {
  for (bool second : {false, true}) {
    as.SecondPass = second;
    for (const char* text : {"5", "LABEL+V", "V"}) {
      EXPECT_FALSE(Eval(text, 32, EXPR_PC_RELATIVE | EXPR_REPORT)) << text;
      EXPECT_EQ(as.ExprError, 32) << text;
      EXPECT_EQ(as.LineError, second ? 32 : 0) << text;
    }
  }
}

// Pass 1 gives plain 0, not 0 less the location counter, and enters the name so that pass 2 can
// report error 31.
TEST_F(PcRelativeTest, AnUndefinedTargetWaitsForPassTwo) {
  EXPECT_TRUE(Eval("LATER", 8, EXPR_PC_RELATIVE | EXPR_ONES_COMPLEMENT));
  EXPECT_EQ(as.ExprValue, 0);
  as.SecondPass = true;
  EXPECT_FALSE(Eval("LATER", 8, EXPR_PC_RELATIVE | EXPR_ONES_COMPLEMENT));
  EXPECT_EQ(as.ExprError, 31);
}

// "1+(1+(...(1+1)...))": k open parentheses keep k + 2 operands pending.
std::string Nested(int k) {
  // Nested(2) is "1+(1+(1+1))": k + 2 ones in all, so the value is k + 2 as well.
  std::string text;
  for (int i = 0; i < k; ++i) text += "1+(";
  text += "1+1";
  // Appended in place: GCC 12 warns (-Wrestrict) on the string sum here.
  text.append(static_cast<size_t>(k), ')');
  return text;
}

// Nested(14) fills all 16 places and sums to 16; one more level needs a 17th and gives error 7.
TEST_F(ExprTest, SixteenPendingOperandsAndNoMore) {
  EXPECT_TRUE(Eval(Nested(14)));
  EXPECT_EQ(as.ExprValue, 16);
  EXPECT_FALSE(Eval(Nested(15)));
  EXPECT_EQ(as.ExprError, 7);
}

// Parentheses alone don't use up the 16 places. The 125 open ones fail with error 6 for the
// missing operand, not with 7.
TEST_F(ExprTest, DeepParenthesesWithoutPendingOperands) {
  const std::string text = std::string(60, '(') + "7" + std::string(60, ')');
  EXPECT_TRUE(Eval(text));
  EXPECT_EQ(as.ExprValue, 7);
  EXPECT_FALSE(Eval(std::string(125, '(')));
  EXPECT_EQ(as.ExprError, 6);
}

// Random bytes and random pieces of the language: the evaluator must stop
// with an answer, inside the line, in both passes.
TEST_F(ExprTest, JunkNeverCrashesOrHangs) {
  const char* pieces[] = {"(",    ")",      "+",  "-",          "*",    "**",    "/",
                          "1",    "H'",     "\"", "A",          "$",    ".NOT.", ".DEFINED.",
                          ".EQ.", ".SL.",   " ",  "9999999999", ",",    ";",     "'",
                          "16'",  ".SQRT.", "\\", "B'",         "TRUE", ".",     "{"};
  // The fixed seed repeats the same inputs on every run, so a failing round can be reproduced.
  std::mt19937 random(12345);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    if (round % 2 == 0) {
      const size_t length = random() % 140;
      for (size_t i = 0; i < length; ++i) text += static_cast<char>(random() % 256);
    } else {
      const size_t length = random() % 130;
      while (text.size() < length) text += pieces[random() % std::size(pieces)];
    }
    // Even rounds use raw bytes and odd ones language pieces; switching passes every two rounds
    // lets both kinds meet both passes. Names entered in pass 1 rounds stay for later pass 2
    // rounds.
    as.SecondPass = (round % 4) >= 2;
    try {
      Eval(text, static_cast<int>(random() % 32) + 1, static_cast<int>(random() % 32));
    } catch (const FatalStop& stop) {
      ASSERT_EQ(stop.number, 110) << text;  // pass 2 meeting a name pass 1 never saw
    }
    // These bounds are checked after a fatal stop too, not only after a normal return.
    ASSERT_LE(as.ExprDepth, 16);
    ASSERT_LE(as.ScanPos, kLineMax + 2) << text;
  }
}

}  // namespace

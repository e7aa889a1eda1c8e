/*
 * Feeds expression texts to Eval and compares the value, the error number and the unread text it
 * leaves behind. Tables of text, value and error run through one parameterised test, which wants a
 * successful expression read to its end. The separate tests take texts where reading stops early,
 * so there Rest() matters as much as the value. Each check of as.ExprValue or Rest() refers to the
 * latest Eval call.
 */
#include <cstdint>

#include "tests/expr/expr_fixture.h"
#include "tests/support/row_names.h"

namespace {

class ValueTest : public ExprTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTest, Evaluates) {
  const ValueCase& c = GetParam();
  const bool fits = Eval(c.text);
  // A row with a third number expects that error. Its value of 0 is only a filler, since the value
  // is compared only when the error is 0.
  EXPECT_EQ(as.ExprError, c.error);
  EXPECT_EQ(fits, c.error == 0);
  if (c.error == 0) {
    EXPECT_EQ(as.ExprValue, c.value);
    EXPECT_EQ(Rest(), "") << "the whole expression is read";
  }
}

// As a bit pattern this is bit 31 alone, so it is also the expected result of 2 ** 31, 1 .SL. 31
// and .BIT. 31.
constexpr Value kMin = INT32_MIN;

// A leading sign is applied after the operators that bind tighter: -2 ** 2 is -(2 ** 2) = -4, and
// -1 .SR. 28 is -(1 .SR. 28) = 0, whereas (-1) .SR. 28 in the shift table gives 15.
INSTANTIATE_TEST_SUITE_P(Precedence, ValueTest,
                         ::testing::Values(ValueCase{"2 + 3 * 4", 14}, ValueCase{"(2 + 3) * 4", 20},
                                           ValueCase{"2 ** 3 ** 2", 64},  // left to right
                                           ValueCase{"-2 ** 2", -4},
                                           ValueCase{"-2*3+1", -5},  // sign on the first product
                                           ValueCase{"-1 .SR. 28", 0},
                                           ValueCase{"7 / -1", 0, 6},  // an operand must follow
                                           ValueCase{"+7-2-1", 4}, ValueCase{"1 + 2 .OR. 4", 7},
                                           ValueCase{"1 + 6 .AND. 3", 3},
                                           ValueCase{"2 * 3 .AND. 7", 6},
                                           ValueCase{"12 .XOR. 10 + 1", 7},
                                           ValueCase{" ( ( 5 ) ) ", 5}),
                         RowNames());

// Products and powers may fill 32 unsigned bits: 65535 * 65537 is 2^32 - 1 and reads as -1, while
// 65536 * 65536 is 2^32 and gives error 5. Division truncates toward zero and the remainder takes
// the dividend's sign. A zero divisor is error 5 unless the dividend is zero too.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ValueTest,
    ::testing::Values(
        ValueCase{"2147483647 + 1", kMin},  // sums wrap without error
        ValueCase{"-2147483648 - 1", INT32_MAX}, ValueCase{"65535 * 65537", -1},
        ValueCase{"65536 * 65536", 0, 5}, ValueCase{"-3 * 4", -12}, ValueCase{"(-3) * (-4)", 12},
        ValueCase{"7 / (-2)", -3}, ValueCase{"(-7) / 2", -3}, ValueCase{"(-7) .MOD. 2", -1},
        ValueCase{"7 .MOD. (-2)", 1}, ValueCase{"7 .DIV. 2", 3}, ValueCase{"3 / 5", 0},
        ValueCase{"(-3) .MOD. 5", -3}, ValueCase{"0 / 0", 0}, ValueCase{"0 .MOD. 0", 0},
        ValueCase{"1 / 0", 0, 5}, ValueCase{"1 .MOD. 0", 0, 5},
        ValueCase{"(-2147483648) / (-1)", kMin}, ValueCase{"2 ** 0", 1}, ValueCase{"0 ** 0", 1},
        ValueCase{"0 ** 5", 0}, ValueCase{"2 ** (-1)", 0}, ValueCase{"2 ** 31", kMin},
        ValueCase{"2 ** 32", 0, 5}, ValueCase{"1 ** 255", 1}, ValueCase{"1 ** 256", 0, 5},
        ValueCase{"(-2) ** 3", -8}, ValueCase{"(-2) ** 2", 4}, ValueCase{"3 ** 20", -808182895},
        ValueCase{"3 ** 21", 0, 5}, ValueCase{"12 .AND. 10", 8}, ValueCase{"12 .OR. 10", 14},
        ValueCase{"12 .xor. 10", 6}),
    RowNames());

// A negative count shifts the other way, filling as that operator does: (-8) .SL. (-1) moves
// 0xFFFFFFF8 right with a zero on top. Counts of 32 and more leave 0, or the sign for .ASR., but
// rotations wrap, so 33 acts as 1.
INSTANTIATE_TEST_SUITE_P(
    Shifts, ValueTest,
    ::testing::Values(ValueCase{"1 .SL. 31", kMin}, ValueCase{"(-1) .SR. 28", 15},
                      ValueCase{"(-16) .ASR. 2", -4}, ValueCase{"1 .RR. 1", kMin},
                      ValueCase{"1 .SL. (-1)", 0}, ValueCase{"1 .asl. 4", 16},
                      ValueCase{"1 .SL. 32", 0}, ValueCase{"(-8) .ASR. 40", -1},
                      ValueCase{"4 .ASR. (-1)", 8}, ValueCase{"(-4) .SR. (-1)", -8},
                      ValueCase{"(-8) .SL. (-1)", 0x7FFFFFFC}, ValueCase{"1 .RL. 33", 2},
                      ValueCase{"8 .RR. (-1)", 16}, ValueCase{"8 .RL. (-2)", 2},
                      ValueCase{"16 .SR. 256", 16},  // only the low 8 bits count
                      ValueCase{"1 .SL. 1 + 1", 3}),
    RowNames());

// A function takes just the next operand: .LOW8. 255+1 is 255 + 1 = 256, not the low byte of 256.
// .LOG2. rounds down and reads its operand as unsigned, hence 31 for -1.
INSTANTIATE_TEST_SUITE_P(
    Functions, ValueTest,
    ::testing::Values(
        ValueCase{".HIGH8. H'12345678", 0x56}, ValueCase{".HIGH16. H'12345678", 0x1234},
        ValueCase{".LOW16. H'12345678", 0x5678}, ValueCase{".LOW8. H'12345678", 0x78},
        ValueCase{".HIGH16. (-1)", 0xFFFF}, ValueCase{".LOW8. 255+1", 256},
        ValueCase{".LOG2. 1", 0}, ValueCase{".LOG2. 1000", 9}, ValueCase{".LOG2. (-1)", 31},
        ValueCase{".LOG2. 0", 0, 5}, ValueCase{".SQRT. 2147483647", 46340},
        ValueCase{".SQRT. 15", 3}, ValueCase{".SQRT. 16", 4}, ValueCase{".SQRT. 1", 1},
        ValueCase{".SQRT. 0", 0}, ValueCase{".SQRT. (-1)", 0, 5}, ValueCase{".BIT. 0", 1},
        ValueCase{".BIT. 31", kMin}, ValueCase{".BIT. 32", 0, 5}, ValueCase{".BIT. (-1)", 0, 5},
        ValueCase{".SQR. (-3)", 9}, ValueCase{".SQR. 65535", -131071},
        ValueCase{".SQR. 65536", 0, 5}, ValueCase{".EQ0. 0", -1}, ValueCase{".eq0. 5", 0},
        ValueCase{".NOT. 0", -1}, ValueCase{".NOT. .NOT. 5", 5}, ValueCase{".NOT. (1+1)", -3},
        ValueCase{".NOT. FALSE", -1}, ValueCase{".DEFINED. TRUE", -1},
        ValueCase{".DEFINED. NOSUCH", 0}, ValueCase{".DEFINED. 5", 0, 6},
        ValueCase{".FOO. 1", 0, 6}, ValueCase{".AND. 1", 0, 6}, ValueCase{". NOT. 1", 0, 6}),
    RowNames());

// True is -1 and false is 0. .LT., .LE., .GT. and .GE. compare signed, .LO., .LS., .HI. and .HS.
// unsigned, where -1 is 0xFFFFFFFF and so above 5. Inside parentheses a relation is error 1.
INSTANTIATE_TEST_SUITE_P(Relations, ValueTest,
                         ::testing::Values(ValueCase{"5 .LT. -1", 0}, ValueCase{"5 .LO. -1", -1},
                                           ValueCase{"1+2 .EQ. 3", -1}, ValueCase{"1+2.EQ.2+1", -1},
                                           ValueCase{"3 .NE. 3", 0}, ValueCase{"3 .ne. 4", -1},
                                           ValueCase{"-1 .LE. -1", -1}, ValueCase{"0 .LE. -1", 0},
                                           ValueCase{"0 .GT. -1", -1}, ValueCase{"0 .GE. 1", 0},
                                           ValueCase{"0 .HI. -1", 0}, ValueCase{"-1 .HI. 0", -1},
                                           ValueCase{"-1 .HS. -1", -1}, ValueCase{"1 .HS. 2", 0},
                                           ValueCase{"-1 .LS. 0", 0}, ValueCase{"0 .LS. 0", -1},
                                           ValueCase{"(1 .EQ. 1)", 0, 1}),
                         RowNames());

TEST_F(ExprTest, OnlyOneRelationIsRead) {
  EXPECT_TRUE(Eval("1 .EQ. 1 .EQ. 0"));
  EXPECT_EQ(as.ExprValue, -1);
  EXPECT_EQ(Rest(), ".EQ. 0");
}

// Success does not mean that the whole text was read; a caller has to look at what remains.
TEST_F(ExprTest, OtherDottedWordsAreLeftForTheCaller) {
  EXPECT_TRUE(Eval("1 .XY. 2"));
  EXPECT_EQ(as.ExprValue, 1);
  EXPECT_EQ(Rest(), ".XY. 2");
  // .EQ0. is a function, so after an operand it must not be taken for the relation .EQ. with
  // something behind it.
  EXPECT_TRUE(Eval("7 .EQ0. 2"));
  EXPECT_EQ(Rest(), ".EQ0. 2");
}

TEST_F(ExprTest, RelationsCanBeTurnedOff) {
  EXPECT_TRUE(Eval("1 .EQ. 1", 32, EXPR_NO_RELATION));
  EXPECT_EQ(as.ExprValue, 1);
  EXPECT_EQ(Rest(), ".EQ. 1");
}

TEST_F(ExprTest, RelationsCompareSums) {
  Define("A", 1, KindValue);
  Define("B", 2, KindValue);
  Define("C", 2, KindValue);
  Define("D", 1, KindValue);
  EXPECT_TRUE(Eval("A+B.EQ.C+D"));
  EXPECT_EQ(as.ExprValue, -1);
  EXPECT_TRUE(Eval("A+B.EQ.C+D+1"));
  EXPECT_EQ(as.ExprValue, 0);
}

TEST_F(ExprTest, PlusInFrontOfABraceBelongsToTheInstruction) {
  // With A16 as 0, adding it would still give 5, so only the remaining text shows whether the plus
  // was given back.
  Define("A16", 0, KindValue);
  const struct {
    const char* text;
    Value value;
    const char* rest;
  } cases[] = {
      {"5+{X}", 5, "+{X}"}, {"5 +a16^{X}", 5, "+a16^{X}"}, {"5+32^{X}", 5, "+32^{X}"},
      {"5+3", 8, ""},       {"5+A16 ^{", 5, "^{"},  // not the given-back form: A16 is a symbol
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Eval(c.text)) << c.text;
    EXPECT_EQ(as.ExprValue, c.value) << c.text;
    // Rows with an empty rest check the value alone.
    if (c.rest[0]) {
      EXPECT_EQ(Rest(), c.rest) << c.text;
    }
  }
}

}  // namespace

// Data, location, conditional and listing-control directives, seen through
// the bytes they place in the object module and the errors they report.
#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

// Assembles a few source lines per row and compares the object bytes or the error numbers with the
// expected ones. One parameterized test hands each row to the fixture's CheckCode; three tables
// feed it, for data, for the location counter, and for conditionals, listing and layout. Two
// single tests cover what a row cannot express: text on the console and the look of a listing
// line.
struct CodeCase {
  std::vector<std::string> lines;
  // Hex digits in load order. An @ with a hex address starts bytes that do not follow on from the
  // previous ones, so "00@64 64" is 00 at address 0 and 64 at address 100. Empty when errors are
  // expected or nothing is placed.
  const char* bytes;
  std::vector<int> errors;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << Joined(c.lines);
}

class DirectiveTest : public AsmTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(DirectiveTest, PlacesTheBytesOrReports) {
  CheckCode(GetParam().lines, GetParam().bytes, GetParam().errors);
}

// Opens the given number of .IF levels around a single .8 1 and closes each again, so that any
// error comes from the depth and not from a missing .ENDIF.
std::vector<std::string> Nested(int depth) {
  std::vector<std::string> lines(static_cast<size_t>(depth), ".IF 1");
  lines.push_back(".8 1");
  lines.insert(lines.end(), static_cast<size_t>(depth), ".ENDIF");
  return lines;
}

// Several sizes take turns over the operands: .8.16 1,2,3 gives 01, 0002, 03. Nothing is aligned,
// so .16 -2 follows directly on the FF of .8 -1. In strings a doubled quote stands for one quote,
// << for one <, and <13> for the byte 0D. .RANGE.8 0,127 refuses 200 in .8 and 128 in .FILL.8, but
// lets <200> in .ASCII through as C8.
INSTANTIATE_TEST_SUITE_P(
    Data, DirectiveTest,
    ::testing::Values(
        CodeCase{{".8 1,2,3"}, "010203", {}},
        CodeCase{{".16 H'1234", ".32 H'12345678"}, "123412345678", {}},
        CodeCase{{".8.16 1,2,3"}, "01000203", {}},
        CodeCase{{".DATA.8 5", ".data .16 6"}, "050006", {}},
        CodeCase{{".8 -1", ".16 -2"}, "FFFFFE", {}}, CodeCase{{".DATA 5"}, "", {22}},
        CodeCase{{".81"}, "", {45}}, CodeCase{{".8 256"}, "", {21}},
        // Near misses of a size suffix.
        CodeCase{
            {".DATA.1 5", ".DATA.3 5", ".DATA.36 5", ".DATA.", ".8."}, "", {22, 22, 22, 22, 45}},
        CodeCase{{".DATA.161 5", ".DATA.321 5", ".DATA.8"}, "", {45, 45, 45}},
        CodeCase{{".STRING \"AB\""}, "024142", {}}, CodeCase{{".ASCIZ \"AB\""}, "414200", {}},
        CodeCase{{".ASCIZE \"AB\"", ".ASCIZE \"A\""}, "414200004100", {}},
        CodeCase{{".ASCII \"a\"\"b<<c<13>\""}, "6122623C630D", {}},
        CodeCase{{".ASCII \"a;b\\c\" ; comment"}, "613B625C63", {}},
        CodeCase{{".ASCII \"AB"}, "", {22}}, CodeCase{{".ASCII AB"}, "", {22}},
        CodeCase{{".ASCII \"<1 \""}, "", {22}},
        CodeCase{{".FILL.8 3,H'FF", ".FILL.8 0,1", ".FILL.16 2,H'102"}, "FFFFFF01020102", {}},
        CodeCase{{".FILL.8 -1,1"}, "", {21}}, CodeCase{{".FILL.8 3"}, "", {22}},
        CodeCase{{".FILL 3,1"}, "", {22}}, CodeCase{{".RANGE.8 0,127", ".8 127"}, "7F", {}},
        CodeCase{{".RANGE.8 0,127", ".8 200"}, "", {5}},
        CodeCase{{".RANGE.8 0,127", ".FILL.8 1,128"}, "", {5}},
        CodeCase{{".RANGE.8 0,127", ".ASCII \"<200>\""}, "C8", {}},
        CodeCase{{"LABEL: .8 1", ".8 LABEL"}, "0100", {}}, CodeCase{{"LABEL: .LOC 100"}, "", {16}},
        CodeCase{{".ERROR anything \"at all"}, "", {47}}),
    RowNames());

// .ALIGN 4 moves 5 to 8; the byte placed there leaves 9, which the next .ALIGN 4 moves to 12,
// hence @C. .BLK.16.8 2 reserves 2 * (2 + 1) = 6 bytes. The operand of .BASE is itself read in the
// current base, so .BASE 10 after .BASE 16 keeps 16. .8 may use a later label, whereas .LOC may
// not.
INSTANTIATE_TEST_SUITE_P(
    Location, DirectiveTest,
    ::testing::Values(
        CodeCase{{".LOC 5", ".ALIGN 4", ".8 APC", ".ALIGN 4", ".8 APC"}, "@8 08@C 0C", {}},
        CodeCase{{".8 1", ".EVEN", ".8 APC", ".EVEN", ".8 APC"}, "01@2 02@4 04", {}},
        CodeCase{{".ODD", ".8 APC", ".ODD", ".8 APC"}, "@1 01@3 03", {}},
        CodeCase{{".APC 1", ".LOC 100", ".APC 0", ".8 APC", ".APC 1", ".8 APC"}, "00@64 64", {}},
        CodeCase{{".APC 8"}, "", {21}}, CodeCase{{".BLK.16.8 2", ".8 APC"}, "@6 06", {}},
        CodeCase{{".BLK 2"}, "", {22}}, CodeCase{{".LOC H'FFFFFFF0", ".BLK.8 H'20"}, "", {21}},
        CodeCase{{".BASE 16", ".BASE 10", ".8 10"}, "10", {}}, CodeCase{{".BASE 3"}, "", {21}},
        CodeCase{{".LOC H'FFFFFFFF", ".8 1"}, "", {20}},
        CodeCase{{".LOC H'FFFFFFFF", ".EVEN"}, "", {21}},
        CodeCase{{".8 LATER", "LATER: .8 1"}, "0101", {}},
        CodeCase{{".LOC LATER", "LATER: .8 1"}, "", {31}}),
    RowNames());

// An .IF inside a skipped part still counts as a level, otherwise its .ELSE would switch the outer
// .IF on and 02 would be placed before 03. Depth 32 is accepted, depth 33 reports error 14. Of two
// byte orders in one .LAYOUT the later wins: LSBFIRST alone turns H'1234 into 3412, a following
// MSBFIRST or DEFFIRST gives 1234 again.
INSTANTIATE_TEST_SUITE_P(
    Conditional, DirectiveTest,
    ::testing::Values(
        CodeCase{{".IF 0", ".8 1", ".ELSE", ".8 2", ".ENDIF"}, "02", {}},
        CodeCase{{".IF 1", ".8 1", ".ELSE", ".8 2", ".ENDIF"}, "01", {}},
        CodeCase{{".IF 0", ".IF 1", ".8 1", ".ELSE", ".8 2", ".ENDIF", ".ENDIF", ".8 3"}, "03", {}},
        CodeCase{{".IF 0", "!!! skipped junk", ".ENDIF"}, "", {}}, CodeCase{Nested(32), "01", {}},
        CodeCase{Nested(33), "", std::vector<int>(34, 14)}, CodeCase{{".ENDIF"}, "", {14}},
        CodeCase{{".ELSE"}, "", {14}},
        // An .IF whose expression cannot be read opens no level.
        CodeCase{{".IF LATER", ".ENDIF", "LATER = 1"}, "", {31, 14}},
        CodeCase{{".ENDLIST"}, "", {15}},
        CodeCase{std::vector<std::string>(256, ".LIST 1"), "", {15, 15}},
        CodeCase{{".LIST 1", ".8 1"}, "", {15}},
        CodeCase{{".LIST 0", ".LIST 1", ".8 1", ".ENDLIST", ".ENDLIST"}, "01", {}},
        CodeCase{{".LAYOUT LENGTH 5"}, "", {22}}, CodeCase{{".LAYOUT LENGTH12"}, "", {45}},
        // Page lengths 1 to 9 are refused, and so is anything beyond 8 bits.
        CodeCase{{".LAYOUT LENGTH 1"}, "", {22}}, CodeCase{{".LAYOUT LENGTH 9"}, "", {22}},
        CodeCase{{".LAYOUT LENGTH 10,LENGTH 255", ".8 1"}, "01", {}},
        CodeCase{{".LAYOUT LENGTH 256"}, "", {21}}, CodeCase{{".LAYOUT LENGTH -1"}, "", {21}},
        CodeCase{{".LAYOUT FOO"}, "", {22}}, CodeCase{{".LAYOUT LEADING0 MAYBE"}, "", {22}},
        CodeCase{{".LAYOUT HEX,LENGTH 0,LEADING0 FALSE", ".8 1"}, "01", {}},
        CodeCase{{".LAYOUT LSBFIRST", ".16 H'1234", ".32 1"}, "341201000000", {}},
        CodeCase{{".LAYOUT LSBFIRST,MSBFIRST", ".16 H'1234"}, "1234", {}},
        CodeCase{{".LAYOUT LSBFIRST,DEFFIRST", ".16 H'1234"}, "1234", {}},
        CodeCase{{".PAGE", ".PAGE 10", ".TITLE", ".CHAP x"}, "", {}}),
    RowNames());

TEST_F(AsmTest, MessageIsShownOnceInEachPass) {
  AsmRun run = Assemble({".MESSAGE hello there ; not this", ".MESSAGE"}, "/R/V");
  EXPECT_EQ(run.code, 0);
  size_t count = 0;
  // The pattern includes the blank before the semicolon and the empty line after the text: the
  // comment is cut off, the blank in front of it stays. The leading line break makes sure that the
  // message starts its line.
  for (size_t p = 0; (p = run.console.find("\nhello there \n\n", p)) != std::string::npos; ++p) {
    ++count;
  }
  EXPECT_EQ(count, 2u) << run.console;
}

// After the first error of pass 2 no more code reaches the object module,
// while the listing still shows it. An operand that cannot be evaluated in
// pass 2 places no byte.
// The undefined value keeps its byte, so ".8 3" stands where pass 1 put it.
TEST_F(AsmTest, CodeAfterTheFirstErrorStillListed) {
  // The lines stand at addresses 0, 1 and 2, one byte each.
  AsmRun run = Assemble({".8 1", ".8 NOPE", ".8 3"}, "/R/L");
  EXPECT_EQ(run.code, 1);
  const std::string lst = Get("t.lst");
  // Address 0002 proves that the faulty line kept its byte, for otherwise .8 3 would stand at
  // 0001. The line break in front ties the match to the start of a listing line, and the 15 blanks
  // fill the code column up to the source text.
  EXPECT_NE(lst.find("\r\n0002   03" + std::string(15, ' ') + ".8 3\r\n"), std::string::npos)
      << lst;
}

}  // namespace

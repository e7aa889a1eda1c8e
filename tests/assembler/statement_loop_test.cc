// The statement loop: labels, assignments, directives, the errors of the
// loop itself, old error lines, lines after .END, statistics and exit codes.
#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

struct StatementCase {
  std::vector<std::string> lines;
  const char* bytes;        // load data of the object module (only without errors)
  std::vector<int> errors;  // errors shown, in order
};

void PrintTo(const StatementCase& c, std::ostream* os) {
  *os << Joined(c.lines);
}

// Macros M0 to M(n-1), each calling the next; the last places one byte.
std::vector<std::string> Chain(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    lines.push_back(".MACRO M" + std::to_string(i));
    lines.push_back(i + 1 < n ? "M" + std::to_string(i + 1) : ".8 1");
    lines.push_back(".ENDMACRO");
  }
  lines.push_back("M0");
  return lines;
}

class StatementTest : public AsmTest, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StatementTest, AssemblesOrReports) {
  CheckCode(GetParam().lines, GetParam().bytes, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatementTest,
    ::testing::Values(
        StatementCase{{"A: B: .8 A,B"}, "0000", {}},
        StatementCase{{".8 1", "HERE: .8 HERE"}, "0101", {}},
        // Every definition of a multiply defined symbol is marked.
        StatementCase{{"X = 5", "X == 6"}, "", {30, 30}},
        StatementCase{{"Y == 1", "Y == Y+1", ".8 Y"}, "02", {}},
        StatementCase{{"LOOP$: .8 LOOP$", "X$ = 3", ".8 X$"}, "0003", {}},
        // Each ordinary label starts a new block of local names: the same
        // local name in two blocks is two symbols, each seen only in its block.
        StatementCase{{"A: .8 L$", "L$: .8 9", "B: .8 L$", "L$: .8 8"}, "01090308", {}},
        StatementCase{{"A: X$ = 1", ".8 X$", "B: X$ = 2", ".8 X$"}, "0102", {}},
        StatementCase{{"A: L$: .8 1", "B: .8 L$"}, "", {31}}, StatementCase{{"X$ 3"}, "", {12}},
        StatementCase{{"3"}, "", {10}}, StatementCase{{"  ,"}, "", {10}},
        StatementCase{{".8 1 2"}, "", {46}},
        StatementCase{
            {".8 1 ; comment", "  ; only a comment", "", ".8 2 \\ 3 4 not assembled"}, "0102", {}},
        StatementCase{{".NOSUCH"}, "", {13}}, StatementCase{{". 8"}, "", {13}},
        // The first error of a line wins and only it is shown.
        StatementCase{{".8 NOPE1, NOPE2 junk", ".8 1"}, "", {31}},
        // Lines after .END are read but not processed.
        StatementCase{{".8 7", ".END", "!!! not assembled", ".8 8"}, "07", {}},
        // A name is significant to 32 characters.
        StatementCase{
            {"ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789 = 4", ".8 ABCDEFGHIJKLMNOPQRSTUVWXYZ123456"},
            "04",
            {}},
        // Code-page-437 letters fold to plain capitals in names.
        StatementCase{{"\x82MISSION = 9", ".8 EMISSION"}, "09", {}},
        // A line is assembled from its first 125 characters; when the cut
        // loses more than blanks and a comment, the line is error 11.
        StatementCase{
            {".8 1" + std::string(119, ' ') + ",2", ".8 3" + std::string(121, ' ') + ",4"},
            "010203",
            {11}},
        StatementCase{{".8 5" + std::string(121, ' ') + "   ; a comment cut off"}, "05", {}},
        StatementCase{{".8 5 ;" + std::string(121, ' ') + "\"a\",2"}, "05", {}},
        StatementCase{{".8 \";\"" + std::string(119, ' ') + ",2"}, "3B", {11}},
        // A macro that calls itself; calls nested 10 deep.
        StatementCase{{".MACRO M", "M", ".ENDMACRO", ".8 1", "M"}, "", {57}},
        StatementCase{Chain(11), "", {58}}, StatementCase{Chain(10), "01", {}},
        // An .IF left open is reported at the end of the source.
        StatementCase{{".IF 1", ".8 1"}, "", {14}}),
    RowNames());

TEST_F(AsmTest, InstructionBeforeProcIsFatalInPass1AndLeavesTheSource) {
  const std::string source = Lines({".8 1", "NAME : NOP", ".8 UNDEFINED"});
  Put("t.asm", source);
  AsmRun run = Run("T/V");
  EXPECT_EQ(run.code, 4);
  EXPECT_NE(run.console.find("\nNAME : NOP\nFatal: machine instruction before .PROC, "
                             "last filename: T.AST\n"),
            std::string::npos)
      << run.console;
  EXPECT_EQ(run.console.find("2nd pass"), std::string::npos);
  EXPECT_EQ(Get("t.asm"), source);
  EXPECT_EQ(Files(), std::vector<std::string>{"t.asm"});
}

TEST_F(AsmTest, OldErrorLinesAreDroppedAndNotCounted) {
  Put("t.asm", Lines({".8 1", "   ^ 31 an old message", "^", ".8 2"}));
  AsmRun run = Run("T/L");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Get("t.asm"), Lines({".8 1", ".8 2"}));
  EXPECT_NE(run.console.find("Lines/Symbols/Errors:   2/"), std::string::npos) << run.console;
  EXPECT_EQ(Get("t.lst").find('^'), std::string::npos);
  EXPECT_FALSE(Exists("t.ast"));
}

TEST_F(AsmTest, StatisticsShowOnlyLinesWithANumber) {
  AsmRun run = Assemble({".IF 1", ".ELSE", ".ENDIF", ".8 1,2,3", ".8 NOPE"});
  EXPECT_EQ(run.code, 1);
  // The bell ends the passes, the statistics follow.
  EXPECT_NE(run.console.find("\n\a.IF/.ELSE/.ENDIF:       1/1/1\n"), std::string::npos);
  EXPECT_EQ(run.console.find("Macro def./calls/level:"), std::string::npos);
  // The binary size comes from the header written at the start of pass 2.
  EXPECT_NE(run.console.find("\n.INS/.REF/Binary size:  0/0/4\n"), std::string::npos);
  EXPECT_NE(run.console.find("\nLines/Symbols/Errors:   5/"), std::string::npos);
  EXPECT_NE(run.console.find("/1\n"), std::string::npos);
  EXPECT_NE(run.console.find(" lines/min\n"), std::string::npos);
  EXPECT_NE(run.console.find("\n1st pass      "), std::string::npos);
  EXPECT_NE(run.console.find(" kb free\n"), std::string::npos);
}

// Every run starts from a fresh state: an assembly gives the same output
// whatever ran before it in the same process.
TEST_F(AsmTest, RunsInOneProcessDoNotShareState) {
  const std::vector<std::string> first = {".TITLE One", "X = 1", ".LAYOUT LENGTH 0", ".8 X",
                                          ".LOC 100",   ".16 X", ".START 100"};
  const std::vector<std::string> second = {".LAYOUT LSBFIRST", ".16 H'1234", ".8 Y"};
  AsmRun a1 = Assemble(first, "/R/L");
  const std::string lst1 = Get("t.lst"), muf1 = Get("t.muf");
  AsmRun b = Assemble(second, "/R/L/DY=3");
  EXPECT_EQ(b.code, 0);
  std::string problem;
  EXPECT_EQ(ImageBytes(LoadImage(Get("t.muf"), &problem)), "341203");
  AsmRun a2 = Assemble(first, "/R/L");
  EXPECT_EQ(a1.code, 0);
  EXPECT_EQ(a2.code, 0);
  EXPECT_EQ(Get("t.lst"), lst1);
  EXPECT_EQ(Get("t.muf"), muf1);
}

}  // namespace

namespace {

// The date and time come from SOURCE_DATE_EPOCH: 2001-03-05 09:07:03.
TEST_F(AsmTest, PredefinedSymbolsHoldTheirValues) {
  setenv("SOURCE_DATE_EPOCH", "983783223", 1);
  CheckCode({".32 SYSDATE,SYSTIME", ".8 TRUE,FALSE", ".16 APC"}, "2001030500090703FF00000A", {});
  setenv("SOURCE_DATE_EPOCH", kFixedEpoch, 1);
  CheckCode({"TRUE = -1", "FALSE = 1"}, "", {30});
}

}  // namespace

TEST_F(AsmTest, FatalStopLeavesNoObjectModule) {
  Put("t.asm", Lines({".8 1", "NOP"}));
  AsmRun run = Run("T/R");
  EXPECT_EQ(run.code, 4);
  EXPECT_FALSE(Exists("t.muf")) << run.console;
}

// The DEMO8 description (LD A,n gives 3E n) as a .PRO file.
const char kDemo8Table[] =
    "00600100010102040105090D1115191D025E083900000000\r\n"
    "000000000000000044454D4F382020202020202020202020\r\n"
    "20202020202020202020202020202000020200444C443E00\r\n"
    "4E0041010000404A080120009001C3080901410180000000\r\n";

// A description can only be loaded before the first code byte: after it,
// the object module's addresses would belong to no processor.
TEST_F(AsmTest, ProcAfterCodeIsFatal) {
  const struct {
    std::vector<std::string> lines;
    int code;
    const char* bytes;
  } cases[] = {
      {{".8 1", ".PROC DEMO8", "LD A,5"}, 4, ""},
      {{".LOC 2", ".8 1", ".LOC 0", ".PROC DEMO8", "LD A,5"}, 4, ""},
      {{".LOC 100", "X = 7", ".PROC DEMO8", "LD A,X"}, 0, "@64 3E07"},
      {{".PROC DEMO8", "LD A,5", ".8 1"}, 0, "3E0501"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.lines));
    Put("DEMO8.PRO", kDemo8Table);
    AsmRun run = Assemble(c.lines);
    EXPECT_EQ(run.code, c.code) << run.console;
    const bool fatal =
        run.console.find("Fatal: .PROC or .REF after code was placed") != std::string::npos;
    EXPECT_EQ(fatal, c.code == 4) << run.console;
    if (c.code != 0) continue;
    std::string problem;
    EXPECT_EQ(ImageBytes(LoadImage(Get("t.muf"), &problem)), c.bytes);
  }
}

// An undefined symbol in a data value still takes its place in pass 2, so
// the lines behind it keep the addresses pass 1 measured.
TEST_F(AsmTest, UndefinedDataValueKeepsTheAddressesOfPass1) {
  Put("t.asm", Lines({".8 NOPE,2", ".FILL.8 3,NOPE", ".ASCII \"A<NOPE>\"", "HERE: .8 HERE"}));
  AsmRun run = Run("T/R/L");
  EXPECT_EQ(run.code, 1);
  const std::string lst = Get("t.lst");
  EXPECT_NE(lst.find("0000   0002             .8 NOPE,2"), std::string::npos) << lst;
  EXPECT_NE(lst.find("0002   000000           .FILL.8 3,NOPE"), std::string::npos) << lst;
  EXPECT_NE(lst.find("0005   4100             .ASCII"), std::string::npos) << lst;
  EXPECT_NE(lst.find("0007   07               HERE: .8 HERE"), std::string::npos) << lst;
}

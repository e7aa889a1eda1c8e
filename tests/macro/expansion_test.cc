// Macro definitions, parameter collection, the call line and the storage
// limits, through the macro processor's entry points.
#include <string>
#include <vector>

#include "assembler/state/macro_state.h"
#include "tests/macro/macro_fixture.h"

namespace {

class ExpansionTest : public MacroFixture {};

struct ParameterCase {
  const char* call;
  const char* expanded;
  int error;
};

TEST_F(ExpansionTest, ParametersDefaultsAndBrackets) {
  // The header makes W the default of %0, 1 that of %1 and 3 that of %3. A quoted "%1" yields what
  // the call wrote, without the default: " M" gives 1 for %1 but nothing for "%1". A blank before
  // .B makes it the first parameter instead of %0, and >> inside brackets stands for one >. A
  // ninth parameter or an open bracket sets an error, yet the body is still expanded.
  Define(".MACRO M.W,1,,3", {" %0|%1|%2|%3|\"%1\"|\"%3\"|%8"});
  const ParameterCase cases[] = {
      {" M", " W|1||3|||", 0},
      {" M.B 5", " B|5||3|5||", 0},
      {" M .B", " W|.B||3|.B||", 0},
      {" M.B,C 5", " B,C|5||3|5||", 0},
      {" M <a,b>,c", " W|a,b|c|3|a,b||", 0},
      {" M <x>>y>", " W|x>y||3|x>y||", 0},
      {" M a , b", " W|a|b|3|a||", 0},
      {" M a b,c", " W|a b|c|3|a b||", 0},
      {" M ,,x", " W|1||x||x|", 0},
      {" M 1,2,3,4,5,6,7,8 ; all eight", " W|1|2|3|1|3|8", 0},
      {" M 1,2,3,4,5,6,7,8,9", " W|1|2|3|1|3|8", 55},
      {" M <x", " W|x||3|x||", 60},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_EQ(StartCall(c.call), c.error) << c.call;
    // Draining ends this call; without it the next StartCall would be nested in it.
    std::vector<ExpandedLine> lines = Drain();
    ASSERT_EQ(lines.size(), 1u) << c.call;
    EXPECT_EQ(lines[0].text, c.expanded) << c.call;
  }
}

TEST_F(ExpansionTest, StoredBodyDropsCommentsAndEmptyLines) {
  // Four of these six lines are not stored. The semicolon inside the string is text, so the last
  // kept line loses just "; c" and the blanks before it.
  Define(".MACRO S",
         {"  NOP ; comment", "; only a comment", "    ", "", "\tX: .8 \"a;b\"  ; c", "\\ rest"});
  std::vector<ExpandedLine> lines = Call(" S");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "  NOP");
  EXPECT_EQ(lines[1].text, "\tX: .8 \"a;b\"");
}

TEST_F(ExpansionTest, CommentOptionStoresWholeLines) {
  as.macro.StoreComments = true;
  Define(".MACRO S", {"  NOP ; comment", "; only a comment", ""});
  std::vector<ExpandedLine> lines = Call(" S");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "  NOP ; comment");
  EXPECT_EQ(lines[1].text, "; only a comment");
  EXPECT_EQ(lines[2].text, "");
}

TEST_F(ExpansionTest, CallLineIsRewrittenForTheListing) {
  Define(".MACRO M", {" NOP"});
  struct LineCase {
    bool listExpansion;
    const char* call;
    const char* rewritten;
    bool listed;
  };
  // Without ListExpansion the call is cut out and the line is listed if a label or comment
  // remains. With it the call is turned into a comment and the line is listed.
  const LineCase cases[] = {
      {false, "  M 1,2", "  ", false},
      {false, "  M 1,2   ; note", "  ; note", true},
      {false, "L1: M 1", "L1: ", true},
      {true, "  M 1,2", "  ; MACRO M 1,2", true},
      {true, "L2: M 1 ; note", "L2: ; MACRO M 1 ; note", true},
  };
  for (const LineCase& c : cases) {
    as.macro.ListExpansion = c.listExpansion;
    StartCall(c.call);
    EXPECT_EQ(LineText(as), c.rewritten) << c.call;
    EXPECT_EQ(as.ListThisLine, c.listed) << c.call;
    EXPECT_TRUE(AtStatementEnd(as)) << c.call;
    EXPECT_TRUE(as.macro.MacroExpanding);
    Drain();
    EXPECT_FALSE(as.macro.MacroExpanding);
  }
}

TEST_F(ExpansionTest, StateWordAndCounters) {
  Define(".MACRO M", {" NOP"});
  Symbol* m = as.symbols.CurrentSymbol;
  EXPECT_EQ(KindOf(*m), KindMacro);
  EXPECT_EQ(m->value & 0xFFFF, MAC_COMPLETE);
  StartCall(" M");
  EXPECT_TRUE(m->value & MAC_ACTIVE);
  EXPECT_EQ(as.macro.MacroLevel, 1);
  Drain();
  EXPECT_FALSE(m->value & MAC_ACTIVE);
  EXPECT_EQ(as.macro.MacroLevel, 0);
  // The level falls back to 0 when the call ends, while these three counts keep their 1.
  EXPECT_EQ(as.macro.MacroCallCount, 1u);
  EXPECT_EQ(as.macro.MacroDefinitionCount, 1u);
  EXPECT_EQ(as.macro.MacroFrameCount, 1u);
}

TEST_F(ExpansionTest, ParameterTextsOfOneCallAreLimited) {
  // Defaults count with the written parameters: 100 + 27 bytes fit, the
  // 128th byte stops the run.
  Define(".MACRO M,," + std::string(100, 'd'), {" .8 LENGTH(%1)+LENGTH(%2)"});
  std::vector<ExpandedLine> lines = Call(" M " + std::string(27, 'a'));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, " .8 27+100");
  try {
    StartCall(" M " + std::string(28, 'a'));
    FAIL() << "no fatal error";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.number, 114);
  }
}

TEST_F(ExpansionTest, BodyStorageIsLimitedTo4096Bytes) {
  // Define would close the body with .ENDMACRO, so it is opened by hand and filled line by line.
  PrepareDirective(".MACRO BIG");
  DirectiveMacro(as);
  const std::string line(99, 'x');  // 100 bytes with its CR
  // 40 lines of 100 bytes make 4000; 95 characters and a CR bring that to 4096, after which even
  // the short "z" stops the run.
  for (int i = 0; i < 40; ++i) {
    SetLine(as, line);
    StoreMacroLine(as);
  }
  SetLine(as, std::string(95, 'y'));  // 4096 bytes exactly
  EXPECT_NO_THROW(StoreMacroLine(as));
  SetLine(as, "z");
  try {
    StoreMacroLine(as);
    FAIL() << "no fatal error";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.number, 114);
  }
}

TEST_F(ExpansionTest, SystemCallBody) {
  PrepareDirective(".SYSCALL.16 DOS");
  DirectiveSyscall(as);
  Symbol* s = as.symbols.CurrentSymbol;
  EXPECT_EQ(KindOf(*s), KindSyscall);
  // The data size stands in the second byte of the value.
  EXPECT_EQ(s->value, 16 * 256);
  // No body was given for DOS: the call itself makes the line, joining DOS and _OPEN into one
  // symbol.
  std::vector<ExpandedLine> lines = Call(" DOS _OPEN");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "\t.16\tDOS_OPEN");
}

}  // namespace

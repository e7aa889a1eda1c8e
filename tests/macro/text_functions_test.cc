// Substitution of parameters, variables, counters, local names and text
// functions in the lines of an expansion.
#include <string>
#include <vector>

#include "tests/macro/macro_fixture.h"

namespace {

// One body line, its text after substitution and the error set on the way. Positions count from 1:
// POS(COPY(%2,3,2), %2) copies "lt" out of "dflt" and finds it at 3. COPY treats a start of 0 like
// 1 and stops at the end of the text. A quoted "%2" is empty because dflt is a default and was not
// written in the call.
struct Case {
  const char* body;
  const char* expanded;
  int error;
};

// Within a call "M ab" of ".MACRO M,,dflt".
const Case kCases[] = {
    {" .8 %1", " .8 ab", 0},
    {" .8 %2", " .8 dflt", 0},
    {" .8 \"%2\"", " .8 ", 0},
    {" .8 \"%1\"", " .8 ab", 0},
    {" .8 %3", " .8 ", 0},
    {" .8 %9", " .8 %9", 0},
    {" .8 %0", " .8 ", 0},
    {" .8 LENGTH(%1)", " .8 2", 0},
    {" .8 LENGTH(%3)", " .8 0", 0},
    {" .8 EMPTY(%3)", " .8 TRUE", 0},
    {" .8 EMPTY(%1)", " .8 FALSE", 0},
    {" .8 UPCASE(%1)", " .8 AB", 0},
    {" .8 HEX(%1)", " .8 TRUE", 0},
    {" .8 HEX(%2)", " .8 FALSE", 0},
    {" .8 DIGIT(%1)", " .8 FALSE", 0},
    {" .8 DIGIT(%3)", " .8 TRUE", 0},
    {" .8 LETTER(%1)", " .8 TRUE", 0},
    {" .8 POS(b,%1)", " .8 2", 0},
    {" .8 POS(z,%1)", " .8 0", 0},
    {" .8 POS(%1 , %2)", " .8 0", 0},
    {" .8 POS(COPY(%2,3,2), %2)", " .8 3", 0},
    {" .8 COPY(%1,2,5)", " .8 b", 0},
    {" .8 COPY(%1,0,1)", " .8 a", 0},
    {" .8 COPY(%1,LENGTH(%1)-1+1,1)", " .8 b", 0},
    {" .8 COPY(%1,3,1)", " .8 ", 0},
    {" .8 COPY(%1,1,0)", " .8 ", 0},
    {" .8 COPY(%1, 2,1)", " .8 b", 0},
    {" .8 UPCASE(COPY(%2,2,2))", " .8 FL", 0},
    {" .8 %MC,%ML", " .8 1,1", 0},
    {" .IF %1=ab", " .IF TRUE", 0},
    {" .IF %1 = ab", " .IF FALSE", 0},
    {" .IF %3=", " .IF FALSE", 0},
    {" .IF %1=AB ; comment", " .IF FALSE", 0},
    {" .IF %1", " .IF ab", 0},
    {" .8 LENGTH (%1)", " .8 LENGTH (ab)", 0},
    {" .ASCII \"%1\"", " .ASCII ab", 0},
    {" .ASCII \"x%1\"", " .ASCII \"xab\"", 0},
    {" .8 %V", " .8 %V", 0},
    // Malformed functions are left as they stand from the error on.
    {" .8 LENGTH(x)", " .8 LENGTH(x)", 60},
    {" .8 LENGTH(%1", " .8 LENGTH(ab", 60},
    {" .8 LENGTH(%9)", " .8 LENGTH(%9)", 60},
    {" .8 UPCASE(xy)", " .8 UPCASE(xy)", 60},
    {" .8 COPY(%1 ,1,1)", " .8 COPY(ab ,1,1)", 60},
    {" .8 COPY(%1,x,1)", " .8 COPY(ab,x,1)", 60},
    {" .8 COPY(%1,1,1 )", " .8 COPY(ab,1,1 )", 60},
    {" .8 POS(a %1)", " .8 POS(a ab)", 22},
};

class TextFunctionTest : public MacroFixture {};

TEST_F(TextFunctionTest, CasesWithinOneCall) {
  std::vector<std::string> body;
  for (const Case& c : kCases) body.push_back(c.body);
  Define(".MACRO M,,dflt", body);
  std::vector<ExpandedLine> lines = Call(" M ab");
  // The lines share one macro and one call, so output line i belongs to kCases[i] only if storing
  // the body dropped none of them.
  ASSERT_EQ(lines.size(), std::size(kCases));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].text, kCases[i].expanded) << kCases[i].body;
    EXPECT_EQ(lines[i].error, kCases[i].error) << kCases[i].body;
  }
}

TEST_F(TextFunctionTest, CommentIsNotRewritten) {
  as.macro.StoreComments = true;
  Define(".MACRO M", {" .8 HEX(%1) ; %1 and LENGTH(%1) stay", " .8 \"%1;\",%1"});
  std::vector<ExpandedLine> lines = Call(" M ab");
  EXPECT_EQ(lines[0].text, " .8 TRUE ; %1 and LENGTH(%1) stay");
  // A ";" ends the scan even inside a string.
  EXPECT_EQ(lines[1].text, " .8 \"ab;\",%1");
}

TEST_F(TextFunctionTest, CallCounterAndLevel) {
  Define(".MACRO C", {" .8 %MC,%ML"});
  // Call drains the expansion, so the second call is at level 1 again while %MC has moved on to 2.
  EXPECT_EQ(Call(" C")[0].text, " .8 1,1");
  EXPECT_EQ(Call(" C")[0].text, " .8 2,1");
}

TEST_F(TextFunctionTest, LocalNamesGetANewNumberInEveryCall) {
  // Names match whole and without regard to case: loop and Loop are replaced, LOOPS and XLOOP
  // stay.
  Define(".MACRO L", {" .LOCALMACRO LOOP,DONE", "loop: .16 Loop,DONE", " .16 LOOPS,XLOOP"});
  Define(".MACRO K", {" .LOCALMACRO LOOP", "LOOP: .8 1"});
  std::vector<ExpandedLine> first = Call(" L");
  EXPECT_EQ(first[0].text, "M_0$: .16 M_0$,M_1$");
  EXPECT_EQ(first[1].text, " .16 LOOPS,XLOOP");
  // The numbering runs on across macros: L took 0 and 1, K takes 2, and the next call of L gets 3
  // and 4, so labels of different calls cannot clash.
  EXPECT_EQ(Call(" K")[0].text, "M_2$: .8 1");
  EXPECT_EQ(Call(" L")[0].text, "M_3$: .16 M_3$,M_4$");
}

TEST_F(TextFunctionTest, ParameterTextsAreScannedAgain) {
  Define(".MACRO N,,%1%1", {" .8 %2", " .8 LENGTH(%2)"});
  // %2 is left out, so its default %1%1 goes in; each %1 turns into UPCASE(%3) and %3 is xy, hence
  // XYXY. LENGTH counts the four characters of %1%1 itself.
  std::vector<ExpandedLine> lines = Call(" N <UPCASE(%3)>,,xy");
  EXPECT_EQ(lines[0].text, " .8 XYXY");
  // A function argument is the inserted text as it stands.
  EXPECT_EQ(lines[1].text, " .8 4");
}

TEST_F(TextFunctionTest, VariablesAreReplacedAndScannedAgain) {
  Define(".MACRO V", {" .8 %V3,%V9", " .8 %V1"});
  as.macro.MacroVariables[3] = "abc";
  as.macro.MacroVariables[1] = "LENGTH(%V3)";
  std::vector<ExpandedLine> lines = Call(" V");
  EXPECT_EQ(lines[0].text, " .8 abc,");
  // %V1 brings in LENGTH(%V3), which is then evaluated on abc.
  EXPECT_EQ(lines[1].text, " .8 3");
}

// A text that refers back to itself is stopped: the line is left well
// formed, error 60 is reported, and the expansion goes on.
TEST_F(TextFunctionTest, SelfReferenceStops) {
  Define(".MACRO R", {" .8 %1", " .8 1"});
  // The first text replaces itself without growing and the second gets longer each time, so a
  // length limit alone would not stop them both.
  const char* calls[] = {" R %1", " R <a%1>", " R <COPY(%1,1,50)>", " R <\"%1\">"};
  for (const char* call : calls) {
    std::vector<ExpandedLine> lines = Call(call);
    ASSERT_EQ(lines.size(), 2u) << call;
    EXPECT_EQ(lines[0].error, 60) << call;
    EXPECT_LE(lines[0].text.size(), 125u) << call;
    EXPECT_EQ(lines[1].text, " .8 1") << call;
    EXPECT_EQ(lines[1].error, 0) << call;
  }
}

TEST_F(TextFunctionTest, TwoParametersReferringToEachOtherStop) {
  Define(".MACRO R2", {" .8 %1"});
  // %1 leads to %2 and back again, and the line stays the same length throughout.
  std::vector<ExpandedLine> lines = Call(" R2 %2,%1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].error, 60);
}

TEST_F(TextFunctionTest, LineThatGrowsTooLongIsCut) {
  Define(".MACRO G", {" .8 %1%1 ; end"});
  const std::string param(100, 'x');
  std::vector<ExpandedLine> lines = Call(" G " + param);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].error, 60);
  // The four characters of " .8 " and 121 x make 125: the first copy of the parameter fits whole,
  // the second is cut after 21.
  EXPECT_EQ(lines[0].text, " .8 " + std::string(121, 'x'));
  // Text is counted from index 1, so 125 characters put CR at 126 and LF at 127, and LineEnd is
  // the index of the LF.
  EXPECT_EQ(as.LineBuffer[126], '\r');
  EXPECT_EQ(as.LineBuffer[127], '\n');
  EXPECT_EQ(as.LineEnd, 127);
}

TEST_F(TextFunctionTest, ManyReferencesInOneLineAreAllReplaced) {
  std::string body = " .8 ", expected = " .8 ";
  // Each %1 goes through %2 and %3 to reach 7, which makes 90 replacements in one line. The stop
  // for self-references must not mistake them for a loop.
  for (int i = 0; i < 30; ++i) {
    body += "%1,";
    expected += "7,";
  }
  Define(".MACRO P", {body + "0"});
  std::vector<ExpandedLine> lines = Call(" P %2,%3,7");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].error, 0);
  EXPECT_EQ(lines[0].text, expected + "0");
}

}  // namespace

/*
 * Tests the comparison of a listing line's data field with the hex digits at the start of its
 * comment, from single lines up to whole runs. The line tests put text straight into a
 * ListingCheck and call CheckListingLine or ReadCheckLine without a file. The run tests write
 * listings into a scratch directory and call RunListingCheck with scripted keys. Console output
 * and counters live in the ListingCheck, so separate checks start with a fresh one.
 */
#include "listcheck/listing_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text.h"
#include "tests/support/scratch_dir.h"

namespace {

// A listing line: address and code field padded to column 24, then the source.
std::string Listed(const std::string& fields, const std::string& source) {
  // The source starts at column 24, so its eight leading blanks put the instruction at column 32.
  // In "0100   3E05" the data digits stand at columns 7 to 10, which is what the markers count.
  return PadRight(fields, 24) + source;
}

// Checks one line (and, for a code-overflow line, the lines after it) and
// answers what was shown.
std::string CheckOne(ListingCheck& check, const std::string& line, const std::string& rest = "") {
  // The new console drops earlier output, but ErrorLines and input.pos are not reset here, so
  // callers pass a fresh check. NoWait is needed because the script holds no key to answer a
  // difference.
  check.console = ScriptedConsole("");
  check.NoWait = true;
  check.input.data = rest;
  check.input.open = true;
  check.CheckLine = line;
  CheckListingLine(check);
  return check.console.output;
}

struct LineCase {
  // Becomes part of the test name, so gtest needs it unique and alphanumeric.
  const char* name;
  std::string line;
  int marker;  // 0-based column of "^", or -1 when the line is correct or skipped
};

class CheckLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CheckLineTest, ComparesDataFieldWithComment) {
  const LineCase& c = GetParam();
  ListingCheck check;
  std::string shown = CheckOne(check, c.line);
  if (c.marker < 0) {
    EXPECT_EQ(shown, "");
    EXPECT_EQ(check.ErrorLines, 0u);
  } else {
    EXPECT_EQ(shown, "\n" + c.line + "  \n" + std::string(c.marker, ' ') + "^\n");
    EXPECT_EQ(check.ErrorLines, 1u);
  }
}

// The marker is the first column that differs. DataEndEarly has digits at 7 and 8 and so fails at
// 9. Behind an eight-digit address the data starts at 9, so 3E05 against 3E15 gives 11. ValueLine
// has a blank at 7 where the comment has a 1. Comments that begin with a lower-case letter are
// skipped, as is one whose semicolon stands before column 32, here at 30; a lower-case digit
// further on counts as a difference.
INSTANTIATE_TEST_SUITE_P(
    Lines, CheckLineTest,
    ::testing::Values(
        LineCase{"Equal", Listed("0100   3E05", "        LD A,5  ; 3E05"), -1},
        LineCase{"LastDigitDiffers", Listed("0100   3E05", "        LD A,5  ; 3E06"), 10},
        LineCase{"CommentGoesOnAfterBlank", Listed("0100   3E05", "        LD A,5  ; 3E05 load"),
                 -1},
        LineCase{"CommentEndsEarly", Listed("0100   3E05", "        LD A,5  ; 3E0"), 10},
        LineCase{"DataEndEarly", Listed("0100   3E", "        LD A,5  ; 3E05"), 9},
        LineCase{"CommentIsWord", Listed("0100   3E05", "        LD A,5  ; load A"), -1},
        LineCase{"CommentBeforeColumn32", Listed("0100   3E05", "LD A,5; 3E06"), -1},
        LineCase{"NoComment", Listed("0100   3E05", "        LD A,5"), -1},
        LineCase{"LowerCaseFirst", Listed("0100   E305", "        LD A,5  ; e305"), -1},
        LineCase{"LowerCaseLater", Listed("0100   3E05", "        LD A,5  ; 3e05"), 8},
        LineCase{"MacroMark", Listed("0100  _3E05", "        LD A,5  ; 3E05"), -1},
        LineCase{"FourByteAddress", Listed("00000100 3E05", "        LD A,5  ; 3E05"), -1},
        LineCase{"FourByteAddressDiffers", Listed("00000100 3E05", "        LD A,5  ; 3E15"), 11},
        LineCase{"ValueLine", Listed("0000     00001234", "X       = 1234  ; 1234"), 7}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return param.param.name; });

// A statement whose bytes overflow the code field: the source stands on the
// next listing line, and both are checked as one.
TEST(CheckLineTest, JoinsCodeOverflowLineWithItsSource) {
  // Seven columns of address and blanks plus 20 digits make 27 characters, three more than the
  // code field holds.
  std::string first = "0100   0102030405060708090A";
  std::string source = std::string(24, ' ') + "        .BYTE 1,2,3,4,5,6,7,8,9,10 ; ";

  ListingCheck good;
  EXPECT_EQ(CheckOne(good, first, source + "0102030405060708090A\r\nnext\r\n"), "");
  EXPECT_EQ(good.ErrorLines, 0u);
  // 20 comment digits and CR LF make the 22; "next" must stay unread.
  EXPECT_EQ(good.input.pos, source.size() + 22) << "the source line is used up";

  ListingCheck bad;
  std::string shown = CheckOne(bad, first, source + "0102030405060708090B\r\n");
  // The caret counts from the start of the first line: 0A against 0B differs in the last digit, at
  // column 26.
  EXPECT_EQ(shown, "\n" + first + "\n" + source + "0102030405060708090B  \n" +
                       std::string(26, ' ') + "^\n");
  EXPECT_EQ(bad.ErrorLines, 1u);
}

TEST(ReadCheckLineTest, ExpandsTabsToMultiplesOfEightAndCutsAt255) {
  ListingCheck check;
  check.input.open = true;
  check.input.data = "ab\tc\tdefghij\tk\n\t" + std::string(300, 'x') + "\r\n";
  ASSERT_TRUE(ReadCheckLine(check));
  EXPECT_EQ(check.CheckLine, "ab      c       defghij k");
  ASSERT_TRUE(ReadCheckLine(check));
  EXPECT_EQ(check.CheckLine, std::string(8, ' ') + std::string(247, 'x'));
  EXPECT_FALSE(ReadCheckLine(check));
}

TEST(ListingFileNameTest, ReplacesTheExtensionOfTheFileName) {
  EXPECT_EQ(ListingFileName("TEST.ASM"), "TEST.LST");
  EXPECT_EQ(ListingFileName("TEST"), "TEST.LST");
  // The cut is at the first dot of the file name, not the last; dots in directory names do not
  // count.
  EXPECT_EQ(ListingFileName("A.B.C"), "A.LST");
  EXPECT_EQ(ListingFileName("..\\DIR.X\\TEST"), "..\\DIR.X\\TEST.LST");
  EXPECT_EQ(ListingFileName("/TMP/A.D/T.L"), "/TMP/A.D/T.LST");
}

// Whole runs on a listing file in a scratch directory.
class RunListingCheckTest : public ScratchDirTest {
 protected:
  // Replaces the console alone, so a second run in the same test needs check_ renewed first.
  int Run(const std::vector<std::string>& args, const std::string& keys) {
    check_.console = ScriptedConsole(keys);
    return RunListingCheck(check_, args);
  }
  // The report after the greeting.
  std::string Report() {
    std::string& out = check_.console.output;
    std::string end = "/N = No wait if different\n\n";
    std::size_t at = out.find(end);
    // Without the greeting the whole output comes back, so a failed comparison shows what was
    // printed.
    return at == std::string::npos ? out : out.substr(at + end.size());
  }
  ListingCheck check_;
};

const std::string kGood = Listed("0100   3E05", "        LD A,5  ; 3E05") + "\r\n";
const std::string kBad = Listed("0102   3E07", "        LD A,7  ; 3E06") + "\r\n";

TEST_F(RunListingCheckTest, GreetsChecksAndCounts) {
  Put("test.lst", kGood + kBad + kGood);
  EXPECT_EQ(Run({"test.asm", "/n"}, ""), 1);  // a line differs
  EXPECT_EQ(check_.console.output.substr(0, 23), "\nCMTCHECK   27-V-1993\n\n");
  // The report shows the line without its CR LF, hence the two characters cut from kBad.
  EXPECT_EQ(Report(), "\n" + kBad.substr(0, kBad.size() - 2) + "  \n" + std::string(10, ' ') +
                          "^\n\nLines read:  3\nError lines: 1\nEnd of CMTCHECK\n");
}

TEST_F(RunListingCheckTest, NoWaitOptionAnywhereAmongTheArguments) {
  struct Case {
    std::vector<std::string> args;
    bool noWait;
  } cases[] = {
      {{"/N", "test"}, true}, {{"test", "/n"}, true}, {{"test/N"}, true}, {{"test"}, false}};
  for (const Case& c : cases) {
    Put("test.lst", kGood);
    check_ = ListingCheck{};
    EXPECT_EQ(Run(c.args, ""), 0);
    EXPECT_EQ(check_.NoWait, c.noWait) << c.args[0];
    EXPECT_EQ(check_.ListingLinesRead, 1u) << c.args[0];
  }
}

TEST_F(RunListingCheckTest, WaitsForAKeyAfterADifferenceAndStopsOnS) {
  Put("test.lst", kBad + kBad + kBad);
  // The x lets the run go on after the first difference and the s stops it after the second, so
  // the third line stays unread.
  EXPECT_EQ(Run({"test"}, "xs"), 1);
  EXPECT_EQ(check_.ErrorLines, 2u);
  EXPECT_EQ(check_.ListingLinesRead, 2u);
  EXPECT_NE(Report().find("Lines read:  2\nError lines: 2\n"), std::string::npos);
}

TEST_F(RunListingCheckTest, LooksAtTheKeyboardEveryHundredLines) {
  std::string listing;
  for (int i = 0; i < 250; ++i) listing += kGood;
  Put("test.lst", listing);
  EXPECT_EQ(Run({"test", "/N"}, ""), 0);
  EXPECT_EQ(Report(), "..\nLines read:  250\nError lines: 0\nEnd of CMTCHECK\n");

  check_ = ListingCheck{};
  // The S is found at the first look. Stopping this way is no error, so the exit code stays 0.
  EXPECT_EQ(Run({"test", "/N"}, "S"), 0);
  EXPECT_EQ(Report(), ".\nLines read:  100\nError lines: 0\nEnd of CMTCHECK\n");
}

TEST_F(RunListingCheckTest, CountsBeyondSixteenBits) {
  std::string listing;
  // A 16-bit count would wrap at 65536 and end at 4464. The differing line is the last, so it is
  // found only if the run gets past that point.
  for (int i = 0; i < 70000; ++i) listing += i == 69999 ? kBad : kGood;
  Put("big.lst", listing);
  EXPECT_EQ(Run({"big", "/N"}, ""), 1);
  EXPECT_EQ(check_.ListingLinesRead, 70000u);
  EXPECT_EQ(check_.ErrorLines, 1u);
}

TEST_F(RunListingCheckTest, AsksForTheNameAgainWhenTheFileCannotBeOpened) {
  Put("test.lst", kGood);
  EXPECT_EQ(Run({}, "missing.asm\ntest\n"), 0);
  EXPECT_EQ(Report(),
            "Input filename (.LST): missing.asm\nCannot open missing.LST\n"
            "Input filename (.LST): test\n\nLines read:  1\nError lines: 0\nEnd of CMTCHECK\n");
}

// The Linux-style line: host paths as they stand (a source name stands for
// its listing), -n or --no-wait; a DOS option after an existing file keeps
// the line DOS-style. The lines read tell which file was checked.
TEST_F(RunListingCheckTest, LinuxStyleLineReadsHostPaths) {
  std::filesystem::create_directories(std::filesystem::path(dir_) / "Out.d");
  // Prog.lst has 2 lines, Prog.asm 3 and check.txt 4: a count of 2 shows that a source name led to
  // its listing, a count of 4 that check.txt was read as named.
  Put("Out.d/Prog.lst", kGood + kBad);
  Put("Out.d/Prog.asm", kGood + kGood + kGood);
  Put("Out.d/check.txt", kGood + kGood + kGood + kGood);
  Put("test.lst", kGood + kBad);
  // Exit code 1 stands for a differing line as well as for a refused command line; the count of
  // lines read, 0 when nothing was opened, tells them apart.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    bool noWait;
    uint32_t linesRead;
    std::string message;
  } cases[] = {
      {{"-n", "Out.d/Prog.lst"}, 1, true, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"Out.d/Prog", "--no-wait"}, 1, true, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"Out.d/Prog.asm"}, 1, false, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"--", "Out.d/Prog.ASM"}, 1, false, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"-n", "Out.d/check.txt"}, 0, true, 4, "\nLines read:  4\nError lines: 0\n"},
      {{"-n", dir_ + "/Out.d/Prog.lst"}, 1, true, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"./test.lst"}, 1, false, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"test.lst", "/n"}, 1, true, 2, "\nLines read:  2\nError lines: 1\n"},
      {{"-n", "Out.d/prog.lst"},
       1,
       true,
       0,
       "Cannot open Out.d/prog.lst: No such file or directory\n"},
      {{"-x", "test.lst"},
       1,
       false,
       0,
       "cmtcheck: unknown option '-x' (cmtcheck --help lists the options)\n"},
      {{"test.lst", "other.lst"},
       1,
       false,
       0,
       "cmtcheck: one listing only, not 'test.lst' and 'other.lst'"},
      {{"-n"}, 1, true, 0, "cmtcheck: no listing given"},
  };
  for (const Case& c : cases) {
    check_ = ListingCheck{};
    // One key is enough, since these listings hold at most one differing line.
    EXPECT_EQ(Run(c.args, "x"), c.exitCode) << c.args[0] << check_.console.output;
    EXPECT_EQ(check_.NoWait, c.noWait) << c.args[0];
    EXPECT_EQ(check_.ListingLinesRead, c.linesRead) << c.args[0];
    EXPECT_NE(check_.console.output.find(c.message), std::string::npos)
        << c.args[0] << check_.console.output;
  }
}

TEST_F(RunListingCheckTest, EmptyNameEndsQuietlyAndEndOfInputIsAnError) {
  // An empty answer ends the run by choice, with code 0; a script without a line leaves the
  // question open and gives 1.
  EXPECT_EQ(Run({}, "\n"), 0);
  EXPECT_EQ(Report(), "Input filename (.LST): \n");

  check_ = ListingCheck{};
  EXPECT_EQ(Run({}, ""), 1);
  EXPECT_NE(Report().find("*** Input ended before the question was answered"), std::string::npos);
}

}  // namespace

namespace {

// Random listings built from the characters that matter to the checker:
// every run ends, counts no more differences than lines, and (under the
// sanitizers) reads nothing outside its lines.
TEST(ListingCheckRobustness, RandomListingsEndAndCountSanely) {
  const std::string alphabet = "0123456789ABCDEFabcdef ;\t\r\n_-.G";
  // The fixed seed repeats the same listings in every run. The upper 16 bits are used because the
  // low bits of such a generator have short periods.
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  for (int round = 0; round < 300; ++round) {
    std::string listing;
    const int length = static_cast<int>(next() % 2000);
    for (int i = 0; i < length; ++i) listing += alphabet[next() % alphabet.size()];
    ListingCheck check;
    check.console = ScriptedConsole("");
    check.NoWait = true;
    check.input.open = true;
    check.input.data = listing;
    // The loop has no limit of its own, so a read that made no progress would hang here.
    while (ReadCheckLine(check)) {
      EXPECT_LE(check.CheckLine.size(), 255u);
      CheckListingLine(check);
      ++check.ListingLinesRead;
    }
    // A call adds at most one difference, even when it joins two lines.
    EXPECT_LE(check.ErrorLines, check.ListingLinesRead);
  }
}

}  // namespace

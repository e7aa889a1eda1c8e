// .INS: where the lines come from, which file receives the error lines,
// .END and open levels inside an insert, and the fatal cases.
#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

// Runs the assembler on small sources in a scratch directory and compares exit code, console and
// the files left behind. A test puts its source and insert in place, runs, then reads both back,
// because a run may rewrite them with error lines. Source errors give exit code 1, fatal cases 4.
// Two table-driven suites cover the code assembled from an insert and the messages that stop a
// run. The constant is a whole error line: its five blanks put the ^ under the 2 of ".8 1 2".
const std::string kM46 = "     ^ end of statement expected";

TEST_F(AsmTest, InsertWithItsOwnCopyReceivesItsErrors) {
  // The main source keeps the default line end in both rounds, so the "\n" round shows that the
  // added error line takes the insert's own end.
  for (const char* end : {"\r\n", "\n"}) {
    const std::string insert = Lines({".8 1", ".8 1 2"}, end);
    // A word other than READONLY after the comma still lets the insert be rewritten.
    const std::string main = Lines({".INS INC,XYZ", ".8 3"});
    Put("inc.asm", insert);
    Put("t.asm", main);
    AsmRun run = Run("T");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(Get("inc.asm"), Lines({".8 1", ".8 1 2", kM46}, end));
    EXPECT_EQ(Get("t.asm"), main);
    // The exact list also proves that no .ast copy and no object module stays after a run with
    // errors.
    EXPECT_EQ(Files(), (std::vector<std::string>{"inc.asm", "t.asm"}));
  }
}

// An insert named like the source with another extension: both copies
// would have the same .AST name; each file still gets its own lines back.
TEST_F(AsmTest, InsertSharingTheSourcesNameKeepsBothTexts) {
  struct Case {
    const char* what;
    std::vector<std::string> insert, main;
    int code;
    // Complete texts expected after the run, so a line that strays into the wrong file fails the
    // row.
    std::vector<std::string> insertAfter, mainAfter;
  };
  const Case cases[] = {
      {"errors in both",
       {".8 1", ".8 1 2"},
       {".INS T.INC", ".8 3 4"},
       1,
       {".8 1", ".8 1 2", kM46},
       {".INS T.INC", ".8 3 4", kM46}},
      {"errors in the insert",
       {".8 1 2", ".8 5"},
       {".INS T.INC", ".8 3"},
       1,
       {".8 1 2", kM46, ".8 5"},
       {".INS T.INC", ".8 3"}},
      {"errors in the source",
       {".8 1"},
       {".INS T.INC", ".8 3 4"},
       1,
       {".8 1"},
       {".INS T.INC", ".8 3 4", kM46}},
      {"an old error line in the insert",
       {".8 1", "  ^ old"},
       {".INS T.INC", ".8 3"},
       0,
       {".8 1"},
       {".INS T.INC", ".8 3"}},
  };
  for (const Case& c : cases) {
    // Both files are written afresh for each row, since the run before may have changed them.
    Put("t.inc", Lines(c.insert));
    Put("t.asm", Lines(c.main));
    AsmRun run = Run("T/V");
    EXPECT_EQ(run.code, c.code) << c.what << "\n" << run.console;
    EXPECT_EQ(Get("t.inc"), Lines(c.insertAfter)) << c.what;
    EXPECT_EQ(Get("t.asm"), Lines(c.mainAfter)) << c.what;
    EXPECT_EQ(Files(), (std::vector<std::string>{"t.asm", "t.inc"})) << c.what;
  }
}

TEST_F(AsmTest, ReadOnlyInsertErrorsGoIntoTheMainSource) {
  const std::string insert = Lines({".8 1", ".8 1 2"});
  Put("inc.asm", insert);
  Put("t.asm", Lines({".INS INC,READONLY", ".8 3"}));
  AsmRun run = Run("T");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Get("inc.asm"), insert);
  // Only the failing line is quoted, behind "^ " and right after the .INS line that brought it in;
  // the error line follows with its blanks unchanged.
  EXPECT_EQ(Get("t.asm"), Lines({".INS INC,READONLY", "^ .8 1 2", kM46, ".8 3"}));

  // With /R nothing is rewritten at all.
  Put("t.asm", Lines({".INS INC", ".8 3"}));
  // The insert is not READONLY here, so /R alone must keep both files as they are.
  run = Run("T/R");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Get("inc.asm"), insert);
  EXPECT_EQ(Get("t.asm"), Lines({".INS INC", ".8 3"}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"inc.asm", "t.asm"}));
}

TEST_F(AsmTest, InsertWithoutErrorsIsLeftAlone) {
  const std::string insert = Lines({".8 1", "  ^ an old error line"});
  Put("inc.asm", insert);
  Put("t.asm", Lines({".INS INC,READONLY", ".8 3"}));
  EXPECT_EQ(Run("T").code, 0);
  // READONLY keeps even the old error line; the second run, without it, rewrites the insert
  // although there is no error to report.
  EXPECT_EQ(Get("inc.asm"), insert);
  // Not read-only: the old error line goes.
  Put("t.asm", Lines({".INS INC", ".8 3"}));
  EXPECT_EQ(Run("T").code, 0);
  EXPECT_EQ(Get("inc.asm"), Lines({".8 1"}));
}

struct InsertCase {
  std::vector<std::string> insert;
  std::vector<std::string> main;
  // Two hex digits for each byte of code, in address order; empty in the rows that expect errors.
  const char* bytes;
  std::vector<int> errors;
};

// GoogleTest finds this by argument type and prints the main source instead of raw bytes when a
// row fails.
void PrintTo(const InsertCase& c, std::ostream* os) {
  *os << Joined(c.main);
}

class InsertCodeTest : public AsmTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertCodeTest, AssemblesTheInsertedLines) {
  // The insert is always stored under this name, so the rows have to name INC.
  Put("inc.asm", Lines(GetParam().insert));
  CheckCode(GetParam().main, GetParam().bytes, GetParam().errors);
}

// In the row with X, the main source uses X before the insert sets it to 4: the first 04 needs the
// insert read in pass 1, the second needs it read again in pass 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertCodeTest,
    ::testing::Values(
        InsertCase{{".8 2"}, {".8 1", ".INS INC", ".8 3"}, "010203", {}},
        InsertCase{{".8 2"}, {".8 1", ".INS INC.ASM ; comment", ".8 3"}, "010203", {}},
        // .END in an insert ends only the insert.
        InsertCase{{".8 2", ".END", ".8 9"}, {".INS INC", ".8 3"}, "0203", {}},
        // An .IF left open is closed at the end of the insert.
        InsertCase{{".IF 0", ".8 2"}, {".INS INC", ".8 3"}, "", {14}},
        InsertCase{{".IF 1", ".8 2"}, {".IF 1", ".INS INC", ".8 3", ".ENDIF"}, "", {14}},
        InsertCase{{".LIST 1"}, {".INS INC", ".8 3"}, "", {15}},
        // An insert named on the last line is still read in both passes.
        InsertCase{{"X = 4", ".8 X"}, {".8 X", ".INS INC"}, "0404", {}},
        InsertCase{{}, {".INS INC", ".8 3"}, "03", {}}),
    RowNames());

struct InsertFatalCase {
  std::vector<std::string> main;
  // Searched for as part of the console text; a closing "\n" in a row pins the end of the file
  // name, so NOPE must have gained .ASM while NOPE.X stays as given.
  const char* fatal;
};

void PrintTo(const InsertFatalCase& c, std::ostream* os) {
  *os << Joined(c.main);
}

class InsertFatalTest : public AsmTest, public ::testing::WithParamInterface<InsertFatalCase> {};

TEST_P(InsertFatalTest, StopsTheRun) {
  // The insert names itself, so its second line is already an .INS inside an insert.
  Put("inc.asm", Lines({".8 1", ".INS INC"}));
  // The macro is never closed, so the end of this file falls inside its definition.
  Put("mac.asm", Lines({".MACRO M", ".8 1"}));
  const std::string main = Lines(GetParam().main);
  Put("t.asm", main);
  AsmRun run = Run("T");
  EXPECT_EQ(run.code, 4);
  EXPECT_NE(run.console.find(GetParam().fatal), std::string::npos) << run.console;
  EXPECT_EQ(Get("t.asm"), main);
  EXPECT_EQ(Get("inc.asm"), Lines({".8 1", ".INS INC"}));
  // A stopped run must leave no annotated copy of either file.
  for (const std::string& name : Files()) EXPECT_EQ(name.find(".ast"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertFatalTest,
    ::testing::Values(
        InsertFatalCase{{".INS INC"}, "Fatal: .INS inside an insert file, last filename: "},
        InsertFatalCase{{".INS NOPE"},
                        "Fatal: file not found, message table too long, or bad "
                        ".REF line, last filename: NOPE.ASM\n"},
        InsertFatalCase{{".INS DIR\\NOPE.X"}, "last filename: DIR\\NOPE.X\n"},
        InsertFatalCase{{".INS MAC"},
                        "Fatal: .END or end of insert file inside a macro definition"},
        InsertFatalCase{{".MACRO M", ".END"},
                        "Fatal: .END or end of insert file inside a macro definition"}),
    RowNames());

// The copy of an insert cannot be made (a directory has its name): the run
// stops in pass 2 and neither file is touched.
TEST_F(AsmTest, InsertCopyThatCannotBeCreatedIsFatal) {
  Put("inc.asm", Lines({".8 1 2"}));
  // The undefined symbol stands ahead of .INS, so the main source has an error of its own before
  // the insert is reached; t.ast must still be gone at the end.
  Put("t.asm", Lines({".8 NOPE", ".INS INC"}));
  std::filesystem::create_directory(dir_ + "/inc.ast");
  AsmRun run = Run("T");
  EXPECT_EQ(run.code, 4);
  // Shows that the run got through pass 1 and stopped only later.
  EXPECT_NE(run.console.find("2nd pass"), std::string::npos);
  EXPECT_NE(run.console.find("Fatal: output file cannot be created, last filename: INC.AST\n"),
            std::string::npos)
      << run.console;
  EXPECT_EQ(Get("inc.asm"), Lines({".8 1 2"}));
  EXPECT_EQ(Get("t.asm"), Lines({".8 NOPE", ".INS INC"}));
  EXPECT_FALSE(Exists("t.ast"));
}

TEST_F(AsmTest, InsertDirectoriesAreSearchedFirst) {
  std::filesystem::create_directory(dir_ + "/incs");
  Put("incs/inc.asm", Lines({".8 2"}));
  // The two inserts differ in their byte, so the code tells which was read: 02 from incs, 09 from
  // beside the source.
  Put("inc.asm", Lines({".8 9"}));
  Put("t.asm", Lines({".INS INC"}));
  // MISSING does not exist; the search has to pass over it and go on to INCS.
  AsmRun run = Run("T/R/IMISSING;INCS");
  EXPECT_EQ(run.code, 0);
  std::string problem;
  EXPECT_EQ(ImageBytes(LoadImage(Get("t.muf"), &problem)), "02");
  EXPECT_NE(run.console.find("Insert INCS\\INC.ASM "), std::string::npos) << run.console;
  run = Run("T/R");
  EXPECT_EQ(ImageBytes(LoadImage(Get("t.muf"), &problem)), "09");
  // One insert, no .REF and one byte of code.
  EXPECT_NE(run.console.find(".INS/.REF/Binary size:  1/0/1\n"), std::string::npos);
}

}  // namespace

// The command line: which files a run opens, creates, keeps and deletes,
// the /D definitions, the support-file search and the fatal start-up errors.
#include <cstdlib>

#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

// Runs the assembler on small sources and compares exit code, console text, object bytes and
// remaining files with what is expected. The three parameterized suites share one shape: a source
// is stored with Put, the row's command line is run, and the AsmRun result is checked together
// with the files left behind. The two single tests need more than one run each, and compare those
// runs with one another. The support-file search changes environment variables of the whole
// process, and each of its steps builds on the one before, so their order matters.
constexpr char kClean[] = ".8 1,2\r\n.END\r\n";
// The symbol on the second line is defined nowhere, so a run on this source ends with exit code 1.
constexpr char kWithError[] = ".8 1,2\r\n.8 UNDEFINED\r\n.END\r\n";

struct FilesCase {
  const char* commandLine;
  const char* sourceName;
  const char* source;
  int exitCode;
  // Compared as a whole vector, so the order of the names counts; the rows list them
  // alphabetically.
  std::vector<std::string> filesAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the command line, not raw
// bytes, when a row fails.
void PrintTo(const FilesCase& c, std::ostream* os) {
  *os << c.commandLine;
}

class FilesTest : public AsmTest, public ::testing::WithParamInterface<FilesCase> {};

TEST_P(FilesTest, KeepsAndDeletesTheRightFiles) {
  const FilesCase& c = GetParam();
  Put(c.sourceName, c.source);
  AsmRun run = Run(c.commandLine);
  EXPECT_EQ(run.code, c.exitCode) << run.console;
  // The full list is compared, so a leftover temporary file fails a row just as a missing output
  // does.
  EXPECT_EQ(Files(), c.filesAfter);
}

// An output without a name of its own takes the source's: PROG/L/R leaves prog.lst, while PROG
// LIST/L leaves list.lst. The rows with /V expect no .muf file even when the source is clean.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilesTest,
    ::testing::Values(
        // An annotated copy is made and dropped again: the source had no error.
        FilesCase{"PROG", "prog.asm", kClean, 0, {"prog.asm", "prog.muf"}},
        FilesCase{"PROG.SRC/R/V", "prog.src", kClean, 0, {"prog.src"}},
        FilesCase{"PROG LIST/L", "prog.asm", kClean, 0, {"list.lst", "prog.asm", "prog.muf"}},
        FilesCase{"PROG/L/R", "prog.asm", kClean, 0, {"prog.asm", "prog.lst", "prog.muf"}},
        FilesCase{"PROG OBJ/B/R", "prog.asm", kClean, 0, {"obj.muf", "prog.asm"}},
        FilesCase{"PROG/S/R/V", "prog.asm", kClean, 0, {"prog.asm", "prog.ref"}},
        // The object module goes when errors were counted; the listing stays.
        FilesCase{"PROG/L/R", "prog.asm", kWithError, 1, {"prog.asm", "prog.lst"}},
        // An error file without errors is dropped, the .ASC copy is kept.
        FilesCase{"PROG ERR/E/R/V", "prog.asm", kClean, 0, {"prog.asm"}},
        FilesCase{"PROG ERR/E/R/V", "prog.asm", kWithError, 1, {"err.err", "prog.asm"}},
        FilesCase{"PROG/C/R/V", "prog.asm", kClean, 0, {"prog.asc", "prog.asm"}},
        // The options may stand in any order and in lower case.
        FilesCase{"prog/v/r", "PROG.ASM", kClean, 0, {"PROG.ASM"}}),
    RowNames());

struct FatalCase {
  // Kept as separate arguments, because an empty list and a list of blank strings are different
  // cases that one command-line string could not tell apart.
  std::vector<std::string> args;
  const char* expectedConsoleEnd;
};

void PrintTo(const FatalCase& c, std::ostream* os) {
  *os << Joined(c.args);
}

class StartupFatalTest : public AsmTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(StartupFatalTest, StopsWithExitCode4AndTheMessage) {
  Put("prog.asm", kClean);
  // A directory cannot be opened for writing as a file, so the ASTDIR/L row fails to create its
  // listing whatever the user's permissions are.
  std::filesystem::create_directory(dir_ + "/astdir.lst");
  AsmRun run = RunArgs(GetParam().args);
  EXPECT_EQ(run.code, 4);
  const std::string end = GetParam().expectedConsoleEnd;
  // Must stop the test here: with a console text shorter than the expected end, the unsigned
  // subtraction below would wrap and substr would throw.
  ASSERT_GE(run.console.size(), end.size()) << run.console;
  EXPECT_EQ(run.console.substr(run.console.size() - end.size()), end) << run.console;
  // A fatal start must leave the source untouched, also in the rows where only the output file is
  // at fault.
  EXPECT_EQ(Get("prog.asm"), kClean);
}

// The message ends with the last filename, which is empty as long as no name was given. MISSING is
// reported as MISSING.ASM, so the default extension is already added by then.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFatalTest,
    ::testing::Values(
        FatalCase{{}, "Fatal: no source file named, last filename: \n"},
        FatalCase{{"  ", " "}, "Fatal: no source file named, last filename: \n"},
        FatalCase{{"/L"}, "Fatal: no source file named, last filename: \n"},
        FatalCase{{"MISSING"}, "Fatal: source file cannot be opened, last filename: MISSING.ASM\n"},
        FatalCase{{"PROG", "ASTDIR/L"},
                  "Fatal: output file cannot be created, last filename: "
                  "ASTDIR.LST\n"},
        FatalCase{{"PROG", "Q:\\NOWHERE/L"},
                  "Fatal: output file cannot be created, last filename: Q:\\NOWHERE.LST\n"}),
    RowNames());

struct DefinitionCase {
  const char* options;
  const char* source;
  const char* bytes;  // the object module's load data
  std::vector<int> errors;
};

void PrintTo(const DefinitionCase& c, std::ostream* os) {
  *os << c.options;
}

class DefinitionTest : public AsmTest, public ::testing::WithParamInterface<DefinitionCase> {};

TEST_P(DefinitionTest, DefinesUpToFourSymbols) {
  const DefinitionCase& c = GetParam();
  Put("t.asm", c.source);
  AsmRun run = Run(std::string("T") + c.options);
  EXPECT_EQ(ErrorNumbers(run), c.errors) << run.console;
  // A run with errors keeps no object module, so there is an image to load only when the row
  // expects none.
  if (c.errors.empty()) {
    std::string problem;
    EXPECT_EQ(ImageBytes(LoadImage(Get("t.muf"), &problem)), c.bytes);
    EXPECT_EQ(problem, "");
  }
}

// In the first row 5, -2, +7 and 1 become the bytes 05, FE, 07 and 01; the second row shows that
// the fifth definition, E, is not made. 4294967297 is 2^32 + 1 and keeps only its low 32 bits,
// which gives 00000001.
INSTANTIATE_TEST_SUITE_P(Cases, DefinitionTest,
                         ::testing::Values(
                             DefinitionCase{
                                 "/R/DA=5/DB=-2/DC=+7/DD=1/DE=9", ".8 A,B,C,D\r\n", "05FE0701", {}},
                             DefinitionCase{"/R/DA=5/DB=-2/DC=7/DD=1/DE=9", ".8 E\r\n", "", {31}},
                             // The definitions must follow each other directly.
                             DefinitionCase{"/R/DA=1/W/DB=2", ".8 B\r\n", "", {31}},
                             DefinitionCase{"/R/DTRUE=5", ".8 TRUE\r\n", "05", {}},
                             DefinitionCase{"/R/DX=", ".8 X\r\n", "", {31}},
                             DefinitionCase{"/R/DBIG=4294967297", ".32 BIG\r\n", "00000001", {}}),
                         RowNames());

TEST_F(AsmTest, SlashDAloneEchoesEveryLineInsteadOfProgressMarks) {
  std::vector<std::string> lines;
  // The source must be long enough for the run without /D further down to show at least one
  // progress mark.
  for (int i = 0; i < 150; ++i) lines.push_back("; line " + std::to_string(i));
  AsmRun run = Assemble(lines, "/R/V/D");
  EXPECT_EQ(run.code, 0);
  size_t count = 0;
  for (size_t p = 0; (p = run.console.find("; line 149\n", p)) != std::string::npos; ++p) ++count;
  EXPECT_EQ(count, 2u) << "once in each pass";
  EXPECT_EQ(run.console.find('*'), std::string::npos);

  // The same source without /D proves that the missing asterisks above are due to the option and
  // not to a short source.
  AsmRun quiet = Assemble(lines, "/R/V");
  EXPECT_EQ(quiet.console.find("; line"), std::string::npos);
  EXPECT_NE(quiet.console.find("*"), std::string::npos);
}

// The message file is a support file: the current directory, the /A list,
// then TARN (or PATH), then the toolkit's data directory.
TEST_F(AsmTest, SupportFilesAreSearchedInOrder) {
  std::filesystem::create_directory(dir_ + "/alist");
  std::filesystem::create_directory(dir_ + "/tarndir");
  std::filesystem::create_directory(dir_ + "/pathdir");
  Put("alist/ASTARNER.TXT", "031 from the A list\r\n");
  Put("tarndir/ASTARNER.TXT", "031 from TARN\r\n");
  Put("pathdir/ASTARNER.TXT", "031 from PATH\r\n");
  Put("t.asm", ".8 NOPE\r\n");
  // Copied into a string at once, since the setenv below may invalidate the pointer that getenv
  // returned.
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", "PATHDIR", 1);

  // Each copy of the message file words error 31 differently, so the marker under .8 NOPE tells
  // which copy was read. Without errors the result is an empty string, which fails the comparison
  // instead of indexing an empty list.
  auto shown = [&](const std::string& options) {
    AsmRun run = Run("T/R/V" + options);
    auto errors = ShownErrors(run.console);
    return errors.empty() ? std::string() : errors[0].marker;
  };
  EXPECT_EQ(shown("/AALIST"), "       ^ from the A list");
  // The first directory does not exist and must be passed over. PATH still leads to its own copy,
  // so this also shows that TARN goes before PATH.
  setenv("TARN", "NOWHERE;TARNDIR", 1);
  EXPECT_EQ(shown(""), "       ^ from TARN");
  // An empty TARN counts like an unset one, and the search falls back to PATH.
  setenv("TARN", "", 1);
  EXPECT_EQ(shown(""), "       ^ from PATH");
  setenv("PATH", "NOWHERE", 1);
  EXPECT_EQ(shown(""), "       ^ undefined symbol, or symbol used before its definition");
  // The /A directory still holds its copy, so this one wins only because the current directory is
  // searched first.
  Put("ASTARNER.TXT", "031 from here\r\n");
  EXPECT_EQ(shown("/AALIST"), "       ^ from here");
  // Later tests in this process would inherit the changed PATH. The checks above are EXPECTs, so a
  // mismatch does not skip this line.
  setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace

// Error display: marker lines, the message file, the error file, the
// annotated source that replaces the user's file, and the error keys.
#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

struct MarkerCase {
  const char* line;
  const char* marker;
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
  *os << c.line;
}

class MarkerTest : public AsmTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, CaretStandsUnderTheFault) {
  AsmRun run = Assemble({GetParam().line});
  auto errors = ShownErrors(run.console);
  ASSERT_EQ(errors.size(), 1u) << run.console;
  EXPECT_EQ(errors[0].line, GetParam().line);
  EXPECT_EQ(errors[0].marker, GetParam().marker);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerTest,
    ::testing::Values(
        MarkerCase{".8 1 2", "     ^ end of statement expected"},
        // Tabs stay tabs so that the caret lines up under any tab stops.
        MarkerCase{"\t.8\t1 2", "\t  \t  ^ end of statement expected"},
        // At a comment after blanks the caret marks the end of the text.
        MarkerCase{"X$    ; comment", " ^ \"$\" name must be followed by \":\" or \"=\""},
        MarkerCase{"X$", "  ^ \"$\" name must be followed by \":\" or \"=\""},
        MarkerCase{".ERROR stop here",
                   "                ^ error signalled by the source or the "
                   "processor description"},
        MarkerCase{".FILL.8 -1,1", "          ^ value does not fit its field"},
        MarkerCase{"L: .LOC 3", "         ^ no label allowed in front of this pseudo-instruction"}),
    RowNames());

// The loader reads columns 1-3 as the number (a hex digit counts its
// value), skips column 4, and ignores lines of 4 characters or fewer.
TEST_F(AsmTest, MessageFileLoaderReadsNumbersAndTexts) {
  Put("ASTARNER.TXT",
      "046 first text\r\n"
      "046 second text for the same number\r\n"
      "0A1\r\n"
      "0A1 hex digit in the tens\r\n"
      "031xcolumn four is not read\n"
      "abc\r\n");
  struct {
    const char* line;
    const char* marker;
  } cases[] = {
      {".8 1 2", "     ^ first text"},
      {".8 NOPE", "       ^ column four is not read"},
      {".NOSUCH", "       ^ 13"},  // no entry: the number itself
  };
  for (const auto& c : cases) {
    AsmRun run = Assemble({c.line}, "/R/V");
    auto errors = ShownErrors(run.console);
    ASSERT_EQ(errors.size(), 1u) << c.line << run.console;
    EXPECT_EQ(errors[0].marker, c.marker);
  }
  Put("t.asm", ".8 1\r\nNOP\r\n");
  AsmRun run = Run("T/R/V");
  EXPECT_EQ(run.code, 4);
  EXPECT_NE(run.console.find("Fatal: 106, last filename: T.ASM\n"), std::string::npos)
      << run.console;
  // 0A6 is 0*100 + 10*10 + 6; the number is kept modulo 256, so 301 is 45.
  Put("ASTARNER.TXT", "0A6\r\n0A6 hex digit in the tens\r\n301 wraps to 45\r\n");
  run = Run("T/R/V");
  EXPECT_EQ(run.code, 4);
  EXPECT_NE(run.console.find("Fatal: hex digit in the tens, last filename: T.ASM\n"),
            std::string::npos)
      << run.console;
  run = Assemble({".81"}, "/R/V");
  auto errors = ShownErrors(run.console);
  ASSERT_EQ(errors.size(), 1u) << run.console;
  EXPECT_EQ(errors[0].marker, "  ^ wraps to 45");
}

TEST_F(AsmTest, MessageTableLongerThan2048BytesIsFatal) {
  std::string big;
  for (int i = 0; i < 40; ++i) big += "031 " + std::string(60, 'x') + "\r\n";
  Put("ASTARNER.TXT", big);
  Put("t.asm", ".8 NOPE\r\n");
  AsmRun run = Run("T/V");
  EXPECT_EQ(run.code, 4);
  EXPECT_NE(run.console.find("Fatal: 103, last filename: "), std::string::npos) << run.console;
  EXPECT_EQ(Get("t.asm"), ".8 NOPE\r\n");
}

// The annotated copy replaces the source: marker lines appear under the
// faulty lines, and vanish once the faults are corrected.
TEST_F(AsmTest, AnnotatedSourceGainsAndLosesMarkerLines) {
  for (const char* end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end == std::string("\n") ? "LF" : "CR LF");
    Put("prog.asm", Lines({"\t.8 1", "\t.8 NOPE ; bad", "\t.8 2"}, end));
    AsmRun run = Run("PROG");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(Get("prog.asm"),
              Lines({"\t.8 1", "\t.8 NOPE ; bad",
                     "\t      ^ undefined symbol, or symbol used before its definition", "\t.8 2"},
                    end));
    EXPECT_EQ(Files(), std::vector<std::string>{"prog.asm"});

    // Corrected (the marker line still there): the marker goes.
    std::string corrected = Get("prog.asm");
    corrected.replace(corrected.find("NOPE"), 4, "3   ");
    Put("prog.asm", corrected);
    run = Run("PROG");
    EXPECT_EQ(run.code, 0) << run.console;
    EXPECT_EQ(Get("prog.asm"), Lines({"\t.8 1", "\t.8 3    ; bad", "\t.8 2"}, end));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prog.asm", "prog.muf"}));
    std::filesystem::remove(dir_ + "/prog.muf");
  }
}

TEST_F(AsmTest, ErrorFileHoldsErrorsInsertsAndEnd) {
  Put("inc.asm", Lines({".8 1 1"}));
  Put("t.asm", Lines({".8 1", ".8 NOPE", ".INS INC,READONLY", ".END", ".8 1 1"}));
  AsmRun run = Run("T ERRS/E/R/V");
  EXPECT_EQ(run.code, 1);
  const std::string m31 = "       ^ undefined symbol, or symbol used before its definition";
  const std::string m46 = "     ^ end of statement expected";
  EXPECT_EQ(Get("errs.err"),
            Lines({".8 NOPE", m31, ".INS INC,READONLY", ".8 1 1", m46, "", ".END"}));
}

TEST_F(AsmTest, AsmCopyHoldsTheAssembledLines) {
  Put("inc.asm", Lines({"  .8 2  ; two", ".IF 0", ".8 9", ".ENDIF"}));
  Put("t.asm", Lines({".8 1", ".INS INC", ".LIST 0", ".8 3", ".ENDLIST", ".END"}));
  AsmRun run = Run("T/C/R/V");
  EXPECT_EQ(run.code, 0);
  // Not listed, not processed and .INS lines are left out; the inserted
  // lines take the place of the .INS line.
  EXPECT_EQ(Get("t.asc"), Lines({".8 1", "  .8 2  ; two", ".END"}));
}

// Compressed, the copy loses empty and comment-only lines, leading blanks
// and comments; runs of blanks shrink to one outside lines with strings.
// With ERROR the marker lines follow the lines they mark.
TEST_F(AsmTest, AsmCopyCanBeCompressed) {
  Put("t.asm", Lines({"\t.LAYOUTMACRO COMPRESS,ERROR", "   .8   1 ,  2   ; comment", "",
                      "  ; only a comment", "  .ASCII \"a  b\"   ; c", "\t.8\t3", ".8 NOPE"}));
  AsmRun run = Run("T/C/R/V");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Get("t.asc"),
            Lines({".8 1 , 2", ".ASCII \"a  b\"", ".8 3", ".8 NOPE",
                   "       ^ undefined symbol, or symbol used before its definition"}));
}

TEST_F(AsmTest, ErrorKeysStopOrStopWaiting) {
  const std::vector<std::string> lines = {".8 NOPE", ".8 NOPE", ".8 NOPE"};
  const std::string prompt = "Enter S(top), D(on't wait any more), or any other key to continue";
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t p = 0; (p = text.find(prompt, p)) != std::string::npos; ++p) ++n;
    return n;
  };
  Put("t.asm", Lines(lines));
  AsmRun run = Run("T/V/W/R", "xD");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(count(run.console), 2u) << run.console;

  run = Run("T/V/W", "s");
  EXPECT_EQ(run.code, 4);
  EXPECT_EQ(count(run.console), 1u);
  EXPECT_NE(run.console.find("Fatal: assembly stopped by the user"), std::string::npos);
  EXPECT_EQ(Get("t.asm"), Lines(lines));
  EXPECT_EQ(Files(), std::vector<std::string>{"t.asm"});

  // Without /W, a waiting W starts the prompts.
  run = Run("T/V/R", "wx");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(count(run.console), 2u) << run.console;
}

// S stops the run; the source stays as it was even though an error had
// been written into the annotated copy. Two keys go to the progress marks
// of pass 1, S is read after the first error of pass 2.
TEST_F(AsmTest, KeySDuringAssemblyStopsAndKeepsTheSource) {
  std::vector<std::string> lines = {".8 NOPE"};
  for (int i = 0; i < 250; ++i) lines.push_back(".8 1");
  const std::string source = Lines(lines);
  Put("t.asm", source);
  AsmRun run = Run("T", "abS");
  EXPECT_EQ(run.code, 4);
  EXPECT_NE(run.console.find("Fatal: assembly stopped by the user, last filename: "),
            std::string::npos)
      << run.console;
  EXPECT_EQ(Get("t.asm"), source);
  EXPECT_EQ(Files(), std::vector<std::string>{"t.asm"});
}

}  // namespace

namespace {

// The replacement keeps what the user's file was: its permissions, and a
// symbolic link stays a link whose target gets the new text.
TEST_F(AsmTest, ReplacementKeepsModeAndLinks) {
  const std::string annotated =
      Lines({".8 NOPE", "       ^ undefined symbol, or symbol used before its definition"});
  Put("prog.asm", ".8 NOPE\r\n");
  std::filesystem::permissions(dir_ + "/prog.asm", std::filesystem::perms(0640));
  EXPECT_EQ(Run("PROG/V").code, 1);
  EXPECT_EQ(Get("prog.asm"), annotated);
  EXPECT_EQ(std::filesystem::status(dir_ + "/prog.asm").permissions(),
            std::filesystem::perms(0640));

  std::filesystem::create_directory(dir_ + "/real");
  Put("real/target.asm", ".8 NOPE\r\n");
  std::filesystem::create_symlink("real/target.asm", dir_ + "/link.asm");
  EXPECT_EQ(Run("LINK/V").code, 1);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/link.asm"));
  EXPECT_EQ(Get("real/target.asm"), annotated);
}

}  // namespace

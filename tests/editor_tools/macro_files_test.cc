/*
 * Checks how a keyboard macro gets to and from disk: a typed name is completed, the bytes are
 * written, and they are read back under a size limit. The disk tests share a scratch-directory
 * fixture, while the name and /X option tests work on strings alone.
 */
#include "editor/macro_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace {

class MacroFiles : public ScratchDirTest {};

TEST_F(MacroFiles, WrittenAndReadBackGivesTheSameBytes) {
  std::string macro;
  // 7 is odd, so each run of 256 steps yields every byte value once, zero, CR and LF included; a
  // text-mode translation would show up.
  for (int i = 0; i < 1024; ++i) macro += static_cast<char>(i * 7);
  ASSERT_EQ(WriteMacroFile(MacroFileName("M"), macro), MacroFileResult::Done);
  EXPECT_EQ(Files(), std::vector<std::string>{"m.edm"});
  EXPECT_EQ(Get("m.edm"), macro);
  // Old content must be replaced, not appended to.
  std::string back = "old";
  ASSERT_EQ(ReadMacroFile("m.EDM", 1024, back), MacroFileResult::Done);
  EXPECT_EQ(back, macro);
}

TEST_F(MacroFiles, ReadingRefusesWhatDoesNotFit) {
  struct Case {
    std::size_t size;
    MacroFileResult result;
    std::size_t length;
  };
  // The limit is inclusive: 1024 bytes fit, and one more empties the result.
  const Case cases[] = {{1024, MacroFileResult::Done, 1024},
                        {1025, MacroFileResult::Overflow, 0},
                        {0, MacroFileResult::Done, 0}};
  for (const Case& c : cases) {
    Put("big.edm", std::string(c.size, 'q'));
    std::string bytes = "old";
    EXPECT_EQ(ReadMacroFile("BIG.EDM", 1024, bytes), c.result) << c.size;
    EXPECT_EQ(bytes.size(), c.length);
  }
  std::string bytes;
  EXPECT_EQ(ReadMacroFile("NONE.EDM", 1024, bytes), MacroFileResult::CannotOpen);
  EXPECT_EQ(WriteMacroFile("NODIR\\M.EDM", "x"), MacroFileResult::CreateError);
  // The failed write left nothing behind.
  EXPECT_EQ(Files(), std::vector<std::string>{"big.edm"});
}

TEST(MacroFileNames, ExtensionGoesToTheLastComponentOnly) {
  EXPECT_EQ(MacroFileName("M"), "M.EDM");
  EXPECT_EQ(MacroFileName("M.X"), "M.X");
  EXPECT_EQ(MacroFileName("M."), "M.");
  EXPECT_EQ(MacroFileName("C:\\DIR.X\\M"), "C:\\DIR.X\\M.EDM");
}

TEST(EscOption, IsTakenOutOfTheArguments) {
  struct Case {
    const char* arguments;
    bool found;
    const char* esc;
    const char* rest;
  };
  // "/X" is deleted and each character typed after it becomes a blank: "^QE" leaves three, plus
  // the separator. A caret that forms no control character stays literal, as in "^1^".
  const Case cases[] = {
      {"/X^QE TEST.ASM ", true,
       "\x11"
       "E",
       "    TEST.ASM "},
      {"TEST /XAB^[^_ ", true, "AB\x1B\x1F", "TEST        "},
      {"/X^1^ ", true, "^1^", "    "},
      {"/X TEST ", true, "", " TEST "},
      {"TEST /B ", false, "", "TEST /B "},
  };
  for (const Case& c : cases) {
    std::string arguments = c.arguments;
    std::string esc;
    EXPECT_EQ(TakeEscOption(arguments, esc), c.found) << c.arguments;
    EXPECT_EQ(esc, c.esc) << c.arguments;
    EXPECT_EQ(arguments, c.rest) << c.arguments;
  }
}

}  // namespace

/*
 * Checks how a menu entry or a typed command line is split into a program path and an argument
 * tail, without running anything. Each test puts COMSPEC, the work file and the entry in place,
 * calls BuildCommand or BuildTypedCommand, and compares what that leaves in menu_. COMSPEC decides
 * which processor gets a line that is not run directly, so it is set or removed before anything is
 * built.
 */
#include "menu/command_build.h"

#include "tests/menu/menu_fixture.h"

namespace {

class CommandBuildTest : public MenuTest {};

// An entry runs directly when .EXE or .COM stands in capitals with no blank or tab before it. The
// earlier of the two ends the path, so "A.EXE.COM B" gives A.EXE and the tail ".COM B". Other
// lines go whole to the processor behind "/C ". A marker counts only in capitals and with its
// closing bracket.
TEST_F(CommandBuildTest, EntriesBecomeDirectOrProcessorCommands) {
  struct Case {
    std::string entry;
    bool direct;
    std::string program;  // empty: the command processor
    std::string tail;
    bool clear, press;
  };
  // The lengths lie around the limit of 75: a80 loses its last five letters, and b74 leaves room
  // for just the T of TEST.ASM. Neither "/C " nor the blank in front of P.EXE's argument counts
  // towards it.
  const std::string a75(75, 'a'), a80 = a75 + "aaaaa", b74(74, 'b');
  const Case cases[] = {
      {"C:\\BIN\\ED.EXE <W> <P>", true, "C:\\BIN\\ED.EXE", " TEST.ASM ", false, true},
      {"MAKE <W>", false, "", "/C MAKE TEST.ASM", false, false},
      {"ED TEST.EXE", false, "", "/C ED TEST.EXE", false, false},
      {"ed.exe <W>", false, "", "/C ed.exe TEST.ASM", false, false},
      {"\tED.COM x", false, "", "/C \tED.COM x", false, false},
      {"<C>TOOL.COM<W>.EXE<P>", true, "TOOL.COM", "TEST.ASM.EXE", true, true},
      {"A.EXE.COM B", true, "A.EXE", ".COM B", false, false},
      {"<w> <c> <Q> <W", false, "", "/C <w> <c> <Q> <W", false, false},
      {"X.EX", false, "", "/C X.EX", false, false},
      {"", false, "", "/C ", false, false},
      {a80, false, "", std::string("/C ") + a75, false, false},
      {std::string("P.EXE ") + a80, true, "P.EXE", std::string(" ") + a75, false, false},
      {b74 + "<W>", false, "", std::string("/C ") + b74 + "T", false, false},
  };
  SetEnv("COMSPEC", "C:\\COMMAND.COM");
  menu_.WorkFile = "TEST.ASM";
  for (const Case& c : cases) {
    menu_.ProgramLines[5] = c.entry;
    // Reset for each case, so that a flag switched on by an earlier entry can't pass for this
    // one's.
    menu_.ClearBefore = menu_.PressAfter = false;
    BuildCommand(menu_, 5);
    EXPECT_EQ(menu_.DirectExec, c.direct) << c.entry;
    EXPECT_EQ(menu_.ProgramPath, c.direct ? c.program : "C:\\COMMAND.COM") << c.entry;
    EXPECT_EQ(menu_.CommandTail, c.tail) << c.entry;
    EXPECT_EQ(menu_.ClearBefore, c.clear) << c.entry;
    EXPECT_EQ(menu_.PressAfter, c.press) << c.entry;
  }
}

TEST_F(CommandBuildTest, WithoutComspecTheShellRunsTheLine) {
  UnsetEnv("COMSPEC");
  menu_.WorkFile = "T.ASM";
  menu_.ProgramLines[0] = "astarn <W> <P>";
  BuildCommand(menu_, 0);
  EXPECT_FALSE(menu_.DirectExec);
  EXPECT_EQ(menu_.ProgramPath + menu_.CommandTail, "/bin/sh -c astarn T.ASM ");
  // A typed line keeps <W> as it is, while the stored entry above had it replaced by the work
  // file.
  BuildTypedCommand(menu_, "ls <W> X.EXE");
  EXPECT_EQ(menu_.ProgramPath + menu_.CommandTail, "/bin/sh -c ls <W> X.EXE");
}

TEST_F(CommandBuildTest, TheWorkFileReachesTheShellAsOneName) {
  // Through /bin/sh the work file is quoted wherever the shell would take it
  // apart; under COMSPEC, and for a program run directly, it stays as typed.
  struct Case {
    bool comspec;
    std::string entry, workFile, command;  // command: ProgramPath + CommandTail
  };
  // These 70 letters and the blank leave 4 of the 75 characters, so "x y;z w" shrinks to "x y;".
  // The quotes come on top.
  const std::string b70(70, 'b');
  const Case cases[] = {
      {false, "echo [<W>]", "a;touch PWNED.asm", "/bin/sh -c echo ['a;touch PWNED.asm']"},
      {false, "ed <W> $(<W>)", "it's", "/bin/sh -c ed 'it'\\''s' $('it'\\''s')"},
      {false, "astarn <W>/L", "C:\\SRC\\T.ASM", "/bin/sh -c astarn 'C:\\SRC\\T.ASM'/L"},
      {false, "ed <W> `x` <P>", "T.ASM", "/bin/sh -c ed T.ASM `x` "},
      {false, "ed <W>.", "", "/bin/sh -c ed ."},
      // Cut at 75 characters, then quoted: the name stays one word.
      {false, b70 + " <W>", "x y;z w", "/bin/sh -c " + b70 + " 'x y;'"},
      {false, "D:\\ED.EXE <W>", "a;b c", "D:\\ED.EXE a;b c"},
      {true, "echo [<W>]", "a;b", "C:\\COMMAND.COM/C echo [a;b]"},
  };
  for (const Case& c : cases) {
    if (c.comspec) {
      SetEnv("COMSPEC", "C:\\COMMAND.COM");
    } else {
      UnsetEnv("COMSPEC");
    }
    menu_.WorkFile = c.workFile;
    menu_.ProgramLines[3] = c.entry;
    BuildCommand(menu_, 3);
    EXPECT_EQ(menu_.ProgramPath + menu_.CommandTail, c.command) << c.entry;
  }
}

}  // namespace

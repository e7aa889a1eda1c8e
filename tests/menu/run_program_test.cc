/*
 * Runs real programs from menu entries and typed lines, then checks the text shown, the keys used
 * and the files the programs wrote. SetUp writes small shell scripts that fail, die by a signal or
 * record their arguments. RunProgramLine shows the command, runs it, reports a failure, waits for
 * a key where one is due and reads the drive and directory again.
 */
#include "menu/run_program.h"

#include <sys/stat.h>

#include <csignal>

#include "menu/menu_io.h"
#include "tests/menu/menu_fixture.h"

namespace {

class RunProgramTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Script("fails", "exit 3");
    Script("killed", "kill -9 $$");
    Script("segv", "kill -SEGV $$");
    // Put without the chmod that Script does, so starting it is refused.
    Put("plain.exe", "not a program");
    // Writes a bar after each argument, which shows where one ends and the next begins.
    Script("args", "printf '%s|' \"$@\" > args.out");
  }
  void Script(const std::string& name, const std::string& text) {
    chmod(Put(name, "#!/bin/sh\n" + text + "\n").c_str(), 0755);
  }
};

// Entries such as D:\KILLED.EXE reach the script killed, which has no extension. An exit status of
// 3 alone is not reported, and a failure together with <P> still asks for one key only.
TEST_F(RunProgramTest, FailuresShowWhyAndTheMenuGoesOn) {
  struct Case {
    std::string entry;
    std::string shown;  // after the echoed command
  };
  const Case cases[] = {
      {"D:\\NONE.EXE <P>", "\nFile not found\nPress a key..."},
      {"D:\\PLAIN.EXE", "\nAccess denied\nPress a key..."},
      {"D:\\KILLED.EXE", "\nProgram ended by signal 9 (Killed)\nPress a key..."},
      {"./segv <P>", "\nProgram ended by signal 11 (Segmentation fault)\nPress a key..."},
      {"no-such-program-anywhere", "\nFile not found\nPress a key..."},
      {"./plain.exe", "\nAccess denied\nPress a key..."},
      {"D:\\FAILS.EXE", ""},
      {"./fails <P>", "Press a key..."},
  };
  for (const Case& c : cases) {
    Keys("k");
    menu_.ProgramLines[2] = c.entry;
    RunProgramLine(menu_, 2);
    std::string shown = Shown();
    // The search starts at 1 because the echo itself begins with a line end; the next one closes
    // the command.
    std::size_t echo = shown.find('\n', 1);
    ASSERT_NE(echo, std::string::npos) << shown;
    EXPECT_EQ(shown.substr(echo + 1), c.shown) << c.entry;
    EXPECT_FALSE(menu_.PressAfter);
    // The single key must be read exactly when a prompt was shown.
    EXPECT_EQ(AllKeysUsed(), !c.shown.empty()) << c.entry;
  }
}

TEST_F(RunProgramTest, TheCommandIsShownAndRun) {
  menu_.WorkFile = "TEST.ASM";
  menu_.ProgramLines[0] = "<C>D:\\ARGS.EXE  <W> x <P>";
  Keys("k");
  RunProgramLine(menu_, 0);
  // With <C> the clear screen sequence takes the place of the leading line end. The double blank
  // is shown as typed but yields no empty argument.
  EXPECT_EQ(Shown(), "\x1b[2J\x1b[HD:\\ARGS.EXE  TEST.ASM x \nPress a key...");
  EXPECT_EQ(Get("args.out"), "TEST.ASM|x|");
  EXPECT_FALSE(menu_.ClearBefore);

  // The args script now plays the command processor: it gets /C and the rest of the line as just
  // two arguments.
  SetEnv("COMSPEC", dir_ + "/args");
  menu_.ProgramLines[4] = "cc <W>";
  RunProgramLine(menu_, 4);
  EXPECT_EQ(Shown(), "\n" + dir_ + "/args/C cc TEST.ASM\n");
  EXPECT_EQ(Get("args.out"), "/C|cc TEST.ASM|");
}

TEST_F(RunProgramTest, TheWorkFileIsOneArgumentAndTheCommandShownAsItIs) {
  // A work file with a ";" is no second command; control codes in the entry
  // are spelt out in the command shown.
  menu_.WorkFile = "a;touch PWNED.asm";
  // The redirection takes only out.txt, so the escape sequence after it is still an argument of
  // echo and reaches the file unchanged.
  menu_.ProgramLines[1] = "echo [<W>] > out.txt \x1b[2K";
  RunProgramLine(menu_, 1);
  EXPECT_EQ(Get("out.txt"), "[a;touch PWNED.asm] \x1b[2K\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/PWNED.asm"));
  EXPECT_EQ(Shown(), "\n/bin/sh -c echo ['a;touch PWNED.asm'] > out.txt ^[[2K\n");
}

TEST_F(RunProgramTest, ATerminationSignalIsPassedOnAndEndsTheMenuAfterTheProgram) {
  // The program sends SIGTERM to the menu and says when it hears it; it
  // gives up after about five seconds. No key is waited for after it.
  Script("hears",
         "trap 'echo told > told.txt; exit 0' TERM\nkill -TERM $PPID\ni=0\n"
         "while [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done");
  // Run directly, so that $PPID in the script is the menu's own process. The script sets its trap
  // before it sends the signal, or the one passed back could end it before told.txt is written.
  menu_.ProgramLines[1] = "D:\\HEARS.EXE <P>";
  Keys("k");
  try {
    RunProgramLine(menu_, 1);
    ADD_FAILURE() << "the menu goes on";
  } catch (const MenuTerminated& stop) {
    EXPECT_EQ(stop.signal, SIGTERM);
  }
  EXPECT_EQ(Get("told.txt"), "told\n");
  EXPECT_FALSE(AllKeysUsed());
  std::string shown = Shown();
  EXPECT_EQ(shown.find("Press a key..."), std::string::npos) << shown;
}

// A typed line clears the screen and waits for a key without any <C> or <P>.
TEST_F(RunProgramTest, TypedCommandLines) {
  Keys("echo done > typed.out\nk");
  RunCommandLine(menu_);
  EXPECT_EQ(Shown(),
            "Command line: echo done > typed.out\n\x1b[2J\x1b[H/bin/sh -c echo done > "
            "typed.out\nPress a key...");
  EXPECT_EQ(Get("typed.out"), "done\n");
  // An empty line runs nothing (no interactive shell waits for input).
  Keys("\nk");
  RunCommandLine(menu_);
  EXPECT_EQ(Shown(), "Command line: \n\x1b[2J\x1b[H/bin/sh -c \nPress a key...");
}

TEST_F(RunProgramTest, TheChildsDirectoryChangeIsReadBack) {
  Put("sub/x", "");
  menu_.ProgramLines[1] = "true";
  // A child can't move its parent's current directory on Linux, so the test makes the change
  // itself before the run.
  std::filesystem::current_path(dir_ + "/sub");
  RunProgramLine(menu_, 1);
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\sub");
}

}  // namespace

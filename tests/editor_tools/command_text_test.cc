/*
 * Checks how a command line is made from a typed command and the file name, and how it is shown
 * before it runs. COMSPEC decides the form: when set, its program gets the command after /C; when
 * unset, /bin/sh -c does, and file names are quoted where the shell needs it.
 */
#include "editor/command_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

TEST(CommandLines, FileNameIsPutInForPercentOneAndTwo) {
  struct Case {
    const char* command;
    const char* fileName;
    bool shell;
    const char* expanded;
  };
  // With 130 bytes before the %1, the result is cut to 127 and the file name is lost.
  const std::string longCommand(130, 'x');
  // Inserted names are not expanded again: A%2.ASM keeps its %2. In "%%1" the first percent sign
  // stays and the rest is replaced.
  const Case cases[] = {
      {"ASM %1", "TEST.ASM", false, "ASM TEST.ASM"},
      {"ASM %2", "TEST.ASM", false, "ASM TEST"},
      {"%2.LST %1 %3 %%1 %", "README", false, "README.LST README %3 %README %"},
      {"LINK %2", "C:\\MY.DIR\\PROG.ASM", false, "LINK C:\\MY.DIR\\PROG"},
      {"astarn %1", "C:\\SRC\\TEST.ASM", true, "astarn 'C:\\SRC\\TEST.ASM'"},
      {"astarn %1 && lodgen %2", "TEST.ASM", true, "astarn TEST.ASM && lodgen TEST"},
      {"cat %1", "IT'S A.TXT", true, "cat 'IT'\\''S A.TXT'"},
      {"X %1", "A%2.ASM", false, "X A%2.ASM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandCommandLine(c.command, c.fileName, c.shell), c.expanded) << c.command;
  }
  EXPECT_EQ(ExpandCommandLine(longCommand + "%1", "F", false), longCommand.substr(0, 127));
}

TEST(CommandLines, EchoNamesTheProcessorAndItsParameters) {
  const char* saved = getenv("COMSPEC");
  // Copied before setenv, which may invalidate the pointer from getenv.
  std::string savedValue = saved ? saved : "";
  setenv("COMSPEC", "C:\\COMMAND.COM", 1);
  EXPECT_FALSE(CommandsGoToShell());
  EXPECT_EQ(CommandEcho("ASM TEST.ASM"), "C:\\COMMAND.COM/C ASM TEST.ASM");
  EXPECT_EQ(CommandEcho(""), "C:\\COMMAND.COM");
  unsetenv("COMSPEC");
  EXPECT_TRUE(CommandsGoToShell());
  EXPECT_EQ(CommandEcho("astarn TEST.ASM"), "/bin/sh -c astarn TEST.ASM");
  if (saved) setenv("COMSPEC", savedValue.c_str(), 1);
}

}  // namespace

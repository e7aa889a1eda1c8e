/*
 * Runs commands and programs as child processes and checks the plain exit code that comes back, or
 * -1 with an error text when nothing could be started. Shell scripts in the fixture's directory
 * play the programs and are named by DOS paths on drive D:.
 */
#include "common/process.h"

#include <sys/stat.h>

#include "tests/common/host_fixture.h"

namespace {

class ProcessTest : public HostTest {};

TEST_F(ProcessTest, CommandsRunThroughTheCommandProcessor) {
  UnsetEnv("COMSPEC");
  std::string error;
  EXPECT_EQ(RunCommand("exit 7", error), 7);
  EXPECT_EQ(CommandProcessorName(), "/bin/sh");

  // COMSPEC gets /C and the command.
  std::string script =
      Put("Shell", "#!/bin/sh\n[ \"$1\" = /C ] && [ \"$2\" = 'a b' ] && exit 5\nexit 1\n");
  // Without the execute permission the script could not be started.
  chmod(script.c_str(), 0755);
  SetEnv("COMSPEC", "D:\\SHELL");
  EXPECT_EQ(RunCommand("a b", error), 5) << error;
  EXPECT_EQ(CommandProcessorName(), "D:\\SHELL");
  SetEnv("COMSPEC", "D:\\MISSING.COM");
  EXPECT_EQ(RunCommand("x", error), -1);
  EXPECT_FALSE(error.empty());
}

TEST_F(ProcessTest, ProgramsByDosName) {
  std::string script =
      Put("bin/tool", "#!/bin/sh\n[ \"$#\" = 2 ] && [ \"$2\" = B ] && exit 9\nexit 1\n");
  chmod(script.c_str(), 0755);
  std::string error;
  // The script gives 9 for exactly two arguments ending in B, so blanks and tabs must both
  // separate.
  EXPECT_EQ(RunProgram("D:\\BIN\\TOOL.EXE", "  A\tB ", error), 9) << error;
  EXPECT_EQ(RunProgram("D:\\BIN\\TOOL", "A B", error), 9) << error;
  EXPECT_EQ(RunProgram("D:\\BIN\\TOOL.COM", "A", error), 1) << error;
  EXPECT_EQ(RunProgram("D:\\BIN\\NONE.EXE", "", error), -1);
  EXPECT_EQ(error.find("No such file or directory") != std::string::npos, true) << error;
  EXPECT_EQ(RunProgram("TRUE.EXE", "", error), 0) << error;  // found on the PATH
}

}  // namespace

/*
 * Starts real child processes and checks how their end is reported, with small shell scripts
 * standing where DOS programs would be. A script is put into the fixture's directory, made
 * executable, and then named by a DOS path on drive D:, which is matched without regard to case.
 * The plain calls return an exit code or -1 with an error text, while the calls that return a
 * ProgramEnd keep a failed start, an exit and a signal apart. COMSPEC chooses the command
 * processor, so tests that run commands set or unset it first.
 */
#include "common/process.h"

#include <sys/stat.h>

#include <cerrno>
#include <csignal>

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
  chmod(script.c_str(), 0755);
  // The script exits with 5 only if "a b" arrives unsplit as the one argument after /C.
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
  // Exit code 9 needs exactly two arguments, the second being B, so the tab has to separate and
  // the outer blanks have to vanish. Names with .EXE, with .COM and without extension all reach
  // the file "tool".
  EXPECT_EQ(RunProgram("D:\\BIN\\TOOL.EXE", "  A\tB ", error), 9) << error;
  EXPECT_EQ(RunProgram("D:\\BIN\\TOOL", "A B", error), 9) << error;
  EXPECT_EQ(RunProgram("D:\\BIN\\TOOL.COM", "A", error), 1) << error;
  EXPECT_EQ(RunProgram("D:\\BIN\\NONE.EXE", "", error), -1);
  EXPECT_EQ(error.find("No such file or directory") != std::string::npos, true) << error;
  EXPECT_EQ(RunProgram("TRUE.EXE", "", error), 0) << error;  // found on the PATH
}

TEST_F(ProcessTest, HowAProgramEnded) {
  UnsetEnv("COMSPEC");
  Put("plain.txt", "not a program\n");
  for (const auto& [name, text] : {std::pair{"three", "exit 3"}, {"killed", "kill -9 $$"}}) {
    chmod(Put(name, std::string("#!/bin/sh\n") + text + "\n").c_str(), 0755);
  }
  // A signal leaves exitCode at -1, and a normal exit leaves signal at 0. startErrno tells a
  // missing file (ENOENT) from one that may not be executed (EACCES).
  struct Case {
    std::string dosName, parameters;
    bool started;
    int startErrno, exitCode, signal;
  };
  const Case cases[] = {
      {"D:\\NONE.EXE", "", false, ENOENT, -1, 0},
      {"D:\\PLAIN.TXT", "", false, EACCES, -1, 0},
      {"D:\\THREE.EXE", " A B", true, 0, 3, 0},
      {"D:\\KILLED", "", true, 0, -1, 9},
  };
  for (const Case& c : cases) {
    ProgramEnd end = RunProgramEnd(c.dosName, c.parameters);
    EXPECT_EQ(end.started, c.started) << c.dosName << c.parameters;
    EXPECT_EQ(end.startErrno, c.startErrno) << c.dosName;
    EXPECT_EQ(end.exitCode, c.exitCode) << c.parameters;
    EXPECT_EQ(end.signal, c.signal) << c.parameters;
    EXPECT_EQ(end.error.empty(), c.started) << end.error;
  }
  ProgramEnd killed = RunCommandEnd("kill -TERM $$");
  EXPECT_EQ(killed.signal, SIGTERM);
  std::string error;
  // As a plain number, death by a signal follows the shell's custom of 128 plus the signal: 128 +
  // 15 = 143 for SIGTERM.
  EXPECT_EQ(RunCommand("kill -TERM $$", error), 128 + SIGTERM);
}

TEST_F(ProcessTest, InterruptsWhileAChildRunsAreForTheChild) {
  UnsetEnv("COMSPEC");
  // $PPID is this test process, which would die here if the wait did not hold off both signals.
  ProgramEnd end = RunCommandEnd("kill -INT $PPID; kill -QUIT $PPID; exit 4");
  EXPECT_EQ(end.exitCode, 4);
  // The child itself still hears them.
  EXPECT_EQ(RunCommandEnd("kill -INT $$").signal, SIGINT);
}

TEST_F(ProcessTest, TerminationIsPassedOnToTheProgram) {
  // The program sends the signal to its parent and says when it hears it;
  // it gives up after about five seconds.
  UnsetEnv("COMSPEC");
  for (int signal : {SIGTERM, SIGHUP}) {
    std::string name = signal == SIGTERM ? "TERM" : "HUP";
    std::string told = dir_ + "/told-" + name;
    // Exit code 6 shows that the trap ran; 9 means the signal was not passed on in time.
    ProgramEnd end = RunCommandEnd("trap 'echo told > " + told + "; exit 6' " + name + "; kill -" +
                                       name + " $PPID; i=0; while [ $i -lt 100 ]; do sleep 0.05; " +
                                       "i=$((i + 1)); done; exit 9",
                                   ProgramWait::PassOnTermination);
    EXPECT_EQ(end.passedSignal, signal) << name;
    EXPECT_EQ(end.exitCode, 6) << name;
    EXPECT_EQ(Get("told-" + name), "told\n") << name;
    sigset_t mask;
    // A null new set makes this call read the mask without changing it. The signal must not stay
    // blocked after the wait.
    sigprocmask(SIG_SETMASK, nullptr, &mask);
    EXPECT_FALSE(sigismember(&mask, signal)) << name;
  }
  // A program that does not end on it: a second signal ends the wait.
  ProgramEnd end =
      RunCommandEnd("trap '' TERM; kill -TERM $PPID; sleep 0.2; kill -TERM $PPID; exec sleep 1",
                    ProgramWait::PassOnTermination);
  EXPECT_EQ(end.passedSignal, SIGTERM);
  EXPECT_TRUE(end.started);
  // The wait ended before the program did, so no exit code is known. The ignored TERM stays
  // ignored across exec, so sleep does not end on it either.
  EXPECT_EQ(end.exitCode, -1);
}

}  // namespace

// The real program on real files: --help and --version, exit codes, and a
// run killed at random moments never leaves the source lost or half written.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/assembler/asm_fixture.h"

extern char** environ;

namespace {

struct ProgramRun {
  int code = -1;
  std::string out, err;
};

class ProgramTest : public AsmTest {
 protected:
  pid_t Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = ASTARN_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  ProgramRun Execute(const std::vector<std::string>& args) {
    pid_t pid = Start(args);
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Get("out.txt");
    run.err = Get("err.txt");
    std::filesystem::remove(dir_ + "/out.txt");
    std::filesystem::remove(dir_ + "/err.txt");
    return run;
  }
};

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutput) {
  ProgramRun help = Execute({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: astarn SOURCE", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("/L"), std::string::npos);
  EXPECT_EQ(help.err, "");
  ProgramRun version = Execute({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "astarn (TARN toolkit) 4.5\n");
  EXPECT_EQ(Files(), std::vector<std::string>{});
  // Not alone: an ordinary (and here failing) command line.
  ProgramRun both = Execute({"--help", "--version"});
  EXPECT_EQ(both.code, 4);
}

TEST_F(ProgramTest, ExitCodesTellWhatHappened) {
  Put("good.asm", ".8 1\r\n");
  Put("bad.asm", ".8 NOPE\r\n");
  Put("fatal.asm", "NOP\r\n");
  EXPECT_EQ(Execute({"GOOD/R"}).code, 0);
  EXPECT_TRUE(Exists("good.muf"));
  ProgramRun bad = Execute({"bad/r"});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.out.find(".8 NOPE\n       ^ undefined symbol"), std::string::npos) << bad.out;
  EXPECT_EQ(Execute({"FATAL"}).code, 4);
  EXPECT_EQ(Execute({"MISSING"}).code, 4);
  EXPECT_EQ(Execute({}).code, 4);
}

// The source is replaced by one rename after the annotated copy is
// complete, so a run killed at any moment leaves either the old source or
// the complete new one.
TEST_F(ProgramTest, KilledRunsNeverLoseTheSource) {
  std::string source;
  for (int i = 0; i < 60000; ++i) {
    source += std::string("L").append(std::to_string(i)) + ":\t.8 " +
              (i % 5000 == 17 ? "NOPE" : "1,2") + "\r\n";
  }
  Put("prog.asm", source);
  auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Execute({"PROG", "/V"}).code, 1);
  const auto full = std::chrono::steady_clock::now() - started;
  const std::string annotated = Get("prog.asm");
  ASSERT_NE(annotated, source);

  std::mt19937 random(77);
  const auto fullMicros = std::chrono::duration_cast<std::chrono::microseconds>(full).count();
  for (int round = 0; round < 12; ++round) {
    Put("prog.asm", source);
    pid_t pid = Start({"PROG", "/V"});
    std::this_thread::sleep_for(
        std::chrono::microseconds(static_cast<long>(random() % (fullMicros + 1))));
    kill(pid, round % 2 ? SIGKILL : SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string after = Get("prog.asm");
    EXPECT_TRUE(after == source || after == annotated)
        << "round " << round << ": " << after.size() << " bytes";
  }
}

}  // namespace

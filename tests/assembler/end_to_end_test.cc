// The real program on real files: --help and --version, exit codes, and a
// run killed at random moments never leaves the source lost or half written.
#include <signal.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "tests/assembler/program_fixture.h"

namespace {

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

// A run that rewrites an insert file in the middle of pass 2 and the source
// at its end, killed in place of each of its file operations in turn (a
// preloaded library counts them): after every kill each file is whole, old
// or new, and an insert is never older than the source that inserts it. The
// leftovers of the killed runs never trouble the run that finally completes
// among them.
TEST_F(ProgramTest, KilledAtEveryFileOperationEveryFileStaysWhole) {
  // Each file larger than the 64 KB output buffer, so that its copy is
  // written in more than one piece.
  auto numbered = [](const char* prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += std::string(prefix) + std::to_string(i) + ":\t.8 " +
              (i % 1500 == 7 ? "NOPE" : "1,2") + "\r\n";
    }
    return text;
  };
  const std::string source = numbered("M", 3000) + "\t.INS DEFS.INS\r\n" + numbered("N", 2000);
  const std::string insert = numbered("D", 5000);
  ASSERT_GT(insert.size(), 65536u);
  auto restore = [&] {
    Put("prog.asm", source);
    Put("defs.ins", insert);
  };
  restore();
  ASSERT_EQ(Execute({"PROG", "/V"}).code, 1);
  const std::string newSource = Get("prog.asm");
  const std::string newInsert = Get("defs.ins");
  ASSERT_NE(newSource, source);
  ASSERT_NE(newInsert, insert);

  // The sanitizers' runtime does not come first when a library is preloaded.
  const char* asanOptions = getenv("ASAN_OPTIONS");
  const std::vector<std::string> preload = {std::string("LD_PRELOAD=") + KILL_AT_EVENT_PATH,
                                            std::string("ASAN_OPTIONS=") +
                                                (asanOptions ? asanOptions : "") +
                                                ":verify_asan_link_order=0"};
  std::map<std::pair<bool, bool>, int> seen;  // (source new, insert new) -> kills
  bool completed = false;
  for (int at = 1; !completed && at < 1000; ++at) {
    restore();
    std::vector<std::string> environment = preload;
    environment.push_back("TARN_KILL_AT=" + std::to_string(at));
    pid_t pid = Start({"PROG", "/V"}, environment);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string nowSource = Get("prog.asm");
    const std::string nowInsert = Get("defs.ins");
    completed = WIFEXITED(status);
    if (completed) {
      EXPECT_EQ(WEXITSTATUS(status), 1) << "operation " << at << "\n" << Get("out.txt");
      EXPECT_TRUE(nowSource == newSource) << "operation " << at << ": " << nowSource.size();
      EXPECT_TRUE(nowInsert == newInsert) << "operation " << at << ": " << nowInsert.size();
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "operation " << at;
    ASSERT_TRUE(nowSource == source || nowSource == newSource)
        << "operation " << at << ": source of " << nowSource.size() << " bytes";
    ASSERT_TRUE(nowInsert == insert || nowInsert == newInsert)
        << "operation " << at << ": insert file of " << nowInsert.size() << " bytes";
    ++seen[{nowSource == newSource, nowInsert == newInsert}];
  }
  EXPECT_TRUE(completed);
  // Kills before either rewrite, between the two, and after both.
  EXPECT_GT((seen[{false, false}]), 0);
  EXPECT_GT((seen[{false, true}]), 0);
  EXPECT_GT((seen[{true, true}]), 0);
  EXPECT_EQ((seen[{true, false}]), 0);
}

}  // namespace

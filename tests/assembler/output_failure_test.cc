// The real program when its files cannot be written whole (a file-size limit,
// a full disk): the source and insert files stay byte for byte as they were,
// no cut output stays behind, and the exit code and the console say so.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/assembler/asm_fixture.h"

namespace {

struct LimitedRun {
  int code = -1;
  std::string console;
};

// Runs astarn in `dir` with every file it writes limited to `limit` bytes.
// SIGXFSZ is ignored, so a write past the limit fails with "File too large"
// as it would on a full disk, instead of killing the program.
LimitedRun RunAstarn(const std::string& dir, const std::vector<std::string>& args,
                     rlim_t limit = RLIM_INFINITY) {
  std::vector<std::string> words = {ASTARN_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int out[2];
  LimitedRun run;
  if (pipe(out) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit size = {limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    if (chdir(dir.c_str()) == 0) execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  char chunk[4096];
  for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) run.console.append(chunk, got);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// `count` numbered lines of code, one of them with an undefined symbol.
std::string SourceWithError(int count, int errorLine) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += std::string("L").append(std::to_string(i)) + ":\t.8 " +
            (i == errorLine ? "NOPE" : "1,2,3") + "\t; a comment to give the line some length\r\n";
  }
  return text;
}

class OutputFailureTest : public AsmTest {};

TEST_F(OutputFailureTest, FilesCutByALimitAreNeverKeptOrPutInPlace) {
  const std::string small = SourceWithError(300, 150);    // about 16 KB
  const std::string large = SourceWithError(3000, 2000);  // past one 64 KB buffer
  const std::string clean = SourceWithError(300, -1);
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // written before the run, must stay as they are
    std::vector<std::string> args;
    rlim_t limit;
    int code;
    std::vector<std::string> shown;   // texts the console must hold
    std::vector<std::string> absent;  // outputs that must not stay
  } cases[] = {
      {"annotated copy cut at its close",
       {{"t.asm", small}},
       {"T"},
       4096,
       4,
       {"Close error: B", "T.AST: File too large", "T.ASM is left as it was"},
       {"t.ast", "t.muf"}},
      {"annotated copy cut while it is written",
       {{"t.asm", large}},
       {"T"},
       32768,
       4,
       {"Write error: T.AST: File too large"},
       {"t.ast", "t.muf"}},
      {"annotated insert file cut at its close",
       {{"t.asm", "\t.INS PART\r\n\t.8 4\r\n"}, {"part.asm", small}},
       {"T/V"},
       4096,
       4,
       {"Close error: J", "PART.AST: File too large", "PART.ASM is left as it was"},
       {"part.ast", "t.ast"}},
      {"annotated insert file cut while it is written",
       {{"t.asm", "\t.INS PART\r\n\t.8 4\r\n"}, {"part.asm", large}},
       {"T/V"},
       32768,
       4,
       {"Write error: PART.AST: File too large"},
       {"part.ast", "t.ast"}},
      {"object module cut at its close",
       {{"t.asm", clean}},
       {"T/R"},
       1024,
       4,
       {"Close error: M", "T.MUF: File too large"},
       {"t.muf"}},
      {"listing cut at its close",
       {{"t.asm", clean}},
       {"T/R/V/L"},
       8192,
       4,
       {"Close error: L", "T.LST: File too large"},
       {"t.lst"}},
      {"symbol file cut at its close",
       {{"t.asm", clean}},
       {"T/R/V/S"},
       1024,
       4,
       {"Close error: R", "T.REF: File too large"},
       {"t.ref"}},
      {"error file cut at its close",
       {{"t.asm", small}},
       {"T/R/V/E"},
       64,
       4,
       {"Close error: M", "T.ERR: File too large"},
       {"t.err"}},
      {"listing cut while it is written leaves no object module",
       {{"t.asm", SourceWithError(3000, -1)}},
       {"T/R/L"},
       32768,
       4,
       {"Write error: T.LST: File too large"},
       {"t.lst", "t.muf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, text] : c.files) Put(name, text);
    LimitedRun run = RunAstarn(dir_, c.args, c.limit);
    EXPECT_EQ(run.code, c.code) << run.console;
    for (const std::string& text : c.shown) {
      EXPECT_NE(run.console.find(text), std::string::npos) << text << " in\n" << run.console;
    }
    for (const auto& [name, text] : c.files) EXPECT_TRUE(Get(name) == text) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(Exists(name)) << name;
    for (const std::string& name : Files()) {
      EXPECT_NE(name[0], '.') << "temporary file left: " << name;
      if (!c.files.count(name)) std::filesystem::remove(dir_ + "/" + name);
    }
  }
}

// A full disk: a small tmpfs with no byte left. Mounting needs privileges
// that a test machine may not give; the test is skipped there.
TEST_F(OutputFailureTest, FullDiskLeavesTheSourceAsItWas) {
  const std::string disk = dir_ + "/disk";
  std::filesystem::create_directory(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here";
  }
  const std::string source = SourceWithError(300, 150);
  Put("disk/t.asm", source);
  {
    std::ofstream filler(disk + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
  }
  LimitedRun run = RunAstarn(disk, {"T"});
  const std::string after = Get("disk/t.asm");
  const bool astLeft = Exists("disk/t.ast");
  umount2(disk.c_str(), MNT_DETACH);
  EXPECT_EQ(run.code, 4) << run.console;
  EXPECT_NE(run.console.find("T.AST: No space left on device"), std::string::npos) << run.console;
  EXPECT_TRUE(after == source) << after.size() << " bytes";
  EXPECT_FALSE(astLeft);
}

}  // namespace

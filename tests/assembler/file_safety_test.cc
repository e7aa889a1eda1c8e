// No text is lost and no file is touched that the user did not hand over:
// parallel runs on one source, a file saved by another program during a
// run, outputs named by devices and FIFOs, the cross-reference work file,
// the make rule and its object module, insert files outside the user's
// directories, and a disk that fails at any one file operation.
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <thread>

#include "tests/assembler/program_fixture.h"
#include "tests/support/row_names.h"

namespace {

// `count` numbered lines of code; every `errorEvery`th holds an undefined
// symbol (none when 0).
std::string NumberedLines(const char* prefix, int count, int errorEvery) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const bool error = errorEvery > 0 && i % errorEvery == errorEvery / 2;
    text += std::string(prefix) + std::to_string(i) + ":\t.8 " + (error ? "NOPE" : "1,2,3") +
            "\t; a comment\r\n";
  }
  return text;
}

// Hidden files left in the directory: a temporary that was not cleaned up.
std::vector<std::string> HiddenFiles(const std::vector<std::string>& names) {
  std::vector<std::string> hidden;
  for (const std::string& name : names) {
    if (name[0] == '.') hidden.push_back(name);
  }
  return hidden;
}

// Runs started together on one source, as make -j with two targets on one
// file or the menu and the editor at once: each reports the errors, and
// the source ends whole, as it was or with its error lines, never mixed.
// Each output is one run's whole file.
TEST_F(ProgramTest, ParallelRunsOnOneSourceLeaveItWhole) {
  const std::string source = NumberedLines("L", 12000, 3000);
  Put("prog.asm", source);
  ASSERT_EQ(Execute({"PROG/L/X"}).code, 1);
  const std::string annotated = Get("prog.asm");
  const std::string listing = Get("prog.lst");
  ASSERT_NE(annotated, source);
  constexpr int kRuns = 16;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Put("prog.asm", source);
    std::vector<pid_t> pids;
    std::vector<ProgramStreams> streams(kRuns);
    for (int k = 0; k < kRuns; ++k) {
      streams[k].out = "run" + std::to_string(k) + ".out";
      streams[k].err = "run" + std::to_string(k) + ".err";
      const std::vector<std::string> args = k % 2
                                                ? std::vector<std::string>{"PROG/L/X"}
                                                : std::vector<std::string>{"-l", "-x", "prog.asm"};
      pids.push_back(Start(args, {}, streams[k]));
    }
    for (int k = 0; k < kRuns; ++k) {
      ProgramRun run = Finish(pids[k], streams[k]);
      EXPECT_EQ(run.code, 1) << "run " << k << "\n" << run.out;
    }
    const std::string after = Get("prog.asm");
    EXPECT_TRUE(after == source || after == annotated) << after.size() << " bytes";
    EXPECT_TRUE(Get("prog.lst") == listing);
    // A run that found the source rewritten by another kept its copy beside.
    if (Exists("prog.ast")) {
      EXPECT_TRUE(Get("prog.ast") == annotated);
    }
    EXPECT_EQ(HiddenFiles(Files()), std::vector<std::string>{});
    EXPECT_FALSE(Exists("prog.muf"));
    std::filesystem::remove(dir_ + "/prog.ast");
  }
}

struct ChangeCase {
  const char* what;
  bool insertFile;  // the insert file is changed, else the source
  bool inPlace;     // written over in place (same file), else a new file renamed in
};

// Another program saves the source (or an insert file) while the run waits
// at an error in it: the saved text stays, the run's annotated copy of the
// older text goes beside it as NAME.AST, and the console says so.
TEST_F(ProgramTest, AFileSavedDuringTheRunKeepsTheSavedText) {
  const ChangeCase cases[] = {
      {"source saved in place", false, true},
      {"source saved as a new file", false, false},
      {"insert file saved in place", true, true},
      {"insert file saved as a new file", true, false},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string insert = c.insertFile ? "\t.8 1\r\n\t.8 NOPE\r\n" : "\t.8 1\r\n";
    const std::string main =
        c.insertFile ? "\t.INS INC\r\n\t.8 2\r\n" : "\t.INS INC\r\n\t.8 NOPE\r\n\t.8 2\r\n";
    const std::string name = c.insertFile ? "inc.asm" : "t.asm";
    const std::string copy = c.insertFile ? "inc.ast" : "t.ast";
    Put("inc.asm", insert);
    Put("t.asm", main);
    ASSERT_EQ(Execute({"T/V"}).code, 1);
    const std::string annotated = Get(name);
    Put("inc.asm", insert);
    Put("t.asm", main);

    int keys[2];
    ASSERT_EQ(pipe2(keys, O_CLOEXEC), 0);
    ProgramStreams streams;
    streams.input = keys[0];
    pid_t pid = Start({"T/V/W"}, {}, streams);
    close(keys[0]);
    // The run waits for a key after showing the error (pass 2).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Get("out.txt").find("Enter S(top)") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string saved = "; saved meanwhile\r\n" + Get(name);
    if (c.inPlace) {
      std::ofstream(dir_ + "/" + name, std::ios::binary | std::ios::trunc) << saved;
    } else {
      Put("saved.tmp", saved);
      std::filesystem::rename(dir_ + "/saved.tmp", dir_ + "/" + name);
    }
    EXPECT_EQ(write(keys[1], "x", 1), 1);
    close(keys[1]);
    ProgramRun run = Finish(pid, streams);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_EQ(Get(name), saved);
    // A file written over in place was read partly old and partly new: its
    // copy is only kept, a file renamed in leaves the old text to be read.
    if (c.inPlace) {
      EXPECT_TRUE(Exists(copy));
    } else {
      EXPECT_EQ(Get(copy), annotated);
    }
    const std::string dosName = c.insertFile ? "INC.ASM" : "T.ASM";
    EXPECT_NE(run.out.find(dosName + " was changed during the run and is left as it is\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("Its annotated copy is " + std::string(c.insertFile ? "INC" : "T") + ".AST\n"),
        std::string::npos)
        << run.out;
    // The other file had no error: it is as it was.
    EXPECT_EQ(Get(c.insertFile ? "t.asm" : "inc.asm"), c.insertFile ? main : insert);
    EXPECT_EQ(HiddenFiles(Files()), std::vector<std::string>{});
    std::filesystem::remove(dir_ + "/" + copy);
  }
}

// What a device node or FIFO is: its kind and, for a device, its numbers.
std::string NodeKind(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return "missing";
  if (S_ISFIFO(info.st_mode)) return "fifo";
  if (S_ISCHR(info.st_mode)) {
    return "char " + std::to_string(major(info.st_rdev)) + "," +
           std::to_string(minor(info.st_rdev));
  }
  return S_ISREG(info.st_mode) ? "regular file" : "other";
}

struct NodeCase {
  std::vector<std::string> args;
  const char* node;       // the device node named as an output
  unsigned major, minor;  // its device numbers
  const char* produced;   // a file the run must have written beside ("" none)
};

void PrintTo(const NodeCase& c, std::ostream* os) {
  *os << Joined(c.args);
}

class DeviceNodeTest : public ProgramTest, public ::testing::WithParamInterface<NodeCase> {};

// An output named by a device node (here private copies of /dev/null and
// /dev/zero, made with mknod) is written as it stands: it is never renamed
// over, removed, or read back. The cross-reference records have a work
// file of their own, which the name given does not change.
TEST_P(DeviceNodeTest, StaysTheDeviceItWas) {
  const NodeCase& c = GetParam();
  const std::string node = dir_ + "/" + c.node;
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(c.major, c.minor)) != 0) {
    GTEST_SKIP() << "device nodes cannot be made here (mknod: " << std::strerror(errno)
                 << "); run as root to check outputs named by devices";
  }
  Put("prog.asm", "\t.8 1,2\r\nLOOP:\t.16 LOOP\r\n");
  ProgramRun run = Execute(c.args);
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(NodeKind(node), "char " + std::to_string(c.major) + "," + std::to_string(c.minor));
  if (*c.produced) {
    EXPECT_NE(Get(c.produced).find("Global Symbols/Xrefs: 1/1"), std::string::npos)
        << c.produced << ":\n"
        << Get(c.produced);
  }
  EXPECT_EQ(Get("prog.asm"), "\t.8 1,2\r\nLOOP:\t.16 LOOP\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceNodeTest,
    ::testing::Values(NodeCase{{"--deps=./null", "prog.asm"}, "null", 1, 3, ""},
                      NodeCase{{"--xref=./null", "prog.asm"}, "null", 1, 3, "null.lst"},
                      NodeCase{{"-l", "--xref=./zero", "prog.asm"}, "zero", 1, 5, "prog.lst"},
                      NodeCase{{"-o", "./null", "--listing=./null", "prog.asm"}, "null", 1, 3, ""},
                      NodeCase{{"PROG", "NULL/X"}, "null.xrf", 1, 3, "null.lst"}),
    RowNames());

// A FIFO named as an output is written as it stands, for the program
// reading it, and stays a FIFO.
TEST_F(ProgramTest, OutputsNamedByAFifoAreWrittenIntoIt) {
  const struct {
    std::vector<std::string> args;
    const char* expected;  // text the reader must receive
  } cases[] = {
      {{"--deps=fifo", "prog.asm"}, "prog.muf: \\\n prog.asm\n"},
      {{"-o", "fifo", "prog.asm"}, "LD0102"},
      {{"--listing=fifo", "-r", "prog.asm"}, "\t.8 1,2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    Put("prog.asm", "\t.8 1,2\r\n");
    ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
    // The reader is there before the run, so that opening for writing goes on.
    int reader = open((dir_ + "/fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ProgramRun run = Execute(c.args);
    std::string received;
    char chunk[4096];
    for (ssize_t got; (got = read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, got);
    close(reader);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(NodeKind(dir_ + "/fifo"), "fifo");
    EXPECT_NE(received.find(c.expected), std::string::npos) << received;
    EXPECT_EQ(HiddenFiles(Files()), std::vector<std::string>{});
    for (const char* name : {"fifo", "prog.muf", "prog.ast"})
      std::filesystem::remove(dir_ + "/" + name);
  }
}

// The cross-reference table's listing, without a listing of its own, is
// named after the cross reference, in its directory; the records need no
// file there.
TEST_F(ProgramTest, CrossReferenceListingLiesWhereItsNameSays) {
  const std::vector<std::vector<std::string>> lines = {
      {"--xref=sub/x", "prog.asm"}, {"-x", "-o", "sub/x.muf", "prog.asm"}, {"PROG", "SUB\\X/X"}};
  for (const std::vector<std::string>& args : lines) {
    SCOPED_TRACE(Joined(args));
    std::filesystem::create_directory(dir_ + "/sub");
    Put("prog.asm", "LOOP:\t.16 LOOP\r\n");
    ProgramRun run = Execute(args);
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string table = args[0] == "-x" ? "prog.lst" : "sub/x.lst";
    EXPECT_NE(Get(table).find("Global Symbols/Xrefs: 1/1"), std::string::npos) << Get(table);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
      files.push_back(entry.path().string().substr(dir_.size() + 1));
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected = {"prog.asm", "prog.muf", "sub"};
    if (args[0] == "-x") expected = {"prog.asm", "prog.lst", "sub", "sub/x.muf"};
    if (table != "prog.lst") expected.push_back(table);
    EXPECT_EQ(files, expected);
    std::filesystem::remove_all(dir_ + "/sub");
    for (const char* name : {"prog.muf", "prog.lst"}) std::filesystem::remove(dir_ + "/" + name);
  }
}

// The object module and its make rule appear together or not at all: when
// the rule cannot be written, or names a file make could not read, the run
// ends with exit code 4 and an older module stays as it was.
TEST_F(ProgramTest, ObjectModuleAndMakeRuleAppearTogether) {
  const struct {
    const char* source;  // the source's name
    std::vector<std::string> args;
    const char* module;  // the object module's name
    const char* rule;    // the rule's name
    const char* message;
  } cases[] = {
      {"prog.asm",
       {"--deps=nodir/prog.d", "prog.asm"},
       "prog.muf",
       "nodir/prog.d",
       "astarn: cannot write nodir/prog.d: No such file or directory\n"},
      {"new\nline.asm",
       {"-MD", "new\nline.asm"},
       "new\nline.muf",
       "new\nline.d",
       "astarn: cannot write new\nline.d: make cannot read the file name 'new\nline.muf'\n"},
      {"semi;colon.asm",
       {"-MD", "semi;colon.asm"},
       "semi;colon.muf",
       "semi;colon.d",
       "make cannot read the file name 'semi;colon.muf'\n"},
      {"prog.asm",
       {"--deps=x.d", "-o", "a=b.muf", "prog.asm"},
       "a=b.muf",
       "x.d",
       "make cannot read the file name 'a=b.muf'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    Put(c.source, "\t.8 1,2\r\n");
    const std::string module = c.module;
    Put(module, "an older module\r\n");
    ProgramRun run = Execute(c.args);
    EXPECT_EQ(run.code, 4);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(Get(module), "an older module\r\n");
    EXPECT_FALSE(Exists(c.rule));
    EXPECT_EQ(HiddenFiles(Files()), std::vector<std::string>{});
    for (const std::string& name : Files()) std::filesystem::remove(dir_ + "/" + name);
  }
}

struct InsertPlaceCase {
  const char* what;
  const char* statement;  // the .INS statement; "@" stands for the directory elsewhere
  const char* insertAt;   // where the insert file lies; "@/" elsewhere
  const char* linkAt;     // a symbolic link to it, or ""
  const char* sourceAt;   // where the source lies
  std::vector<std::string> args;
  bool rewritten;  // the insert file receives its error lines
};

void PrintTo(const InsertPlaceCase& c, std::ostream* os) {
  *os << c.what;
}

class InsertPlaceTest : public ProgramTest, public ::testing::WithParamInterface<InsertPlaceCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    elsewhere_ = dir_ + "-elsewhere";
    std::filesystem::create_directory(elsewhere_);
  }
  void TearDown() override {
    std::filesystem::remove_all(elsewhere_);
    ProgramTest::TearDown();
  }
  // "@" becomes the directory elsewhere, in the spelling of a host path or,
  // with `dos`, of a DOS name.
  std::string Place(std::string text, bool dos = false) const {
    std::string where = elsewhere_;
    if (dos) std::replace(where.begin(), where.end(), '/', '\\');
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, where);
    return text;
  }
  std::string elsewhere_;
};

// Only files the user handed over receive error lines: an insert file under
// the current directory, the source's own directory or a named insert
// directory. Any other (an absolute path, another drive, a link leading out,
// a name beginning with a dot) is read and its errors are reported as
// always, on the console, in the source and on standard error with its
// path, but it stays as it was.
TEST_P(InsertPlaceTest, OnlyFilesHandedOverAreRewritten) {
  const InsertPlaceCase& c = GetParam();
  const std::string insert = "\t.8 1\r\n.8 1 2\r\n";
  const std::string marker = "     ^ end of statement expected\r\n";
  const std::string main = Place(c.statement, true) + "\r\n\t.8 3\r\n";
  std::filesystem::create_directory(dir_ + "/sub");
  auto absolute = [&](const char* at) { return *at == '@' ? Place(at) : dir_ + "/" + at; };
  const std::string insertPath = absolute(c.insertAt);
  std::ofstream(insertPath, std::ios::binary) << insert;
  if (*c.linkAt) std::filesystem::create_symlink(insertPath, dir_ + "/" + c.linkAt);
  const std::string sourcePath = absolute(c.sourceAt);
  std::ofstream(sourcePath, std::ios::binary) << main;
  std::vector<std::string> args;
  for (const std::string& a : c.args) args.push_back(Place(a, a.find('\\') != std::string::npos));

  ProgramRun run = Execute(args, {"TARN_DRIVE_D=" + elsewhere_, "TARN_DIAGNOSTICS=gnu"});
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find(".8 1 2\n" + marker.substr(0, marker.size() - 2) + "\n"),
            std::string::npos)
      << run.out;
  const std::string shown = *c.linkAt ? c.linkAt : std::filesystem::path(insertPath).filename();
  EXPECT_NE(run.err.find(shown + ":2:6: error: end of statement expected [46]"), std::string::npos)
      << run.err;
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  if (c.rewritten) {
    EXPECT_EQ(read(insertPath), insert + marker);
    EXPECT_EQ(read(sourcePath), main);
  } else {
    EXPECT_EQ(read(insertPath), insert);
    EXPECT_EQ(read(sourcePath),
              Place(c.statement, true) + "\r\n^ .8 1 2\r\n" + marker + "\t.8 3\r\n");
  }
  for (const std::string& directory : {dir_, elsewhere_}) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      const std::string name = entry.path().filename();
      EXPECT_TRUE(name[0] != '.' || entry.path() == insertPath) << "left: " << entry.path();
      EXPECT_NE(entry.path().extension(), ".ast") << "left: " << entry.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertPlaceTest,
    ::testing::Values(
        InsertPlaceCase{
            "in the current directory", ".INS INC", "inc.asm", "", "t.asm", {"T"}, true},
        InsertPlaceCase{
            "in a directory below it", ".INS SUB\\INC", "sub/inc.asm", "", "t.asm", {"T"}, true},
        InsertPlaceCase{
            "by its absolute path", ".INS @\\INC", "@/inc.asm", "", "t.asm", {"T"}, false},
        InsertPlaceCase{"on another drive", ".INS D:\\INC", "@/inc.asm", "", "t.asm", {"T"}, false},
        InsertPlaceCase{
            "a name beginning with a dot", ".INS .INC", ".inc", "", "t.asm", {"T"}, false},
        InsertPlaceCase{
            "a link leading out", ".INS LINK", "@/inc.asm", "link.asm", "t.asm", {"T"}, false},
        InsertPlaceCase{
            "in an insert directory (/I)", ".INS INC", "@/inc.asm", "", "t.asm", {"T/ID:\\"}, true},
        InsertPlaceCase{"in an insert directory (-I)",
                        ".INS INC",
                        "@/inc.asm",
                        "",
                        "t.asm",
                        {"-I", "@", "t.asm"},
                        true},
        InsertPlaceCase{"in the source's own directory",
                        ".INS D:\\INC",
                        "@/inc.asm",
                        "",
                        "@/t.asm",
                        {"D:\\T"},
                        true}),
    RowNames());

// The lines of a file without its error lines (those whose first character
// other than a blank or tab is "^"), each with its line end, a last line
// without one given one: what the user wrote.
std::string WithoutErrorLines(const std::string& text) {
  std::string kept;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '^') {
      kept += line;
      if (kept.back() != '\n') kept += '\n';
    }
    start = end;
  }
  return kept;
}

struct SweepFiles {
  std::map<std::string, std::string> before, after;  // name -> text (missing: no file)
};

// A disk that fails at one file operation, each in turn (opening, making a
// temporary, writing, syncing, closing, renaming, removing), once full
// (ENOSPC) and once failing (EIO), while astarn rewrites a source with an
// insert file: the user's texts always exist whole under their own names,
// old or new; a run that ends with exit code 0 or 1 wrote everything; one
// that cannot says why; no temporary is left unless its removal was the
// operation that failed; and the object module and its make rule are new
// together or not at all.
TEST_F(ProgramTest, AFailingDiskNeverCostsTheUsersText) {
  const char* asanOptions = getenv("ASAN_OPTIONS");
  const std::vector<std::string> preload = {std::string("LD_PRELOAD=") + FAIL_AT_EVENT_PATH,
                                            std::string("ASAN_OPTIONS=") +
                                                (asanOptions ? asanOptions : "") +
                                                ":verify_asan_link_order=0"};
  struct Sweep {
    const char* what;
    std::map<std::string, std::string> files;  // written before each run
    std::vector<std::string> args;
    int code;  // exit code of the run that meets no failure
  } sweeps[] = {
      {"errors in the source and its insert file",
       {{"prog.asm",
         NumberedLines("M", 300, 100) + "\t.INS DEFS.INS\r\n" + NumberedLines("N", 30, 0)},
        {"defs.ins", NumberedLines("D", 300, 120)}},
       {"PROG/L"},
       1},
      {"old error lines, a make rule and a listing",
       {{"prog.asm", "\t.8 1\r\n   ^ an old error\r\n\t.INS DEFS.INS\r\n\t.8 2\r\n"},
        {"defs.ins", "\t.8 3\r\n^ old\r\n"},
        {"prog.muf", "an older module\r\n"},
        {"prog.d", "an older rule\n"}},
       {"-MD", "-l", "prog.asm"},
       0},
  };
  std::set<std::string> kinds;  // the kinds of operation that were made to fail
  for (const Sweep& sweep : sweeps) {
    SCOPED_TRACE(sweep.what);
    auto restore = [&] {
      for (const std::string& name : Files()) std::filesystem::remove_all(dir_ + "/" + name);
      for (const auto& [name, text] : sweep.files) Put(name, text);
    };
    auto snapshot = [&] {
      std::map<std::string, std::string> files;
      for (const std::string& name : Files()) files[name] = Get(name);
      return files;
    };
    restore();
    ASSERT_EQ(Execute(sweep.args).code, sweep.code);
    const std::map<std::string, std::string> complete = snapshot();
    for (const auto& [name, text] : sweep.files) {
      if (name != "prog.muf" && name != "prog.d") {
        ASSERT_NE(complete.at(name), text) << name;
      }
    }
    bool reachedTheEnd = false;
    for (int at = 1; !reachedTheEnd && at < 2000; ++at) {
      for (int code : {ENOSPC, EIO}) {
        SCOPED_TRACE("operation " + std::to_string(at) + " fails with " + std::strerror(code));
        restore();
        std::vector<std::string> environment = preload;
        environment.push_back("TARN_FAIL_AT=" + std::to_string(at));
        environment.push_back("TARN_FAIL_ERRNO=" + std::to_string(code));
        ProgramRun run = Execute(sweep.args, environment);
        const size_t told = run.err.find("fail_at_event: ");
        const std::string failed =
            told == std::string::npos
                ? ""
                : run.err.substr(told + 15, run.err.find('\n', told) - told - 15);
        kinds.insert(failed);
        std::map<std::string, std::string> now = snapshot();
        const std::string why = failed + " failed; the run said:\n" + run.out;
        for (const char* name : {"prog.asm", "defs.ins"}) {
          ASSERT_TRUE(now.count(name)) << name << " is gone; " << why;
          EXPECT_TRUE(WithoutErrorLines(now[name]) == WithoutErrorLines(sweep.files.at(name)))
              << name << " lost text; " << why;
        }
        if (failed.empty()) {
          reachedTheEnd = true;
          EXPECT_EQ(run.code, sweep.code) << run.out;
          EXPECT_TRUE(now == complete);
          break;
        }
        if (run.code == sweep.code) {
          // The failure did not matter (an input's close, a search that goes
          // on; without the message file the messages are numbers): every
          // file was written.
          for (const char* name : {"prog.asm", "defs.ins"}) {
            EXPECT_TRUE(now[name] != sweep.files.at(name)) << name << " not rewritten; " << why;
          }
          for (const char* name : {"prog.muf", "prog.d"}) {
            EXPECT_TRUE(now.count(name) == complete.count(name) &&
                        (!now.count(name) || now[name] == complete.at(name)))
                << name << "; " << why;
          }
          EXPECT_EQ(now.count("prog.lst"), 1u) << why;
        } else {
          EXPECT_EQ(run.code, 4) << why;
          EXPECT_TRUE(run.out.find(std::strerror(code)) != std::string::npos ||
                      run.out.find("Fatal: ") != std::string::npos)
              << why;
        }
        if (sweep.files.count("prog.d")) {
          const bool newModule =
              now.count("prog.muf") && now["prog.muf"] == complete.at("prog.muf");
          const bool newRule = now.count("prog.d") && now["prog.d"] == complete.at("prog.d");
          EXPECT_EQ(newModule, newRule) << why;
          EXPECT_TRUE(newRule || now["prog.d"] == sweep.files.at("prog.d")) << why;
          EXPECT_TRUE(newModule || !now.count("prog.muf") ||
                      now["prog.muf"] == sweep.files.at("prog.muf"))
              << why;
        }
        if (failed != "unlink") {
          std::vector<std::string> names;
          for (const auto& entry : now) names.push_back(entry.first);
          EXPECT_EQ(HiddenFiles(names), std::vector<std::string>{}) << why;
        }
      }
    }
    EXPECT_TRUE(reachedTheEnd);
  }
  // Every kind of operation met a failure (the preloaded library works).
  EXPECT_EQ(kinds, (std::set<std::string>{"", "close", "fsync", "mkostemp", "open", "rename",
                                          "unlink", "write"}));
}

}  // namespace

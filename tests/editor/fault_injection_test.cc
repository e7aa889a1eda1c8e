// qwed's save and rescue on a failing disk, tested as SQLite tests its I/O:
// the preloaded disk_faults library makes the Nth file operation fail with
// ENOSPC or EIO (that one alone, or every one from it on), and the sweep
// goes over N until a run makes no failure. After every run the user's text
// is whole under its own name (old or new) with its mode, the backup is the
// old text, and a rescued text is whole where the user is told.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../support/scratch_dir.h"

namespace {

const std::string kOld = "old line 1\r\nold line 2\r\n";
const std::string kTyped = "new text ";
const std::string kNew = kTyped + kOld;
const std::string kOlderBackup = "an older backup\r\n";

struct Fault {
  int code;
  bool all;  // every operation from the Nth on fails (a disk that stays full)
};
constexpr Fault kFaults[] = {{ENOSPC, false}, {EIO, false}, {ENOSPC, true}, {EIO, true}};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

ino_t Inode(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class FaultSweep : public ScratchDirTest {
 protected:
  // The files live in memory where the host has /dev/shm: thousands of runs
  // sync their files, and a sync costs nothing there.
  void SetUp() override {
    ScratchDirTest::SetUp();
    root_ = dir_;
    char pattern[] = "/dev/shm/tarn-faults-XXXXXX";
    if (mkdtemp(pattern) != nullptr) root_ = pattern;
    work_ = root_ + "/work";
  }

  void TearDown() override {
    ScratchDirTest::TearDown();
    if (root_ != dir_) std::filesystem::remove_all(root_);
  }

  // A fresh work directory (the current one) with T.ASM holding the old text.
  void Prepare(unsigned mode) {
    std::filesystem::current_path(root_);
    std::filesystem::remove_all(root_ + "/work");
    std::filesystem::remove_all(root_ + "/home");
    std::filesystem::remove_all(root_ + "/tmp");
    for (const char* sub : {"/work", "/home", "/tmp"})
      std::filesystem::create_directory(root_ + sub);
    std::filesystem::current_path(work_);
    std::ofstream(work_ + "/t.asm", std::ios::binary) << kOld;
    chmod((work_ + "/t.asm").c_str(), mode);
  }

  // Runs qwed_fault_run with the fault at operation `at`; its output lines
  // as names and values. `failures` gets the failures it made.
  std::map<std::string, std::string> Run(const std::vector<std::string>& args, long at,
                                         const Fault& fault, std::string& failures) {
    const std::string log = dir_ + "/failures";
    std::filesystem::remove(log);
    auto values =
        Run(args,
            {"TARN_FAIL_AT=" + std::to_string(at), "TARN_FAIL_ERRNO=" + std::to_string(fault.code),
             std::string("TARN_FAIL_ALL=") + (fault.all ? "1" : "0"), "TARN_FAIL_LOG=" + log});
    failures = ReadFile(log);
    return values;
  }

  // Runs qwed_fault_run with disk_faults and these settings.
  std::map<std::string, std::string> Run(const std::vector<std::string>& args,
                                         const std::vector<std::string>& settings) {
    const std::string out = dir_ + "/out";
    const char* asan = getenv("ASAN_OPTIONS");
    std::vector<std::string> environment = {
        std::string("LD_PRELOAD=") + DISK_FAULTS_PATH,
        // The sanitizers' runtime does not come first when a library is preloaded.
        std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0",
        "HOME=" + root_ + "/home",
        "TMPDIR=" + root_ + "/tmp",
    };
    environment.insert(environment.end(), settings.begin(), settings.end());
    std::vector<std::string> argv = {QWED_FAULT_RUN};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid == 0) {
      int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      std::vector<char*> a, e;
      for (std::string& s : argv) a.push_back(s.data());
      for (std::string& s : environment) e.push_back(s.data());
      a.push_back(nullptr);
      e.push_back(nullptr);
      execve(a[0], a.data(), e.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::map<std::string, std::string> values;
    values["exit"] = WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "signal";
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) {
      std::size_t equals = line.find('=');
      if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
  }

  // Hidden files left in the work directory (temporary files).
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work_)) {
      std::string name = entry.path().filename().string();
      if (name[0] == '.') names.push_back(name);
    }
    return names;
  }

  std::string root_;
  std::string work_;
};

TEST_F(FaultSweep, ASaveKeepsTheOldOrTheNewTextWholeAtEveryFailure) {
  struct Case {
    const char* what;
    bool olderBackup;    // T.BAK is there before the save
    bool linked;         // T.ASM has a second name, OTHER.ASM
    const char* answer;  // to "Write error! Overwrite without .BAK ?"
  } cases[] = {
      {"plain, answered N", false, false, "N"},
      {"plain, answered Y", false, false, "Y"},
      {"with an older backup", true, false, "N"},
      {"hard-linked, answered Y", false, true, "Y"},
  };
  for (const Case& c : cases) {
    for (const Fault& fault : kFaults) {
      int failedSaves = 0;
      bool ended = false;
      for (long at = 1; !ended && at < 200; ++at) {
        const std::string where = std::string(c.what) + ", " + std::strerror(fault.code) +
                                  (fault.all ? " from" : " at") + " operation " +
                                  std::to_string(at);
        Prepare(0640);
        if (c.olderBackup) std::ofstream(work_ + "/t.bak", std::ios::binary) << kOlderBackup;
        if (c.linked) link((work_ + "/t.asm").c_str(), (work_ + "/other.asm").c_str());
        std::string failures;
        auto out = Run({"save", "T.ASM", kTyped, c.answer}, at, fault, failures);
        ended = failures.empty();
        ASSERT_EQ(out["exit"], "0") << where;
        const std::string text = ReadFile(work_ + "/t.asm");
        ASSERT_TRUE(text == kOld || text == kNew) << where << ": " << text;
        EXPECT_EQ(ModeOf(work_ + "/t.asm"), 0640u) << where;
        if (out["result"] == "0") {
          EXPECT_EQ(text, kNew) << where;
        } else {
          ++failedSaves;
          EXPECT_NE(out["reason"], "") << where;
        }
        if (std::filesystem::exists(work_ + "/t.bak")) {
          const std::string backup = ReadFile(work_ + "/t.bak");
          EXPECT_TRUE(backup == kOld || (c.olderBackup && backup == kOlderBackup))
              << where << ": " << backup;
          if (out["result"] == "0" && c.answer[0] == 'N') {
            EXPECT_EQ(backup, kOld) << where;
          }
        }
        if (c.linked) {
          // Both names see the new text, unless writing in place failed
          // after it began: then this name took the complete copy.
          const std::string other = ReadFile(work_ + "/other.asm");
          EXPECT_TRUE(other == kOld || other == kNew) << where << ": " << other;
          const bool split = Inode(work_ + "/other.asm") != Inode(work_ + "/t.asm");
          if (out["result"] == "0" && !split) {
            EXPECT_EQ(other, kNew) << where;
          }
          if (ended) {
            EXPECT_FALSE(split) << where;
          }
        }
        // A temporary file stays only where its removal failed, or where
        // it holds the only complete new text (its rename failed).
        if (!Leftovers().empty()) {
          EXPECT_TRUE(failures.find("unlink") != std::string::npos ||
                      failures.find("rename") != std::string::npos)
              << where << ": " << Leftovers()[0] << "\n"
              << failures;
        }
        if (ended) {
          EXPECT_EQ(out["result"], "0") << where;
        }
      }
      EXPECT_TRUE(ended) << c.what;
      EXPECT_GT(failedSaves, 0) << c.what;
    }
  }
}

TEST_F(FaultSweep, ARescueWritesTheWholeTextWhereItSaysAtEveryFailure) {
  for (const Fault& fault : kFaults) {
    bool ended = false;
    int elsewhere = 0;
    for (long at = 1; !ended && at < 200; ++at) {
      const std::string where = std::string(std::strerror(fault.code)) +
                                (fault.all ? " from" : " at") + " operation " + std::to_string(at);
      Prepare(0600);
      std::string failures;
      auto out = Run({"rescue", "T.ASM", kTyped}, at, fault, failures);
      ended = failures.empty();
      ASSERT_EQ(out["exit"], "0") << where;
      EXPECT_EQ(ReadFile(work_ + "/t.asm"), kOld) << where;
      if (!fault.all) {
        ASSERT_EQ(out["saved"], "1") << where << ": " << out["message"];
      }
      if (out["saved"] == "1") {
        const std::string path = out["path"];
        EXPECT_EQ(ReadFile(path), kNew) << where << ": " << path;
        EXPECT_EQ(ModeOf(path), 0600u) << where << ": " << path;
        EXPECT_NE(out["message"].find("its text is saved in "), std::string::npos) << where;
        if (path.rfind(work_ + "/", 0) != 0) ++elsewhere;
      } else {
        EXPECT_NE(out["reason"], "") << where;
        EXPECT_NE(out["message"].find("could not be saved (" + out["reason"] + ")"),
                  std::string::npos)
            << where;
      }
    }
    EXPECT_TRUE(ended);
    // Some failures in the file's own directory sent the text to $HOME.
    if (!fault.all) {
      EXPECT_GT(elsewhere, 0);
    }
  }
}

// A disk with room for B more bytes, for B from none to enough: the
// save fails with the reason or saves, and answering Y to "Overwrite without
// .BAK ?" never cuts or removes the file; the rescue then goes to $HOME.
TEST_F(FaultSweep, OnANearlyFullDiskEveryTextStaysWhole) {
  const std::size_t enough = 2 * kNew.size() + kOld.size() + 8;
  // Every size up to a little more than the new text, then in steps.
  for (std::size_t room = 0; room <= enough; room += room < kNew.size() + 2 ? 1 : 4) {
    for (const char* answer : {"N", "Y"}) {
      const std::string where = std::to_string(room) + " bytes free, answered " + answer;
      Prepare(0640);
      const std::vector<std::string> full = {"TARN_FULL_DIR=" + work_,
                                             "TARN_FULL_ROOM=" + std::to_string(room)};
      auto out = Run({"save", "T.ASM", kTyped, answer}, full);
      ASSERT_EQ(out["exit"], "0") << where;
      const std::string text = ReadFile(work_ + "/t.asm");
      EXPECT_TRUE(text == kOld || text == kNew) << where << ": " << text.size() << " bytes";
      if (out["result"] == "0") {
        EXPECT_EQ(text, kNew) << where;
      } else {
        EXPECT_EQ(out["reason"], std::strerror(ENOSPC)) << where;
      }
      if (room + 4 > enough) {
        EXPECT_EQ(out["result"], "0") << where;
      }
      EXPECT_TRUE(Leftovers().empty()) << where << ": " << Leftovers()[0];
    }
    const std::string where = std::to_string(room) + " bytes free";
    Prepare(0640);
    auto out = Run({"rescue", "T.ASM", kTyped},
                   {"TARN_FULL_DIR=" + work_, "TARN_FULL_ROOM=" + std::to_string(room)});
    ASSERT_EQ(out["saved"], "1") << where << ": " << out["message"];
    EXPECT_EQ(ReadFile(out["path"]), kNew) << where;
    EXPECT_EQ(ReadFile(work_ + "/t.asm"), kOld) << where;
  }
}

}  // namespace

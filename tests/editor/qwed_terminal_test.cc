// The real qwed in a real terminal: tmux runs it at 80 x 25 and the test
// types as a user would, reading the screen back with capture-pane.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../support/scratch_dir.h"

namespace {

std::string Shell(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char chunk[4096];
  std::size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
  pclose(pipe);
  return output;
}

class QwedTerminal : public ScratchDirTest {
 protected:
  // Ending the tmux server hangs up on qwed, which may still write a rescue
  // file; the scratch directory goes only once every pane's programs ended.
  void TearDown() override {
    std::vector<pid_t> programs;
    for (const std::string& socket : sockets_) {
      for (pid_t pane : Pids(Shell("tmux -L " + socket + " list-panes -F '#{pane_pid}' 2>&-"))) {
        programs.push_back(pane);
        for (pid_t child : Pids(Shell("pgrep -P " + std::to_string(pane))))
          programs.push_back(child);
      }
      Shell("tmux -L " + socket + " kill-server 2>/dev/null");
    }
    for (pid_t program : programs) {
      for (int i = 0; i < 200 && Running(program); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ScratchDirTest::TearDown();
  }

  // A zombie counts as ended: it writes nothing more.
  static bool Running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::size_t state = text.rfind(") ");
    return state != std::string::npos && text[state + 2] != 'Z';
  }

  static std::vector<pid_t> Pids(const std::string& lines) {
    std::vector<pid_t> pids;
    std::istringstream in(lines);
    for (pid_t pid; in >> pid;) pids.push_back(pid);
    return pids;
  }

  // Starts qwed with the arguments in a terminal of the given size; what it
  // prints after leaving the screen goes to the file "out". Its $HOME and
  // $TMPDIR are the scratch directory's "home" and "tmp"; `environment`
  // holds more settings ("NAME=value ...").
  void Start(const std::string& arguments, int columns = 80, int rows = 25,
             const std::string& environment = "") {
    // A tmux server of its own for every start: one being shut down by the
    // previous test must not take the new session.
    static int starts = 0;
    socket_ = "qwedtest" + std::to_string(getpid()) + "-" + std::to_string(++starts);
    sockets_.push_back(socket_);
    std::filesystem::create_directories(dir_ + "/home");
    std::filesystem::create_directories(dir_ + "/tmp");
    std::string command = "cd " + dir_ + " && HOME=" + dir_ + "/home TMPDIR=" + dir_ +
                          "/tmp TERM=xterm " + environment + " " + QWED_PROGRAM + " " + arguments +
                          " 2>err; echo exit=$? >>err; sleep 60";
    Shell("tmux -L " + socket_ + " -f /dev/null new-session -d -x " + std::to_string(columns) +
          " -y " + std::to_string(rows) + " '" + command + "'");
  }

  // tmux key names separated by blanks ("C-k", "F7", "Down") or literal text.
  void Keys(const std::string& keys) { Shell("tmux -L " + socket_ + " send-keys " + keys); }
  void Text(const std::string& text) {
    Shell("tmux -L " + socket_ + " send-keys -l '" + text + "'");
  }

  std::string Screen() { return Shell("tmux -L " + socket_ + " capture-pane -p"); }

  // The screen's attributes, a letter per cell: 'R' reverse video, 'B' bold,
  // ' ' neither. A row ends with its last cell written (tmux leaves out the
  // cells a line erase cleared).
  std::vector<std::string> Attributes() {
    std::string text = Shell("tmux -L " + socket_ + " capture-pane -p -e -N");
    std::vector<std::string> rows(1);
    bool reverse = false, bold = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c == '\033') {  // CSI: only SGR ("m") sequences come from capture-pane
        std::size_t end = text.find('m', i);
        std::vector<int> codes;
        std::istringstream parameters(text.substr(i + 2, end - i - 2));
        for (std::string code; std::getline(parameters, code, ';');)
          codes.push_back(code.empty() ? 0 : std::stoi(code));
        for (std::size_t k = 0; k < codes.size(); ++k) {
          int code = codes[k];
          if (code == 0) reverse = bold = false;
          if (code == 1 || code == 22) bold = code == 1;
          if (code == 7 || code == 27) reverse = code == 7;
          if (code == 38 || code == 48) k += k + 1 < codes.size() && codes[k + 1] == 5 ? 2 : 4;
        }
        i = end;
      } else if (c == '\n') {
        rows.emplace_back();
      } else if ((c & 0xC0) != 0x80) {  // not a UTF-8 continuation byte: a new cell
        rows.back() += reverse ? 'R' : bold ? 'B' : ' ';
      }
    }
    return rows;
  }

  // Waits until the screen shows `text`; false after fifteen seconds.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 300; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "not shown: " << text << "\n" << Screen();
    return false;
  }

  // The screen cursor as "row,column", counted from 1.
  std::string CursorAt() {
    std::istringstream in(
        Shell("tmux -L " + socket_ + " display-message -p '#{cursor_y} #{cursor_x}'"));
    int row = 0, column = 0;
    in >> row >> column;
    return std::to_string(row + 1) + "," + std::to_string(column + 1);
  }

  // Waits until the text rows (2 to 25) are `rows` and the cursor stands at
  // `cursor`; false after five seconds.
  bool WaitForRows(const std::vector<std::string>& rows, const std::string& cursor) {
    std::string screen;
    for (int i = 0; i < 250; ++i) {
      screen = Screen();
      std::vector<std::string> shown;
      std::istringstream lines(screen);
      for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        shown.push_back(line);
      }
      shown.resize(25);
      shown.erase(shown.begin());
      if (shown == rows && CursorAt() == cursor) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "cursor " << CursorAt() << " (expected " << cursor << ")\n" << screen;
    return false;
  }

  bool WaitForFile(const std::string& name, const std::string& text) {
    for (int i = 0; i < 300; ++i) {
      if (Get(name).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << name << " never held: " << text << "\n" << Get(name);
    return false;
  }

  // Sends a signal (TERM, HUP) to the qwed of the current session.
  void Signal(const std::string& name) {
    std::string shell = Shell("tmux -L " + socket_ + " list-panes -F '#{pane_pid}'");
    Shell("kill -" + name + " $(pgrep -P " + shell.substr(0, shell.find('\n')) + " qwed)");
  }

  // The settings that preload disk_faults (see tests/support/disk_faults.cc).
  static std::string DiskFaults(const std::string& settings) {
    const char* asan = getenv("ASAN_OPTIONS");
    return std::string("LD_PRELOAD=") + DISK_FAULTS_PATH + " ASAN_OPTIONS=" + (asan ? asan : "") +
           ":verify_asan_link_order=0 " + settings;
  }

  std::string RealDir() { return std::filesystem::canonical(dir_).string(); }

  static unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }

  std::string socket_;
  std::vector<std::string> sockets_;
};

TEST_F(QwedTerminal, EditSaveWithBackupAndLeave) {
  Put("prog.asm", "\tLD A,5\r\nLOOP: JP LOOP\r\n");
  Start("prog");
  ASSERT_TRUE(WaitFor("QWED 3-0 PROG.ASM"));
  Text("; start");
  Keys("Enter Down End");
  Text(" ; again");
  ASSERT_TRUE(WaitFor("Lgth:41/"));
  Keys("F7");  // ^KS
  ASSERT_TRUE(WaitForFile("prog.asm", "again"));
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("prog.asm"), "; start\r\n\tLD A,5\r\nLOOP: JP LOOP ; again\r\n");
  EXPECT_EQ(Get("prog.bak"), "\tLD A,5\r\nLOOP: JP LOOP\r\n");
}

// Changed cells go out in runs; each cell keeps its own attribute: the status
// line is in reverse video over its 77 columns, the text in bold.
TEST_F(QwedTerminal, EveryCellIsDrawnInItsOwnAttribute) {
  Put("prog.asm", "line one\r\nline two\r\n");
  Start("prog");
  ASSERT_TRUE(WaitFor("line two"));
  std::vector<std::string> rows = Attributes();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].substr(0, 77), std::string(77, 'R')) << Screen();
  EXPECT_EQ(rows[0].find('R', 77), std::string::npos) << rows[0];
  EXPECT_EQ(rows[1].substr(0, 8), "BBBBBBBB");
  EXPECT_EQ(rows[1].find('R'), std::string::npos) << rows[1];
}

TEST_F(QwedTerminal, TwoWindowsAndABlockCopiedBetweenThem) {
  Put("a.txt", "alpha\r\nbeta\r\n");
  Put("b.txt", "one\r\ntwo\r\n");
  Start("a.txt");
  ASSERT_TRUE(WaitFor("QWED 3-0 A.TXT"));
  Keys("Down C-k b Down C-k k C-o 1");  // the block is "beta" and its line end
  ASSERT_TRUE(WaitFor("Source file:"));
  Text("b.txt");
  Keys("Enter");
  ASSERT_TRUE(WaitFor("QWED 3-0 B.TXT"));
  std::string screen = Screen();
  // b above (rows 1-13), a below from row 14.
  EXPECT_EQ(screen.find("QWED 3-0 B.TXT"), 0u) << screen;
  EXPECT_NE(screen.find("\nQWED 3-0 A.TXT"), std::string::npos) << screen;
  Keys("Down C-k f 0");
  ASSERT_TRUE(WaitFor("Lgth:16/"));
  Keys("C-k d");  // saves b; a is unchanged, so the editing pass ends
  ASSERT_TRUE(WaitFor("Source file:"));
  EXPECT_EQ(Get("b.txt"), "one\r\nbeta\r\ntwo\r\n");
  Keys("Enter");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("a.txt"), "alpha\r\nbeta\r\n");
}

TEST_F(QwedTerminal, LinuxFilesWithTheLfOption) {
  Put("notes", "first\nsecond\n");
  Start("/L notes.");
  ASSERT_TRUE(WaitFor("QWED 3-0 NOTES."));
  Keys("C-q c");
  ASSERT_TRUE(WaitFor("Line:2/2"));
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("notes"), "first\nsecond\n");  // unchanged: not saved
  Start("/L notes.");
  ASSERT_TRUE(WaitFor("QWED 3-0 NOTES."));
  Text("!");
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("notes"), "!first\r\nsecond\r\n");
}

TEST_F(QwedTerminal, AFailedSaveKeepsTheFileAndTheText) {
  Put("keep.asm", "old text\r\n");
  std::filesystem::create_directory(std::filesystem::path(dir_) / "keep.bak");
  Start("keep.asm");
  ASSERT_TRUE(WaitFor("QWED 3-0 KEEP.ASM"));
  Text("new ");
  Keys("C-k s");
  ASSERT_TRUE(WaitFor("Rename error! Press a key..."));
  Keys("Space");
  ASSERT_TRUE(WaitFor("new old text"));
  EXPECT_EQ(Get("keep.asm"), "old text\r\n");
  Keys("C-k x");
  ASSERT_TRUE(WaitFor("Rename error! Press a key..."));
  Keys("Space");
  ASSERT_TRUE(WaitFor("QWED 3-0 KEEP.ASM"));  // still editing
  EXPECT_EQ(Get("keep.asm"), "old text\r\n");
}

TEST_F(QwedTerminal, ATerminationSignalSavesModifiedTextsBesideTheirFiles) {
  Put("work.asm", "text\r\n");
  Put("work.sav", "an older rescue\r\n");
  Start("work.asm");
  ASSERT_TRUE(WaitFor("QWED 3-0 WORK.ASM"));
  Text("changed ");
  ASSERT_TRUE(WaitFor("changed text"));
  std::string shell = Shell("tmux -L " + socket_ + " list-panes -F '#{pane_pid}'");
  Shell("kill -TERM $(pgrep -P " + shell.substr(0, shell.find('\n')) + " qwed)");
  ASSERT_TRUE(WaitForFile("err", "exit="));
  EXPECT_EQ(Get("work-1.sav"), "changed text\r\n");
  EXPECT_EQ(Get("work.sav"), "an older rescue\r\n");
  EXPECT_EQ(Get("work.asm"), "text\r\n");
  EXPECT_NE(Get("err").find("WORK.ASM was modified: its text is saved in WORK-1.SAV"),
            std::string::npos)
      << Get("err");
}

// A disk with room for a backup copy but not for the new text: the save says
// why it failed, and answering Y to "Overwrite without .BAK ?" still never
// removes the file. The rescue then finds room in $HOME and is found again.
TEST_F(QwedTerminal, ANearlyFullDiskKeepsTheFileTheTextAndRescuesItElsewhere) {
  std::string old;
  for (int i = 0; i < 100; ++i) old += "\tLD A," + std::to_string(i % 10) + "\t; line\r\n";
  Put("t.asm", old);
  const std::string room = std::to_string(old.size() + 100);
  Start("t.asm", 80, 25, DiskFaults("TARN_FULL_DIR=" + RealDir() + " TARN_FULL_ROOM=" + room));
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  const std::string typed(200, 'n');
  Text(typed);
  ASSERT_TRUE(WaitFor("Lgth:" + std::to_string(old.size() + 200) + "/"));
  Keys("C-k s");
  ASSERT_TRUE(WaitFor("Write error! Overwrite without .BAK ? (Y = accepts)"));
  EXPECT_NE(Screen().find("(No space left on device)"), std::string::npos) << Screen();
  Keys("y");
  ASSERT_TRUE(WaitFor("Write error! Press a key..."));
  EXPECT_NE(Screen().find("Write error! Press a key... (No space left on device)"),
            std::string::npos)
      << Screen();
  EXPECT_EQ(Get("t.asm"), old);
  Keys("Space");
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  Signal("HUP");
  ASSERT_TRUE(WaitForFile("err", "exit="));
  EXPECT_EQ(Get("t.asm"), old);
  EXPECT_EQ(Get("home/t.sav"), typed + old);
  EXPECT_NE(
      Get("err").find("T.ASM was modified: its text is saved in " + RealDir() + "/home/t.sav"),
      std::string::npos)
      << Get("err");
  // Opened again, the file's status line names the rescue copy until a key
  // comes, which runs as ever.
  Start("t.asm");
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM  Newer rescue copy: " + RealDir() + "/home/t.sav"));
  Keys("End");
  ASSERT_TRUE(WaitFor("Col:23"));
  EXPECT_EQ(Screen().find("Newer rescue copy"), std::string::npos) << Screen();
}

// A directory the user may not write: the save says why, and a hangup puts
// the text in $HOME.
TEST_F(QwedTerminal, InADirectoryThatCannotBeWrittenTheTextGoesToHome) {
  Put("t.asm", "text\r\n");
  Start("t.asm", 80, 25, DiskFaults("TARN_READONLY_DIR=" + RealDir()));
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  Text("changed ");
  ASSERT_TRUE(WaitFor("changed text"));
  Keys("C-k s");
  ASSERT_TRUE(WaitFor("Rename error! Press a key..."));
  EXPECT_NE(Screen().find("Rename error! Press a key... (Permission denied)"), std::string::npos)
      << Screen();
  Keys("Space");
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  Signal("HUP");
  ASSERT_TRUE(WaitForFile("err", "exit="));
  EXPECT_EQ(Get("t.asm"), "text\r\n");
  EXPECT_EQ(Get("home/t.sav"), "changed text\r\n");
  EXPECT_NE(Get("err").find("its text is saved in " + RealDir() + "/home/t.sav"), std::string::npos)
      << Get("err");
}

// A termination signal while a command runs or its "Press a key..." waits
// rescues the text at once, before a shutdown's SIGKILL could come.
TEST_F(QwedTerminal, ATerminationSignalDuringACommandRescuesAtOnce) {
  struct Case {
    const char* command;
    const char* shown;  // what is on the screen while qwed waits
  } cases[] = {
      {"true", "Press a key..."},
      {"echo started; sleep 50", "started"},
  };
  for (const Case& c : cases) {
    Put("t.asm", "text\r\n");
    std::filesystem::remove(std::filesystem::path(dir_) / "t.sav");
    std::filesystem::remove(std::filesystem::path(dir_) / "err");
    Start("t.asm");
    ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
    Text("changed ");
    ASSERT_TRUE(WaitFor("changed text"));
    Keys("C-k o");
    ASSERT_TRUE(WaitFor("Command line:"));
    Text(c.command);
    Keys("Enter");
    ASSERT_TRUE(WaitFor(c.shown));
    Signal("TERM");
    ASSERT_TRUE(WaitForFile("err", "exit=")) << c.command;
    EXPECT_EQ(Get("t.sav"), "changed text\r\n") << c.command;
  }
}

// Two editors on one file: the second save asks before it overwrites what
// the first one saved meanwhile.
TEST_F(QwedTerminal, ASaveAsksBeforeOverwritingAFileChangedOnDisk) {
  Put("t.asm", "first\r\n");
  Start("t.asm");
  const std::string first = socket_;
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  Start("t.asm");
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  Text("B: ");
  Keys("C-k s");
  ASSERT_TRUE(WaitForFile("t.asm", "B: first"));
  socket_ = first;
  Text("A: ");
  ASSERT_TRUE(WaitFor("A: first"));
  Keys("C-k s");
  ASSERT_TRUE(WaitFor("File changed on disk! Overwrite ? (Y/N)"));
  Keys("n");
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  EXPECT_EQ(Get("t.asm"), "B: first\r\n");
  Keys("C-k s");
  ASSERT_TRUE(WaitFor("File changed on disk! Overwrite ? (Y/N)"));
  Keys("y");
  ASSERT_TRUE(WaitForFile("t.asm", "A: first"));
  EXPECT_EQ(Get("t.asm"), "A: first\r\n");
  EXPECT_EQ(Get("t.bak"), "B: first\r\n");
  // Saved by this editor, the file is its own again: no question.
  Text("again ");
  Keys("C-k s");
  ASSERT_TRUE(WaitForFile("t.asm", "A: again first"));
}

// A private file stays private in its new copy, its backup and its rescue
// copy; a file with a second name is saved under both; owner, group and
// extended attributes stay with a saved file.
TEST_F(QwedTerminal, ASaveKeepsModeLinksOwnerAndAttributes) {
  Put("t.asm", "text\r\n");
  const std::string path = dir_ + "/t.asm";
  chmod(path.c_str(), 0600);
  ASSERT_EQ(link(path.c_str(), (dir_ + "/other.asm").c_str()), 0);
  Start("t.asm");
  ASSERT_TRUE(WaitFor("QWED 3-0 T.ASM"));
  Text("saved ");
  Keys("C-k s");
  ASSERT_TRUE(WaitForFile("t.asm", "saved text"));
  EXPECT_EQ(Get("other.asm"), "saved text\r\n");
  EXPECT_EQ(Get("t.bak"), "text\r\n");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(ModeOf(dir_ + "/t.bak"), 0600u);
  Text("rescued ");
  ASSERT_TRUE(WaitFor("saved rescued text"));
  Signal("TERM");
  ASSERT_TRUE(WaitForFile("err", "exit="));
  EXPECT_EQ(Get("t.sav"), "saved rescued text\r\n");
  EXPECT_EQ(ModeOf(dir_ + "/t.sav"), 0600u);

  // A file of another owner (where this user may give files away) with an
  // extended attribute, where the file system keeps them.
  Put("p.asm", "plain\r\n");
  const std::string plain = dir_ + "/p.asm";
  chmod(plain.c_str(), 0640);
  const bool owned = chown(plain.c_str(), 4321, 4321) == 0;
  const bool attributed = setxattr(plain.c_str(), "user.tarn", "kept", 4, 0) == 0;
  std::filesystem::remove(std::filesystem::path(dir_) / "err");
  Start("p.asm");
  ASSERT_TRUE(WaitFor("QWED 3-0 P.ASM"));
  Text("new ");
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("p.asm"), "new plain\r\n");
  EXPECT_EQ(ModeOf(plain), 0640u);
  struct stat info {};
  ASSERT_EQ(stat(plain.c_str(), &info), 0);
  if (owned) {
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4321u);
  }
  if (attributed) {
    char value[16] = {};
    EXPECT_EQ(getxattr(plain.c_str(), "user.tarn", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
  }
}

TEST_F(QwedTerminal, BadInputs) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  Put("binary.dat", binary + binary);
  Put("exact.txt", std::string(65520, 'e'));
  Put("large.txt", std::string(65521, 'l'));
  Put("long.txt", std::string(10000, 'w') + "\r\nend\r\n");
  Start("binary.dat");
  ASSERT_TRUE(WaitFor("Lgth:512/"));
  Keys("C-o 1");
  ASSERT_TRUE(WaitFor("Source file:"));
  Text("large.txt");
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Buffer full! Press a key..."));
  Keys("Space C-o 2");
  ASSERT_TRUE(WaitFor("Source file:"));
  Text("exact.txt");
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Lgth:65520/0"));
  Text("x");
  Keys("Enter C-o 3");
  ASSERT_TRUE(WaitFor("Source file:"));
  Text("long.txt");
  Keys("Enter C-q c");
  ASSERT_TRUE(WaitFor("Line:2/2"));
  Keys("C-q r End");
  ASSERT_TRUE(WaitFor("Col:10001"));
  Keys("C-k x C-k x C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("exact.txt"), std::string(65520, 'e'));
  EXPECT_EQ(Get("binary.dat"), binary + binary);
}

TEST_F(QwedTerminal, TypingANewFileLineByLine) {
  // After every key the screen shows the last 24 lines typed, the cursor
  // after the last character, also once the window has to scroll.
  Put("new.txt", "");
  Start("new.txt");
  ASSERT_TRUE(WaitFor("QWED 3-0 NEW.TXT"));
  std::vector<std::string> lines{""};
  auto type = [&](char key) {
    if (key == '\r') {
      Keys("Enter");
      lines.emplace_back();
    } else {
      Text(std::string(1, key));
      lines.back() += key;
    }
    std::size_t first = lines.size() > 24 ? lines.size() - 24 : 0;
    std::vector<std::string> rows(lines.begin() + static_cast<long>(first), lines.end());
    std::string cursor =
        std::to_string(rows.size() + 1) + "," + std::to_string(lines.back().size() + 1);
    rows.resize(24);
    return WaitForRows(rows, cursor);
  };
  std::string keys;
  for (int i = 1; i <= 30; ++i) {
    keys += 'l';
    keys += std::to_string(i);
    keys += '\r';
  }
  for (char key : keys + "end") ASSERT_TRUE(type(key)) << "after " << lines.size() << " lines";
  EXPECT_NE(Screen().find("Line:31/24"), std::string::npos) << Screen();
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  std::string saved;
  for (std::size_t i = 0; i < lines.size(); ++i)
    saved += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
  EXPECT_EQ(Get("new.txt"), saved);
}

TEST_F(QwedTerminal, TheDirectoryMaskIsShownAfterThePrompt) {
  Put("a.txt", "x\r\n");
  Put("zzfile.txt", "");
  Start("a.txt");
  ASSERT_TRUE(WaitFor("QWED 3-0 A.TXT"));
  Keys("C-k z");
  ASSERT_TRUE(WaitFor("Dir mask:"));
  Text("zz");
  Keys("Enter");
  ASSERT_TRUE(WaitFor("kbytes free disk space."));
  std::string screen = Screen();
  EXPECT_EQ(screen.substr(0, screen.find('\n')), "Dir mask: ZZ*.*") << screen;
  EXPECT_NE(screen.find("\nzzfile.txt"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("a.txt"), std::string::npos) << screen;
  Keys("Space");
  ASSERT_TRUE(WaitFor("QWED 3-0 A.TXT"));
}

TEST_F(QwedTerminal, ACommandRunsOnAClearedScreenAndWaitsOnItsLastRow) {
  Put("a.txt", "x\r\n");
  Start("a.txt");
  ASSERT_TRUE(WaitFor("QWED 3-0 A.TXT"));
  for (const std::string word : {"first", "second"}) {
    Keys("C-k o");
    ASSERT_TRUE(WaitFor("Command line:"));
    Text("echo " + word);
    Keys("Enter");
    ASSERT_TRUE(WaitFor("Press a key..."));
    std::vector<std::string> rows;
    std::istringstream lines(Screen());
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    rows.resize(25);
    // The command and its output from the top of a cleared screen (nothing
    // is left of the command before), a line end, the wait on row 25.
    EXPECT_EQ(rows[0].substr(rows[0].find(' ') + 1), "-c echo " + word);
    EXPECT_EQ(rows[1], word);
    for (int r = 2; r < 24; ++r)
      EXPECT_EQ(rows[static_cast<std::size_t>(r)], "") << "row " << r + 1;
    EXPECT_EQ(rows[24], "Press a key...");
    EXPECT_EQ(CursorAt(), "25,15");
    Keys("Space");
    ASSERT_TRUE(WaitFor("QWED 3-0 A.TXT"));
  }
}

TEST_F(QwedTerminal, ARepeatedMacroStuckOnTheLastLineStops) {
  // Recorded on the first line, repeated from the second: Down stops on the
  // last line, where the repetition would type X after X until the buffer
  // is full.
  Put("m.txt", "one\r\ntwo\r\nthree");
  Start("m.txt");
  ASSERT_TRUE(WaitFor("QWED 3-0 M.TXT"));
  Keys("C-q m Home");
  Text("X");
  Keys("Down C-q m C-k m");
  ASSERT_TRUE(WaitFor("Macro makes no progress! Press a key..."));
  Keys("Space");
  ASSERT_TRUE(WaitFor("Lgth:18/"));
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("m.txt"), "Xone\r\nXtwo\r\nXthree");
}

TEST_F(QwedTerminal, UndoAndRedoFromTheKeyboard) {
  const std::string text = "one\r\ntwo\r\nthree\r\n";
  Put("u.txt", text);
  Start("u.txt");
  ASSERT_TRUE(WaitFor("QWED 3-0 U.TXT"));
  Keys("Down C-k b Down C-k k C-k y");
  ASSERT_TRUE(WaitFor("Lgth:12/"));
  EXPECT_EQ(Screen().find("two"), std::string::npos) << Screen();
  Keys("C-q u");
  ASSERT_TRUE(WaitFor("Lgth:17/"));
  // The line is back, and the block with it (its begin mark on the t).
  EXPECT_NE(Screen().find("\n\u2310wo\n"), std::string::npos) << Screen();
  Keys("C-q C-v");  // the second key also as a control key
  ASSERT_TRUE(WaitFor("Lgth:12/"));
  Text("new ");
  Keys("C-q u C-q u C-q u");
  ASSERT_TRUE(WaitFor("Lgth:17/"));
  // As loaded: nothing to save, no backup.
  Keys("C-k x");
  ASSERT_TRUE(WaitForFile("err", "exit=0"));
  EXPECT_EQ(Get("u.txt"), text);
  EXPECT_FALSE(Exists("u.bak"));
}

TEST_F(QwedTerminal, TooSmallATerminalOrNoTerminalAtAll) {
  Put("x.asm", "x\r\n");
  Start("x.asm", 70, 20);
  ASSERT_TRUE(WaitForFile("err", "exit=1"));
  EXPECT_NE(Screen().find("Sorry, program cannot work with your PC."), std::string::npos);
  std::string piped = Shell(std::string(QWED_PROGRAM) + " x.asm </dev/null 2>&1; echo exit=$?");
  EXPECT_NE(piped.find("needs a terminal"), std::string::npos) << piped;
  EXPECT_NE(piped.find("exit=1"), std::string::npos) << piped;
}

}  // namespace

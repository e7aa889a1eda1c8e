// The real qwed in a real terminal: tmux runs it at 80 x 25 and the test
// types as a user would, reading the screen back with capture-pane.
#include <gtest/gtest.h>
#include <sys/wait.h>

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
  // prints after leaving the screen goes to the file "out".
  void Start(const std::string& arguments, int columns = 80, int rows = 25) {
    // A tmux server of its own for every start: one being shut down by the
    // previous test must not take the new session.
    static int starts = 0;
    socket_ = "qwedtest" + std::to_string(getpid()) + "-" + std::to_string(++starts);
    sockets_.push_back(socket_);
    std::string command = "cd " + dir_ + " && TERM=xterm " + QWED_PROGRAM + " " + arguments +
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

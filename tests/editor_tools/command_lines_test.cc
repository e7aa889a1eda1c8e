// The command lines run through the command processor from the editor.
#include "editor/command_lines.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/editor/editor_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Asks for the first stored command line, the one F6 runs; Shift-F6 runs the second, which is
// entered with ^QP.
const std::string QO =
    "\x11"
    "O";
const std::string OO =
    "\x0f"
    "O";
// Asks for a command and runs it on Enter. The tests add a z to answer the key wait that follows.
const std::string KO =
    "\x0b"
    "O";
const std::string QG2 =
    "\x11"
    "G2\r";

// Runs with COMSPEC and SHELL set as a test needs, restoring them after.
class CommandLines : public ScratchDirTest {
 protected:
  // The values are copied into strings, since later setenv calls may invalidate what getenv
  // returned. With COMSPEC unset, commands go to /bin/sh, which the command texts in these tests
  // rely on.
  void SetUp() override {
    ScratchDirTest::SetUp();
    for (const char* name : {"COMSPEC", "SHELL"}) {
      const char* value = getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    unsetenv("COMSPEC");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    ScratchDirTest::TearDown();
  }

  Editor Started() {
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, NumberedLines(3));
    return editor;
  }

  // The value is empty when the variable did not exist, so TearDown removes it again instead of
  // leaving it set to an empty string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

std::string Text(const Editor& editor) {
  const WindowSlot& slot = editor.windows[0];
  return std::string(slot.buffer->bytes.begin(), slot.buffer->bytes.begin() + slot.length);
}

TEST_F(CommandLines, StoredLinesRunWithTheFileName) {
  Editor editor = Started();
  RunKeys(editor, QO + "echo %1 %2 >one.txt\r" +
                      "\x11P"
                      "echo two >two.txt\r");
  EXPECT_EQ(editor.commandLine1, "echo %1 %2 >one.txt");
  EXPECT_EQ(editor.commandLine2, "echo two >two.txt");
  // F6 and Shift-F6 run them; a key after each answers "Press a key...".
  RunKeys(editor, "\0\x40z\0\x59z"s + QG2);
  // %1 became the whole file name and %2 the name without its extension.
  EXPECT_EQ(Get("one.txt"), "TEST.ASM TEST\n");
  EXPECT_EQ(Get("two.txt"), "two\n");
  EXPECT_EQ(Current(editor).lineNumber, 2);
  EXPECT_EQ(Row(editor, 1).substr(0, 17), "QWED 3-0 TEST.ASM");
  EXPECT_EQ(Row(editor, 2), "line 1");
  // Given up, the stored line stays.
  RunKeys(editor, QO + "x\x15z");
  EXPECT_EQ(editor.commandLine1, "echo %1 %2 >one.txt");
}

TEST_F(CommandLines, TextIsReadAgainWhenTheCommandRewroteItsFile) {
  struct Case {
    bool modified;
    std::string command;
    std::string text;  // afterwards
    int line;
  };
  const std::string rewrite = "printf 'new 1\\r\\nnew 2\\r\\n ^ mark\\r\\n' >%1";
  const Case cases[] = {
      {false, rewrite, "new 1\r\nnew 2\r\n ^ mark\r\n", 2},
      // unsaved changes are never replaced
      {true, rewrite, NumberedLines(3), 2},
      // a file the command did not write leaves the text alone
      {false, "true", NumberedLines(3), 2},
      // fewer lines than the cursor's: the last line
      {false, "printf 'one' >%1", "one", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // A file written by the case before must not be there when the next one starts.
    std::filesystem::remove(std::filesystem::path(dir_) / "TEST.ASM");
    Editor editor = Started();
    Current(editor).modified = c.modified;
    RunKeys(editor, QG2 + KO + c.command + "\rz");
    EXPECT_EQ(Text(editor), c.text);
    EXPECT_EQ(Current(editor).lineNumber, c.line);
    EXPECT_EQ(Current(editor).cursorRow, c.line + 1);
    EXPECT_EQ(Row(editor, 2), c.text.substr(0, c.text.find('\r')));
  }
}

TEST_F(CommandLines, FailingCommandsComeBackWithTheTextUnchanged) {
  // Four ways to fail: a nonzero exit status, a shell killed by its own signal, an unknown program
  // and a redirection that cannot be opened. Each must still end in one key wait and a redrawn
  // text.
  const std::string commands[] = {"exit 3", "kill -9 $$", "no_such_program_q7 2>/dev/null",
                                  "(echo %1 >/no/such/dir/x) 2>/dev/null"};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    Editor editor = Started();
    const std::string before = Text(editor);
    int bells = editor.screen.bells;
    RunKeys(editor, KO + command + "\rz" + QG2);
    EXPECT_EQ(Text(editor), before);
    EXPECT_FALSE(Current(editor).modified);
    EXPECT_EQ(editor.screen.bells - bells, 1);  // the one of "Press a key..."
    EXPECT_EQ(Current(editor).lineNumber, 2);
    EXPECT_EQ(Row(editor, 3), "line 2");
  }
}

// The command never runs, so x.txt is not made, but the key wait comes all the same: one bell,
// answered by the z.
TEST_F(CommandLines, CommandProcessorThatCannotStart) {
  setenv("COMSPEC", "C:\\NO\\SUCH\\COMMAND.COM", 1);
  Editor editor = Started();
  int bells = editor.screen.bells;
  RunKeys(editor, KO + "echo x >x.txt\rz" + QG2);
  EXPECT_FALSE(Exists("x.txt"));
  EXPECT_EQ(editor.screen.bells - bells, 1);
  EXPECT_EQ(Current(editor).lineNumber, 2);
}

TEST_F(CommandLines, EmptyCommandRunsTheInteractiveShellWithoutWaiting) {
  // /bin/true exits at once, so the interactive shell needs no input. No z follows here, and the
  // unchanged bell count shows that the key wait was skipped.
  setenv("SHELL", "/bin/true", 1);
  Editor editor = Started();
  int bells = editor.screen.bells;
  RunKeys(editor, OO + QG2);
  EXPECT_EQ(editor.screen.bells, bells);
  EXPECT_EQ(Current(editor).lineNumber, 2);
}

}  // namespace

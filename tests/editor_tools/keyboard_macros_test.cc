// Keyboard macros and the ESC string, typed as a user would.
#include "editor/keyboard_macros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/editor_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string QM =
    "\x11"
    "M";
const std::string OM =
    "\x0f"
    "M";
const std::string KM =
    "\x0b"
    "M";
const std::string QF =
    "\x11"
    "F";
const std::string QR =
    "\x11"
    "R";
const std::string Home = "\0\x47"s, Down = "\0\x50"s, Right = "\0\x4d"s;

std::string Repeat(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

std::string Macro(const Editor& editor) {
  return std::string(editor.macroBuffer.begin(), editor.macroBuffer.begin() + editor.macroLength);
}

Editor Started(std::string_view text) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  // A key typed while a macro repeats would be taken as "stop or go on".
  editor.screen.scriptKeysWaiting = false;
  SetUpTextWindow(editor, text);
  return editor;
}

TEST(KeyboardMacros, RecordsKeysAsTheyWereRead) {
  struct Case {
    std::string keys;
    std::string macro;
    std::string message;
  };
  const Case cases[] = {
      // extended keys are 0 and the scan code; the closing ^Q M is not kept
      {QM + Home + "X" + Down + QM, "\0\x47X\0\x50"s, ""},
      // F3 is kept as the keys it stands for, prompt answers too
      {QM + "\0\x3d"s + "AB\r\rz" + QM,
       "\x11"
       "FAB\r\r",
       "AB not found. "},
      // playing is refused while recording, and its keys are dropped
      {QM + Right + OM + "z" + QM, "\0\x4d"s, "Cannot execute macro now! "},
      {QM + Right +
           "\x0f"
           "R" +
           "z" + QM,
       "\0\x4d"s, "Cannot read/write macro now! "},
      {OM + "z", "", "No macro defined! "},
      // 511 extended keys and the closing ^Q M fill the 1024 bytes; one more
      // key loses the macro
      {QM + Repeat(Right, 511) + QM, Repeat(Right, 511), ""},
      {QM + Repeat(Right, 513) + "z", "", "Macro buffer overflow! "},
  };
  for (const Case& c : cases) {
    Editor editor = Started("a\r\nb\r\n");
    RunKeys(editor, c.keys);
    EXPECT_EQ(Macro(editor), c.macro) << c.message;
    EXPECT_EQ(editor.lastMessage, c.message);
    EXPECT_FALSE(editor.macroRecording) << c.message;
  }
}

TEST(KeyboardMacros, ReplayedMacroAnswersPromptsFromItsKeys) {
  Editor editor = Started(NumberedLines(30));
  RunKeys(editor, QM + QF + "line 2\r\r" + QM);
  EXPECT_EQ(Current(editor).lineNumber, 2);
  // Played from the top, the macro finds again what it found: its own
  // answer, not a key from the keyboard (there is none).
  RunKeys(editor, QR + OM);
  EXPECT_EQ(Current(editor).lineNumber, 2);
  EXPECT_EQ(Current(editor).column, 7);
  EXPECT_FALSE(editor.macroPlaying);
  RunKeys(editor, OM);
  EXPECT_EQ(Current(editor).lineNumber, 20);
  EXPECT_EQ(editor.search.findText, "line 2");
  // the status line shows no E once the macro has ended
  EXPECT_EQ(RowText(editor.screen, 1)[38], ' ');
}

TEST(KeyboardMacros, RepeatedMacroStopsWhenItsSearchFails) {
  Editor editor = Started("x A\r\nA\r\nyy A A\r\nz");
  RunKeys(editor, QM + QF + "A\r\r" + QM);
  EXPECT_EQ(Current(editor).cursor, 3);
  // z answers the message of the failed search, which ends the repetition.
  RunKeys(editor, KM + "z");
  EXPECT_EQ(Current(editor).cursor, 14);
  EXPECT_EQ(editor.lastMessage, "A not found. ");
  EXPECT_FALSE(editor.macroPlaying);
  EXPECT_FALSE(editor.macroRepeat);
  EXPECT_EQ(editor.screen.scriptPos, editor.screen.script.size());
}

TEST(KeyboardMacros, RepeatedMacroStopsAtTheTextEndOrWithoutProgress) {
  // Down until the last line: the cursor never reaches the text end there,
  // but a run that moves nothing ends the repetition.
  Editor editor = Started(NumberedLines(40) + "last");
  RunKeys(editor, QM + Down + QM + KM);
  EXPECT_EQ(Current(editor).lineNumber, 41);
  EXPECT_FALSE(editor.macroPlaying);
  // Right until the text end.
  Editor other = Started("abcdef");
  RunKeys(other, QM + Right + QM + KM);
  EXPECT_EQ(Current(other).cursor, 6);
  EXPECT_FALSE(other.macroRepeat);
}

TEST(KeyboardMacros, RepeatedMacroThatStopsMakingProgressEndsWithAMessage) {
  const std::string Up = "\0\x48"s;
  const struct {
    const char* what;
    std::string text, keys, result;
  } cases[] = {
      // Recorded on the first line, repeated from the second: the last line
      // gets its X, then Down stops there.
      {"Home, X, Down", "ab\r\ncd\r\nef", QM + Home + "X" + Down + QM + KM, "Xab\r\nXcd\r\nXef"},
      {"X, Down", "ab\r\ncd\r\nefgh", QM + "X" + Down + QM + KM, "Xab\r\ncXd\r\nefXgh"},
      {"typing in place", "ab", QM + "X" + QM + KM, "XXab"},
      // Upwards, line after line, until the first line.
      {"Up, Home, ;", "a\r\nb\r\nc",
       "\x11"
       "c" +
           QM + Up + Home + ";" + QM + KM,
       ";;a\r\n;b\r\nc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor = Started(c.text);
    RunKeys(editor, c.keys + " ");
    EXPECT_EQ(WindowText(editor), c.result);
    EXPECT_EQ(editor.lastMessage, "Macro makes no progress! ");
    EXPECT_FALSE(editor.macroPlaying);
    EXPECT_FALSE(editor.macroRepeat);
  }
}

TEST(KeyboardMacros, EscStringIsTypedForEsc) {
  Editor editor = Started("x AB AB");
  // ^OE: the string A, B; ESC in a prompt then gives both keys.
  RunKeys(editor,
          "\x0f"
          "E"
          "AB\r" +
              QF + "\x1b\r\r");
  EXPECT_EQ(editor.escString, "AB");
  EXPECT_EQ(editor.search.findText, "AB");
  EXPECT_EQ(Current(editor).cursor, 4);
  // Control keys enter it with ^P: ESC now stands for ^Q F.
  RunKeys(editor,
          "\x0f"
          "E"
          "\x10\x11"
          "F\r"
          "\x1b"
          "AB\r\r");
  EXPECT_EQ(editor.escString,
            "\x11"
            "F");
  EXPECT_EQ(Current(editor).cursor, 7);
}

class MacroFileCommands : public ScratchDirTest {};

TEST_F(MacroFileCommands, WrittenAndReadBackGivesTheSameBytes) {
  Editor editor = Started("abc\r\ndef\r\n");
  RunKeys(editor, QM + Home + "X" + Down + QM);
  const std::string recorded = Macro(editor);
  ASSERT_EQ(recorded, "\0\x47X\0\x50"s);
  RunKeys(editor,
          "\x0f"
          "W"
          "m\r");
  EXPECT_EQ(Get("m.edm"), recorded);
  // An existing file is overwritten only after Y.
  RunKeys(editor,
          "\x0f"
          "W"
          "M\rn"
          "M.EDM\ry");
  EXPECT_EQ(Files(), std::vector<std::string>{"m.edm"});
  // Read back into an emptied macro: the same bytes.
  RunKeys(editor, QM + QM);
  EXPECT_EQ(editor.macroLength, 0);
  RunKeys(editor,
          "\x0f"
          "R"
          "nothere\r"
          "z"
          "m\r");
  EXPECT_EQ(editor.lastMessage, "Can't open nothere.EDM. ");
  EXPECT_EQ(Macro(editor), recorded);
  Put("big.edm", std::string(1025, 'x'));
  RunKeys(editor,
          "\x0f"
          "R"
          "big\r"
          "z");
  EXPECT_EQ(editor.lastMessage, "Macro buffer overflow! ");
  EXPECT_EQ(editor.macroLength, 0);
}

}  // namespace

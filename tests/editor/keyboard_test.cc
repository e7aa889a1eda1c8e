// Key translation, the ESC string, line input and the prefix commands.
#include "editor/keyboard.h"

#include "editor_fixture.h"

namespace {

struct KeyCase {
  std::string typed;  // scripted keys: extended keys as 0 and the scan code
  std::string read;   // ReadKey results as text: control codes as ^X, extended as <scan>
};

// Collects keys until the script runs out, so one typed key that yields several reads shows up as
// several codes in a row.
std::string ReadAll(Editor& editor) {
  std::string read;
  for (;;) {
    EditorKey key = ReadKey(editor);
    // Checked before the key is used: the read that finds the script at its end brings no key to
    // append.
    if (editor.keyboardEnded) return read;
    if (key.extended) {
      read += '<';
      read += std::to_string(key.code);
      read += '>';
    } else {
      read += ShowControlCodes(std::string(1, static_cast<char>(key.code)));
    }
  }
}

// Scan code 0x3b must come back as two reads, ^Q and then B, while 0x3f gives the single code ^L.
// Keys without a translation, such as 0x48, stay extended and show as <72>. With no ESC string
// set, ESC arrives as itself.
TEST(ReadKey, FunctionKeysBecomeControlSequences) {
  const KeyCase cases[] = {
      {"\0\x3b"s, "^QB"}, {"\0\x3c"s, "^QK"},  {"\0\x3d"s, "^QF"},  {"\0\x3e"s, "^QA"},
      {"\0\x3f"s, "^L"},  {"\0\x40"s, "^OO"},  {"\0\x41"s, "^KS"},  {"\0\x42"s, "^KR"},
      {"\0\x43"s, "^KD"}, {"\0\x44"s, "^KX"},  {"\0\x54"s, "^KB"},  {"\0\x55"s, "^KK"},
      {"\0\x59"s, "^OP"}, {"\0\x5a"s, "^KW"},  {"\0\x5d"s, "^KQ"},  {"\0\x75"s, "^QC"},
      {"\0\x77"s, "^QR"}, {"\0\x48"s, "<72>"}, {"\0\x53"s, "<83>"}, {"a\x1b"s, "a^["},
  };
  for (const KeyCase& c : cases) {
    Editor editor;
    editor.screen = ScriptedScreen(c.typed);
    EXPECT_EQ(ReadAll(editor), c.read) << c.read;
  }
}

// The whole string comes before the next typed key: "AB" and then x read as ABx. Each ESC types it
// anew, and without an ESC nothing of it appears.
TEST(ReadKey, EscTypesTheEscString) {
  struct Case {
    std::string escString, typed, read;
  } cases[] = {{"AB", "\x1bx", "ABx"}, {"A", "\x1b\x1b", "AA"}, {"^Q", "", ""}};
  for (const Case& c : cases) {
    Editor editor;
    editor.screen = ScriptedScreen(c.typed);
    editor.escString = c.escString;
    EXPECT_EQ(ReadAll(editor), c.read) << c.escString;
  }
}

struct InputCase {
  std::string typed;
  std::string answer;
  bool aborted;
  std::string shown;  // the prompt row after the input
};

// ^P takes the next key literally if it is a control key, so the first CR is entered and the
// second ends the input; ^P x enters nothing. ^O d 065 enters character 65, an A, and ^O a A
// enters A with the high bit set, 0x41 + 0x80 = 0xC1.
TEST(InputLine, EditingKeysAndCharacterEntry) {
  const InputCase cases[] = {
      {"abc\r", "abc", false, "Find: abc"},
      {"abc\bd\r", "abd", false, "Find: abd"},
      {"ac\0\x4b"s
       "b\0\x47"s
       "X\0\x4f"s
       "Y\r",
       "XabcY", false, "Find: XabcY"},
      {"\x10\r\r", "\r", false, "Find: ^M"},
      {"\x0f"
       "d065\r",
       "A", false, "Find: A"},
      {"\x0f\x04"
       "06x\r",
       "", false, "Find:"},  // x is no digit: nothing
      {"\x0f"
       "aA\r",
       "\xc1", false, "Find: \xc1"},
      {"\x10x\r", "", false, "Find:"},
      {"ab\x15", "", true, "Aborted. Press a key..."},
      {"\tz\r", "\tz", false, "Find: ^Iz"},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.shown);
    Editor editor;
    editor.screen = ScriptedScreen(c.typed);
    SetUpTextWindow(editor, "");
    ShowPrompt(editor, "Find: ");
    // A leftover answer must not show through: typing replaces it, and an abort leaves it empty.
    std::string answer = "old";
    InputLine(editor, answer);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(editor.inputAborted, c.aborted);
    // For the aborted case the row is not compared; its text only names the case in the trace.
    if (!c.aborted) {
      EXPECT_EQ(Row(editor, 1), c.shown);
    }
  }
}

// Of 86 characters typed, 80 remain. The S entered after Home still gets in at the front, and a q
// at the end gives way.
TEST(InputLine, AnswersAreCutAt80Characters) {
  Editor editor;
  editor.screen = ScriptedScreen(std::string(85, 'q') + "\0\x47"s + "S\r");
  SetUpTextWindow(editor, "");
  ShowPrompt(editor, "Source file: ");
  std::string answer;
  InputLine(editor, answer);
  EXPECT_EQ(answer, "S" + std::string(79, 'q'));
}

// C, c and ^C are 0x43, 0x63 and 0x03, which share their low five bits.
TEST(CommandTable, PrefixLettersIgnoreCaseAndControl) {
  // ^QC, ^Qc and ^Q^C all go to the start of the last line; an unknown
  // letter says so.
  for (std::string keys : {"\x11"
                           "C",
                           "\x11"
                           "c",
                           "\x11\x03"}) {
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, NumberedLines(40));
    RunKeys(editor, keys);
    EXPECT_EQ(Current(editor).lineNumber, 40) << keys;
  }
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, "x");
  RunKeys(editor, "\x0b#");
  // One bell for the unknown command, and row 1 holds the status line again.
  EXPECT_EQ(editor.screen.bells, 1);
  EXPECT_EQ(RowText(editor.screen, 1).substr(0, 17), "QWED 3-0 TEST.ASM");
}

}  // namespace

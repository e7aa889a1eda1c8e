// Find, replace, go to line and the error-mark search, typed as a user would.
#include "editor/find_replace.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/editor/editor_fixture.h"

namespace {

const std::string QF =
    "\x11"
    "F";
const std::string QA =
    "\x11"
    "A";
const std::string QE =
    "\x11"
    "E";
const std::string QG =
    "\x11"
    "G";
const std::string L = "\x0c";

std::string Text(const Editor& editor) {
  const WindowSlot& slot = editor.windows[static_cast<std::size_t>(editor.currentWindow)];
  return std::string(slot.buffer->bytes.begin(), slot.buffer->bytes.begin() + slot.length);
}

struct FindCase {
  std::string text;
  std::string keys;
  int32_t cursor;
  int line;
  int column;
  int row;
  std::string message;  // "" for none
};

TEST(FindCommands, CursorGoesAfterTheMatch) {
  const std::string listing = "        LDQ #2\r\n            ^ unknown mnemonic\r\nX^ Y\r\n";
  const FindCase cases[] = {
      // the third "ab" in any case
      {"ab AB Ab aB", QF + "ab\ru3\r", 8, 1, 9, 2, ""},
      // whole words; F3 is ^QF
      {"XAB AB", "\0\x3d"s + "AB\rW\r", 6, 1, 7, 2, ""},
      // overlapping occurrences count; the cursor ends at the text end
      {"AAA", QF + "AA\r2\r", 3, 1, 4, 2, ""},
      // ^L repeats with the same count, counted anew
      {"x AA AA AA AA", QF + "AA\r2\r" + L, 13, 1, 14, 2, ""},
      {"line 1\r\nline 2\r\nline 3\r\n", QF + "line\r\r" + L + "\0\x3f"s, 20, 3, 5, 4, ""},
      // the pattern's length decides the cursor, not the matched text
      {"LOOP: JMP LOOP", QF + "L*P\rJ\r", 3, 1, 4, 2, ""},
      // a line end in the find text, typed with ^P
      {"A\r\nB", QF + "\x10\r\x10\n\r\r", 3, 2, 1, 3, ""},
      // not found: the cursor stays and the text is shown with its control keys
      {"A\r\nB", QF + "\x10\r\x10\nC\r\r", 0, 1, 1, 2, "^M^JC not found. "},
      {"xyz", QF + "q\r\r", 0, 1, 1, 2, "q not found. "},
      {"xyz", QF + "y\r3\r", 0, 1, 1, 2, "y not found. "},
      // ^QE: just after the caret and blank that the assembler wrote
      {listing, QE, 30, 2, 15, 3, ""},
      {listing, QE + QE, 30, 2, 15, 3, "^  not found. "},
      // a match far below centres its line: 12 lines above it
      {NumberedLines(100), QF + "line 80\r\r", 709, 80, 8, 14, ""},
      // an empty find text ends quietly
      {"abc", QF + "\r", 0, 1, 1, 2, ""},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, c.text);
    RunKeys(editor, c.keys + (c.message.empty() ? "" : "z"));  // z answers a message
    const WindowSlot& slot = Current(editor);
    EXPECT_EQ(slot.cursor, c.cursor);
    EXPECT_EQ(slot.lineNumber, c.line);
    EXPECT_EQ(slot.column, c.column);
    EXPECT_EQ(slot.cursorRow, c.row);
    EXPECT_EQ(editor.lastMessage, c.message);
    EXPECT_EQ(Text(editor), c.text);
  }
}

TEST(FindCommands, GoToLine) {
  struct Case {
    std::string answer;
    int line;
    int bells;
    std::string message;
  };
  const Case cases[] = {
      {"3", 3, 0, ""},  {" 40 ", 40, 0, ""}, {"41", 1, 0, "Not found. "},          {"0", 1, 1, ""},
      {"-2", 1, 1, ""}, {"x", 1, 1, ""},     {"99999999999", 1, 0, "Not found. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, NumberedLines(40));
    int bellsBefore = editor.screen.bells;
    RunKeys(editor, QG + c.answer + "\r");
    EXPECT_EQ(Current(editor).lineNumber, c.line);
    EXPECT_EQ(Current(editor).cursor, NumberedLines(c.line - 1).size());
    EXPECT_EQ(editor.lastMessage, c.message);
    EXPECT_EQ(editor.screen.bells - bellsBefore, c.bells + (c.message.empty() ? 0 : 1));
  }
}

struct ReplaceCase {
  std::string text;
  int32_t capacity;
  std::string keys;
  std::string result;
  std::string message;
};

TEST(ReplaceCommands, ReplacesWithEveryOption) {
  const ReplaceCase cases[] = {
      // count 1: only the first
      {"A A A", 100, QA + "A\rx\rN\r", "x A A", ""},
      // a count beyond the matches replaces all and then reports the rest missing
      {"A A A A", 100, QA + "A\rBB\r10N\r", "BB BB BB BB", "A not found. "},
      // asking: Y replaces, any other key leaves the match, ^U stops
      {"A A A", 100, QA + "A\rx\r9\rYnY", "x A x", "A not found. "},
      {"A A A", 100, QA + "A\rx\r9\ry\x15", "x A A", ""},
      // the text shrinks and grows; a replacement holding the find text is
      // not found again
      {"ab ab", 100, QA + "ab\r\r9N\r", " ", "ab not found. "},
      {"abab", 100, QA + "ab\r\r9N\r", "", "ab not found. "},
      {"ab ab", 100, QA + "a\raaa\r9N\r", "aaab aaab", "a not found. "},
      {"aAa", 100, QA + "a\rb\r9NU\r", "bbb", "A not found. "},
      // line ends in the find text join the lines
      {"line 1\r\nline 2\r\n", 100, QA + "\x10\r\x10\n\r,\r9N\r", "line 1,line 2,",
       "^M^J not found. "},
      // whole words only
      {"AB XAB AB_ AB", 100, QA + "AB\rC\rWN9\r", "C XAB AB_ C", "AB not found. "},
      // wildcards: "?" takes any byte, "*" runs to the last fit in the text
      {"A1 A2", 100, QA + "A?\rB\r9NJ\r", "B B", "A? not found. "},
      {"LOOP: JMP LOOP\r\nX", 100, QA + "L*P\rQ\rJN\r", "Q\r\nX", ""},
      // F: no screen work during the run, the same result
      {"A A A A", 100, QA + "A\rBB\r10F\r", "BB BB BB BB", "A not found. "},
      // no room: the text stays as it was at that match
      {"AAAA", 6, QA + "A\rBB\r9N\r", "BBAAA", "Speicher voll! "},
      {"A", 2, QA + "A\rBB\rN\r", "A", "Speicher voll! "},
      // the same length needs no room, also in a full buffer
      {"AAAA", 4, QA + "A\rB\r9N\r", "BBBB", "A not found. "},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Editor editor;
    editor.screen = ScriptedScreen("");
    editor.screen.scriptKeysWaiting = false;  // a waiting key would answer instead of N
    SetUpTextWindow(editor, c.text, c.capacity);
    RunKeys(editor, c.keys + (c.message.empty() ? "" : "z"));  // z answers a message
    EXPECT_EQ(Text(editor), c.result);
    EXPECT_EQ(editor.lastMessage, c.message);
    EXPECT_EQ(Current(editor).modified, c.result != c.text);
    std::string firstLine = c.result.substr(0, c.result.find('\r'));
    EXPECT_EQ(Row(editor, 2), firstLine.erase(firstLine.find_last_not_of(' ') + 1));
  }
}

TEST(ReplaceCommands, RepeatReplacesTheNextAndMarkersFollow) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, "xxAxxAxx");
  WindowSlot& slot = Current(editor);
  slot.blockBegin = 3;
  slot.blockEnd = 6;
  RunKeys(editor, QA + "A\rYYY\rN\r");
  EXPECT_EQ(Text(editor), "xxYYYxxAxx");
  EXPECT_EQ(slot.cursor, 5);
  EXPECT_EQ(slot.blockBegin, 5);
  EXPECT_EQ(slot.blockEnd, 8);
  RunKeys(editor, L);
  EXPECT_EQ(Text(editor), "xxYYYxxYYYxx");
  EXPECT_EQ(slot.cursor, 10);
  EXPECT_EQ(slot.blockBegin, 5);
  EXPECT_EQ(slot.blockEnd, 10);
  EXPECT_EQ(slot.column, 11);
}

TEST(ReplaceCommands, QueryShowsTheMatchFirst) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, NumberedLines(100));
  // The match 50 lines down is centred and drawn before the question; the
  // keyboard ends there, which gives the question up.
  RunKeys(editor, QA + "line 50\rLINE\r\r");
  EXPECT_EQ(Row(editor, 14), "line 50");
  EXPECT_EQ(editor.screen.cursorRow, 14);
  EXPECT_EQ(editor.screen.cursorColumn, 8);
  EXPECT_EQ(Current(editor).modified, false);
  RunKeys(editor, QA + "line 51\rLINE\r\ry");
  EXPECT_EQ(Row(editor, 14), "line 50");
  EXPECT_EQ(Row(editor, 15), "LINE");
  EXPECT_EQ(RowText(editor.screen, 1).substr(0, 17), "QWED 3-0 TEST.ASM");
}

}  // namespace

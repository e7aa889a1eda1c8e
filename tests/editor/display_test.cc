// The status line and how text lines become screen rows.
#include "editor/display.h"

#include "editor_fixture.h"

namespace {

// The length counts the CR LF as two characters: 3 + 2 + 3 = 8.
TEST(StatusLine, FieldsStandInTheirColumns) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, "abc\r\ndef");
  EXPECT_EQ(RowText(editor.screen, 1),
            "QWED 3-0 TEST.ASM                0 I    Lgth:8/10216     Line:1/1     Col:1     ");
  EXPECT_EQ(RowAttributes(editor.screen, 1), std::string(77, 'R') + "   ");
}

// The name field has 24 columns, so the 31 characters are cut after MAINP and the 0 keeps its
// place in column 34.
TEST(StatusLine, ALongNameIsCutAndTheModeFieldStays) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, "");
  WindowSlot& slot = Current(editor);
  slot.fileName = "C:\\SOURCES\\PROJECT\\MAINPROG.ASM";  // 31 characters
  slot.autoIndent = true;
  slot.tabToWord = true;
  // The fields were changed after the window was set up, so the line has to be drawn again.
  DrawStatusLine(editor);
  EXPECT_EQ(RowText(editor.screen, 1).substr(0, 40), "QWED 3-0 C:\\SOURCES\\PROJECT\\MAINP0 IAS  ");
}

struct RenderCase {
  const char* what;
  std::string line;  // one line, with its CR LF when it has one
  int hScroll;
  // Offsets into the text. Equal values show no mark, and each mark replaces the character at its
  // offset.
  int32_t blockBegin, blockEnd;
  std::string shown;
};

TEST(RenderLine, TabsScrollTruncationAndMarks) {
  const std::string eighty(80, 'x');
  // Some expected strings are split into several literals because a hex escape takes every hex
  // digit that follows: "\xa9cd" would be read as one character.
  const RenderCase cases[] = {
      {"plain line", "abc\r\n", 0, 0, 0, "abc "},
      {"80 characters: 79 and the mark", eighty + "\r\n", 0, 0, 0, std::string(79, 'x') + "\x10"},
      {"tab reaching the right edge ends with one mark", std::string(75, 'a') + "\tb", 0, 0, 0,
       std::string(75, 'a') + "    \x10"},
      {"scrolled past a short line", "0123456789\r\n", 20, 0, 0, ""},
      {"scrolled into a tab", "ab\tc", 4, 0, 0, "    c"},
      {"scrolled: 80 more columns", std::string(30, 'y') + eighty, 20, 0, 0,
       std::string(10, 'y') + std::string(69, 'x') + "\x10"},
      {"block inside the line", "abcdef", 0, 1, 4,
       "a\xa9"
       "cd\xaa"
       "f"},
      {"begin and end together: no mark", "abcdef", 0, 3, 3, "abcdef"},
      {"only the begin set: end stays at 0", "abcdef", 0, 2, 0,
       "\xaa"
       "b\xa9"
       "def"},
      {"lone CR and LF are characters", "a\rb\nc", 0, 0, 0, "a\rb\nc"},
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, c.line);
    WindowSlot& slot = Current(editor);
    slot.hScroll = static_cast<int16_t>(c.hScroll);
    slot.blockBegin = c.blockBegin;
    slot.blockEnd = c.blockEnd;
    // The end passed is the start of the next line, so the CR LF is part of the range; by default
    // it shows as one blank.
    RenderLine(editor, 0, NextLineStart(slot, 0));
    EXPECT_EQ(editor.outputLine, c.shown);
  }
}

// The range 0 to 4 covers the tab, the x and the CR LF. The tab fills all eight of its columns
// with the mark.
TEST(RenderLine, LineEndAndTabDisplayCharacters) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, "\tx\r\n");
  Current(editor).tabFill = TabShownMark;
  Current(editor).eolMark = EolShownMark;
  RenderLine(editor, 0, 4);
  EXPECT_EQ(editor.outputLine, std::string(8, '\xfa') + "x\x11");
}

// Row 1 holds the status line, so 23 empty lines put the long one on row 25. Its truncation mark
// would fall in column 80, which must stay blank there.
TEST(Redraw, TheLastScreenCellIsNeverWritten) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  std::string text;
  for (int i = 0; i < 23; ++i) text += "\r\n";
  text += std::string(100, 'z');
  SetUpTextWindow(editor, text);
  EXPECT_EQ(RowText(editor.screen, 25), std::string(79, 'z') + " ");
  EXPECT_EQ(RowText(editor.screen, 24), std::string(80, ' '));
}

}  // namespace

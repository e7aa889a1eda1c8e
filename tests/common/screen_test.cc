// The screen grid and the scripted keyboard of the full-screen programs.
#include "common/screen.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

std::string Blank(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Rows and columns count from 1 and a row has 80 cells. A start outside the grid writes nothing at
// all, even where later characters would fall inside. Clearing takes in the start column: from
// column 6 that is 80 - 6 + 1 = 75 cells.
TEST(ScreenGrid, WritesAreCutAtTheEdgesAndKeepTheirAttribute) {
  Screen screen = ScriptedScreen("", 3);
  WriteText(screen, 1, 78, "ABCDE", AttrReverse);  // only ABC fit
  WriteText(screen, 2, 0, "never", AttrBright);    // column outside
  WriteText(screen, 4, 1, "never", AttrBright);    // row outside
  FillCells(screen, 3, 5, 3, '\xfa', AttrBright);
  EXPECT_EQ(RowText(screen, 1), Blank(77) + "ABC");
  EXPECT_EQ(RowAttributes(screen, 1), Blank(77) + "RRR");
  EXPECT_EQ(RowText(screen, 2), Blank(80));
  EXPECT_EQ(RowText(screen, 3), Blank(4) + "\xfa\xfa\xfa" + Blank(73));
  EXPECT_EQ(RowAttributes(screen, 3), Blank(4) + "BBB" + Blank(73));
  ClearToRowEnd(screen, 3, 6, AttrReverse);
  EXPECT_EQ(RowText(screen, 3), Blank(4) + "\xfa" + Blank(75));
  EXPECT_EQ(RowAttributes(screen, 3), Blank(4) + "B" + std::string(75, 'R'));
}

TEST(ScreenGrid, RowsScrollInsideTheirRegionOnly) {
  Screen screen = ScriptedScreen("", 5);
  for (int r = 1; r <= 5; ++r)
    WriteText(screen, r, 1, std::string(1, static_cast<char>('0' + r)), AttrBright);
  // Rows 2 to 4 hold 2, 3, 4 and become 3, 4, blank; rows 1 and 5 stay, which gives "134 5".
  ScrollRowsUp(screen, 2, 4, AttrNormal);
  std::string firsts;
  for (int r = 1; r <= 5; ++r) firsts += RowText(screen, r)[0];
  EXPECT_EQ(firsts, "134 5");
  // Now rows 1 to 3 hold 1, 3, 4 and become blank, 1, 3. The 4 falls out of the region instead of
  // moving to row 4.
  ScrollRowsDown(screen, 1, 3, AttrNormal);
  firsts.clear();
  for (int r = 1; r <= 5; ++r) firsts += RowText(screen, r)[0];
  EXPECT_EQ(firsts, " 13 5");
}

TEST(ScreenGrid, CursorIsClampedToTheGrid) {
  Screen screen = ScriptedScreen("", 25);
  PlaceScreenCursor(screen, 30, 0);
  EXPECT_EQ(screen.cursorRow, 25);
  EXPECT_EQ(screen.cursorColumn, 1);
  PlaceScreenCursor(screen, 0, 81);
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.cursorColumn, 80);
}

TEST(ScriptedKeys, ExtendedKeysAreZeroAndScanCodeAndTheEndNeverWaits) {
  // The s suffix is needed: as a plain C string the script would end at its zero byte. Zero and
  // 0x48 together make one key, so five reads go past the end twice.
  Screen screen = ScriptedScreen("a\0\x48\r"s);
  struct Expected {
    int code;
    bool extended;
  } expected[] = {{'a', false}, {ScanUp, true}, {13, false}, {KeyNone, false}, {KeyNone, false}};
  for (const Expected& e : expected) {
    ScreenKey key = ReadScreenKey(screen);
    EXPECT_EQ(key.code, e.code);
    EXPECT_EQ(key.extended, e.extended);
  }
  EXPECT_FALSE(ScreenKeyWaiting(screen));
}

TEST(ScriptedKeys, ASlowTypistNeverHasAKeyWaiting) {
  Screen screen = ScriptedScreen("ab");
  EXPECT_TRUE(ScreenKeyWaiting(screen));
  // This switch changes what the poll answers; a read still takes the next key of the script.
  screen.scriptKeysWaiting = false;
  EXPECT_FALSE(ScreenKeyWaiting(screen));
  EXPECT_EQ(ReadScreenKey(screen).code, 'a');
}

// Rows of the grid with trailing blanks cut, each ended by "|".
std::string TrimmedRows(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= screen.rows; ++row) {
    std::string line = RowText(screen, row);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "|";
  }
  return text;
}

TEST(Teletype, LineEndsWrapAndScroll) {
  struct Case {
    std::string text;
    std::string rows;  // the four rows afterwards
    int row, column;   // the cursor afterwards
  };
  const std::string x80(80, 'x');
  // A line end also returns to column 1, and a backspace stops there without erasing. Filling
  // column 80 wraps at once, so 80 characters leave the cursor at row 2, column 1. Five lines on
  // four rows push the first one out. Escape sequences are not obeyed: the last text is six plain
  // characters and ends at column 7.
  const Case cases[] = {
      {"ab\ncd", "ab|cd|||", 2, 3},
      {"abc\rX", "Xbc||||", 1, 2},
      {"abc\b\bY", "aYc||||", 1, 3},
      {"\b\bZ", "Z||||", 1, 2},
      {x80 + "y", x80 + "|y|||", 2, 2},
      {x80, x80 + "||||", 2, 1},
      {"1\n2\n3\n4\n5", "2|3|4|5|", 4, 2},
      {"1\n2\n3\n4\n", "2|3|4||", 4, 1},
      {"\x01\x1b[2J\xdb"s, "\x01\x1b[2J\xdb||||"s, 1, 7},
  };
  for (const Case& c : cases) {
    Screen screen = ScriptedScreen("", 4);
    TeletypeWrite(screen, c.text, AttrBright);
    EXPECT_EQ(TrimmedRows(screen), c.rows) << c.text;
    EXPECT_EQ(screen.cursorRow, c.row) << c.text;
    EXPECT_EQ(screen.cursorColumn, c.column) << c.text;
  }
}

TEST(Teletype, WritesInItsAttributeAndBeeps) {
  Screen screen = ScriptedScreen("", 3);
  TeletypeWrite(screen, "ab\a", AttrBright);
  // The bell is counted but takes no cell, so the third column keeps its old attribute.
  EXPECT_EQ(RowAttributes(screen, 1).substr(0, 3), "BB ");
  EXPECT_EQ(screen.bells, 1);
  // Rows scrolled in are blank in the attribute written.
  TeletypeWrite(screen, "\n\n\nc", AttrBright);
  // From row 1 two line ends reach row 3 and the third scrolls, so all 80 cells carry the
  // attribute although one letter is written.
  EXPECT_EQ(RowAttributes(screen, 3), std::string(80, 'B'));
  EXPECT_EQ(RowText(screen, 3), "c" + Blank(79));
}

}  // namespace

// The screen grid and the scripted keyboard; the terminal side is in
// screen_terminal.cc.
#include "common/screen.h"

#include <algorithm>

namespace {

// Rows count from 1, so 0 and screen.rows + 1 are both outside. WriteText, FillCells and the
// readers ask this before they form a cell address.
bool RowInside(const Screen& screen, int row) {
  return row >= 1 && row <= screen.rows;
}

// Row 3 starts at cell 160, after two rows of 80. The row is not checked here, so callers do that
// first; the scroll functions also pass last + 1, which for the bottom row gives the end pointer
// of the grid, good as a range end but not to be read.
ScreenCell* RowCells(Screen& screen, int row) {
  return screen.cells.data() + static_cast<std::size_t>(row - 1) * ScreenColumns;
}

// The teletype's line end: the cursor goes to the next row, the rows scroll
// up below the last one.
void TeletypeNextRow(Screen& screen, uint8_t attr) {
  screen.cursorColumn = 1;
  if (screen.cursorRow < screen.rows) {
    ++screen.cursorRow;
  } else {
    // The cursor row stays at screen.rows here, since the text moved up instead; attr colours the
    // blank row that appears.
    ScrollRowsUp(screen, 1, screen.rows, attr);
  }
}

}  // namespace

Screen ScriptedScreen(std::string_view keys, int rows) {
  Screen screen;
  screen.rows = rows;
  screen.cells.assign(static_cast<std::size_t>(rows) * ScreenColumns, ScreenCell{});
  // The view is copied with its length, so the 0 bytes that introduce extended keys survive.
  screen.script = std::string(keys);
  return screen;
}

void WriteText(Screen& screen, int row, int column, std::string_view text, uint8_t attr) {
  if (!RowInside(screen, row) || column < 1 || column > ScreenColumns) return;
  ScreenCell* cells = RowCells(screen, row);
  // The start column counts as room too: from column 79 there are 80 - 79 + 1 = 2 cells, so "abc"
  // leaves "ab".
  std::size_t room = static_cast<std::size_t>(ScreenColumns - column + 1);
  std::size_t count = std::min(room, text.size());
  for (std::size_t i = 0; i < count; ++i) {
    cells[column - 1 + static_cast<int>(i)] = {static_cast<unsigned char>(text[i]), attr};
  }
}

void FillCells(Screen& screen, int row, int column, int count, unsigned char ch, uint8_t attr) {
  if (!RowInside(screen, row) || column < 1 || column > ScreenColumns) return;
  ScreenCell* cells = RowCells(screen, row);
  // A count of zero or less puts last before column, and the loop then writes nothing.
  int last = std::min(ScreenColumns, column + count - 1);
  for (int c = column; c <= last; ++c) cells[c - 1] = {ch, attr};
}

void ClearToRowEnd(Screen& screen, int row, int column, uint8_t attr) {
  // A full row's width is enough from any column, because FillCells stops at the right edge: from
  // column 70 the end would be 149 and becomes 80.
  FillCells(screen, row, column, ScreenColumns, ' ', attr);
}

void ClearRow(Screen& screen, int row, uint8_t attr) {
  ClearToRowEnd(screen, row, 1, attr);
}

void ClearScreen(Screen& screen, uint8_t attr) {
  std::fill(screen.cells.begin(), screen.cells.end(), ScreenCell{' ', attr});
}

// The range is first trimmed to the grid, and an empty one changes nothing. With first equal to
// last the copy moves no cells and that single row is just blanked.
void ScrollRowsUp(Screen& screen, int first, int last, uint8_t attr) {
  first = std::max(first, 1);
  last = std::min(last, screen.rows);
  if (first > last) return;
  // Source and target overlap. Copying forward is right as the target lies before the source, so
  // each cell is read before it is overwritten.
  std::copy(RowCells(screen, first + 1), RowCells(screen, last + 1), RowCells(screen, first));
  ClearRow(screen, last, attr);
}

void ScrollRowsDown(Screen& screen, int first, int last, uint8_t attr) {
  first = std::max(first, 1);
  last = std::min(last, screen.rows);
  if (first > last) return;
  // The target lies after the source here, so the copy runs from the end; a forward copy would
  // repeat the first row all the way down.
  std::copy_backward(RowCells(screen, first), RowCells(screen, last), RowCells(screen, last + 1));
  ClearRow(screen, first, attr);
}

void PlaceScreenCursor(Screen& screen, int row, int column) {
  // std::clamp needs its lower bound not to exceed the upper one, so the screen must have at least
  // one row.
  screen.cursorRow = std::clamp(row, 1, screen.rows);
  screen.cursorColumn = std::clamp(column, 1, ScreenColumns);
}

void ShowScreenCursor(Screen& screen, bool visible) {
  screen.cursorVisible = visible;
}

void TeletypeWrite(Screen& screen, std::string_view text, uint8_t attr) {
  // The cursor fields are open to every caller, and the default case below indexes the grid with
  // them unchecked, so they are brought into range first.
  PlaceScreenCursor(screen, screen.cursorRow, screen.cursorColumn);
  for (char c : text) {
    switch (c) {
      case '\n':
        TeletypeNextRow(screen, attr);
        break;
      case '\r':
        screen.cursorColumn = 1;
        break;
      case '\a':
        ScreenBeep(screen);
        break;
      case '\b':
        // Only the cursor moves; the character it lands on stays until something overwrites it.
        if (screen.cursorColumn > 1) --screen.cursorColumn;
        break;
      default:
        RowCells(screen, screen.cursorRow)[screen.cursorColumn - 1] = {
            static_cast<unsigned char>(c), attr};
        // The wrap happens as soon as column 80 is filled, not at the next character. Eighty
        // characters from column 1 of row 5 followed by "\n" therefore end on row 7 of a 25-row
        // screen, with row 6 left untouched.
        if (++screen.cursorColumn > ScreenColumns) TeletypeNextRow(screen, attr);
        break;
    }
  }
}

// A row inside the grid gives all 80 characters, trailing blanks included; an empty result means
// the row is outside.
std::string RowText(const Screen& screen, int row) {
  std::string text;
  if (!RowInside(screen, row)) return text;
  const ScreenCell* cells = screen.cells.data() + static_cast<std::size_t>(row - 1) * ScreenColumns;
  for (int c = 0; c < ScreenColumns; ++c) text.push_back(static_cast<char>(cells[c].ch));
  return text;
}

std::string RowAttributes(const Screen& screen, int row) {
  std::string text;
  if (!RowInside(screen, row)) return text;
  const ScreenCell* cells = screen.cells.data() + static_cast<std::size_t>(row - 1) * ScreenColumns;
  for (int c = 0; c < ScreenColumns; ++c) {
    switch (cells[c].attr) {
      case AttrNormal:
        text.push_back(' ');
        break;
      case AttrReverse:
        text.push_back('R');
        break;
      case AttrBright:
        text.push_back('B');
        break;
      default:
        text.push_back('?');
        break;
    }
  }
  return text;
}

ScreenCell CellAt(const Screen& screen, int row, int column) {
  // Outside the grid the default cell comes back, a blank in AttrNormal, which a caller cannot
  // tell from a real blank cell.
  if (!RowInside(screen, row) || column < 1 || column > ScreenColumns) return {};
  return screen.cells[static_cast<std::size_t>(row - 1) * ScreenColumns + (column - 1)];
}

void AddScriptKeys(Screen& screen, std::string_view keys) {
  // scriptPos stays where it is, so keys already read are not repeated, and a script that had run
  // out delivers keys again.
  screen.script.append(keys);
}

// Cursor movement and the view commands. `column` is both the cursor's
// display column and the target of vertical moves.
#include "editor/cursor_moves.h"

#include <algorithm>

#include "editor/commands.h"
#include "editor/display.h"
#include "editor/text_buffer.h"

// The column reached replaces the target, so a short line lowers it for later moves too: from
// column 20 onto a line of five plain characters the cursor stops at column 6, and the next move
// down aims at 6.
void GoToColumn(Editor& editor) {
  WindowSlot& slot = Current(editor);
  const int target = slot.column;
  slot.cursor = LineStart(slot, slot.cursor);
  int c = 1;
  while (!AtLineEnd(slot, slot.cursor) && c < target && slot.cursor < slot.length) {
    unsigned char byte = TextAt(slot, slot.cursor++);
    c = byte == 9 ? NextTabStop(c) : c + 1;
  }
  if (c != target) {
    slot.column = static_cast<int16_t>(c);
    UpdateStatusFields(editor, StatusColumn);
  }
}

bool RowOfCursor(WindowSlot& slot) {
  slot.cursorRow = 2;
  // At length the cursor is on the row of the text's last line, or on the
  // row of its own after a final line end.
  const bool ownRow = OnEmptyLastLine(slot);
  int32_t p = slot.top;
  for (int r = 2; r <= slot.lastRow; ++r) {
    int32_t q = NextLineStart(slot, p);
    // With the cursor at length: for "ab" without a line end, row 2 runs from 0 to 2 and matches
    // because q is length. For "ab" with CR LF the length is 4 and ownRow is set, so row 2 (0 to
    // 4) is passed over and row 3, where p and q are both 4, is taken.
    if (p <= slot.cursor && (slot.cursor < q || (slot.cursor == slot.length && q == slot.length &&
                                                 (!ownRow || p == q)))) {
      slot.cursorRow = static_cast<int16_t>(r);
      return true;
    }
    p = q;
  }
  return false;
}

void GoToPosition(Editor& editor, int32_t p) {
  WindowSlot& slot = Current(editor);
  slot.cursor = std::clamp(p, 0, slot.length);
  if (slot.top <= slot.cursor && slot.cursor < slot.bottom) {
    int16_t oldRow = slot.cursorRow;
    RowOfCursor(slot);
    slot.lineNumber = static_cast<int16_t>(slot.lineNumber + slot.cursorRow - oldRow);
    slot.column = ColumnOfCursor(slot);
    UpdateStatusFields(editor, StatusLine | StatusColumn);
    return;
  }
  RecountLine(slot);
  int32_t top = LineStart(slot, slot.cursor);
  // With lastRow 24, top goes back 12 lines, which puts the cursor's line on row 14 unless the
  // start or end of the text is too near.
  for (int i = 0; i < slot.lastRow / 2; ++i) top = PrevLineStart(slot, top);
  slot.top = top;
  ComputeBottom(slot);
  RowOfCursor(slot);
  slot.column = ColumnOfCursor(slot);
  UpdateStatusFields(editor, StatusLine | StatusColumn);
  RedrawRows(editor, 2, slot.lastRow, slot.top, false, false);
}

void LineUp(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.cursorRow > 2) {
    --slot.cursorRow;
    --slot.lineNumber;
    UpdateStatusFields(editor, StatusLine);
  } else if (slot.top != 0) {
    // Counted before the scroll, because ScrollWindowDown prints the line field.
    --slot.lineNumber;
    ScrollWindowDown(editor);
  }
}

void LineDown(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.cursorRow < slot.lastRow) {
    ++slot.cursorRow;
    ++slot.lineNumber;
    UpdateStatusFields(editor, StatusLine);
  } else if (slot.bottom < slot.length) {
    ++slot.lineNumber;
    ScrollWindowUp(editor);
  } else if (OnEmptyLastLine(slot)) {
    // Onto the empty line after the final line end: the window moves up
    // one line to show it on the last row.
    ++slot.lineNumber;
    ComputeBottom(slot);
    RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
    UpdateStatusFields(editor, StatusLine | StatusColumn);
  }
}

// cursorRow stays as it is, since window and cursor both move by one line. lineNumber is left to
// the caller, who must change it first so that the scroll prints the new value.
void ScrollUp(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.cursor = NextLineStart(slot, slot.cursor);
  GoToColumn(editor);
  ScrollWindowUp(editor);
}

void ScrollDown(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.cursor = PrevLineStart(slot, LineStart(slot, slot.cursor));
  GoToColumn(editor);
  ScrollWindowDown(editor);
}

void CursorLeft(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.cursor == 0) return;
  if (AfterLineEnd(slot, slot.cursor)) {
    // Back over LF and CR, so that the cursor rests on the line end of the line above.
    slot.cursor -= 2;
    LineUp(editor);
    slot.column = ColumnOfCursor(slot);
  } else {
    --slot.cursor;
    // Stepping back onto a tab that covers columns 3 to 8 leads from column 9 to 3, not to 8, so
    // its column has to be counted.
    slot.column =
        IsTab(slot, slot.cursor) ? ColumnOfCursor(slot) : static_cast<int16_t>(slot.column - 1);
  }
  UpdateStatusFields(editor, StatusColumn);
}

void CursorRight(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.cursor >= slot.length) {
  } else if (AtLineEnd(slot, slot.cursor)) {
    // The cursor passes both bytes of the line end before LineDown is called, because the test for
    // the empty last line there looks at the moved cursor.
    slot.cursor += 2;
    slot.column = 1;
    LineDown(editor);
  } else if (IsTab(slot, slot.cursor)) {
    ++slot.cursor;
    slot.column = static_cast<int16_t>(NextTabStop(slot.column));
  } else {
    ++slot.cursor;
    ++slot.column;
  }
  UpdateStatusFields(editor, StatusColumn);
}

void CursorUp(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.cursorRow > 2) {
    --slot.cursorRow;
    --slot.lineNumber;
    slot.cursor = PrevLineStart(slot, LineStart(slot, slot.cursor));
    GoToColumn(editor);
    UpdateStatusFields(editor, StatusLine);
  } else if (slot.top != 0) {
    --slot.lineNumber;
    ScrollDown(editor);
  }
}

// True when a line end lies at or after the cursor: the cursor is not on the
// text's last line.
static bool LineBelow(const WindowSlot& slot) {
  // For "ab" with CR LF the length is 4. From cursor 1 the next line starts at 4, which is not
  // below length, but the line end at 2 is still ahead, so the result is true. From cursor 4 it is
  // false.
  if (NextLineStart(slot, slot.cursor) < slot.length) return true;
  return AfterLineEnd(slot, slot.length) && slot.length - 2 >= slot.cursor;
}

void CursorDown(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (slot.cursorRow < slot.lastRow) {
    if (!LineBelow(slot)) return;
    ++slot.cursorRow;
    slot.cursor = NextLineStart(slot, slot.cursor);
    ++slot.lineNumber;
    GoToColumn(editor);
    UpdateStatusFields(editor, StatusLine);
  } else if (slot.bottom < slot.length) {
    ++slot.lineNumber;
    ScrollUp(editor);
  }
}

void LineHome(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.cursor = LineStart(slot, slot.cursor);
  slot.column = 1;
  UpdateStatusFields(editor, StatusColumn);
}

void LineEndMove(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.cursor = LineStart(slot, slot.cursor);
  while (slot.cursor < slot.length && !AtLineEnd(slot, slot.cursor)) ++slot.cursor;
  // Tabs make the column differ from the number of characters passed, so it is counted from the
  // text.
  slot.column = ColumnOfCursor(slot);
  UpdateStatusFields(editor, StatusColumn);
}

void PageUp(Editor& editor) {
  WindowSlot& slot = Current(editor);
  const int32_t oldTop = slot.top;
  slot.cursor = LineStart(slot, slot.cursor);
  // lastRow - 1 is the number of text rows, 23 for lastRow 24. top, cursor and lineNumber step
  // together, so cursorRow stays right; once top is 0 the remaining steps change nothing.
  for (int i = 0; i < slot.lastRow - 1; ++i) {
    int32_t top = PrevLineStart(slot, slot.top);
    if (top != slot.top) {
      slot.top = top;
      --slot.lineNumber;
      slot.cursor = PrevLineStart(slot, slot.cursor);
    }
  }
  ComputeBottom(slot);
  // The window was at the start already, so the page move becomes a jump to the first line.
  // GoToColumn below still looks for the remembered column.
  if (slot.top == oldTop) {
    slot.cursorRow = 2;
    slot.cursor = 0;
    slot.lineNumber = 1;
  } else if (slot.top == 0) {
    RecountLine(slot);
  }
  GoToColumn(editor);
  UpdateStatusFields(editor, StatusLine | StatusColumn);
  RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
}

void PageDown(Editor& editor) {
  WindowSlot& slot = Current(editor);
  const int32_t oldTop = slot.top;
  int32_t p = slot.bottom;
  // The new bottom is found first, at most one page on. With only 5 lines left below the window,
  // bottom, cursor and lineNumber advance by 5.
  for (int i = 0; i < slot.lastRow - 1; ++i) {
    int32_t next = NextLineStart(slot, p);
    if (next != p) {
      p = next;
      ++slot.lineNumber;
      slot.cursor = NextLineStart(slot, slot.cursor);
    }
  }
  slot.bottom = p;
  int32_t top = p;
  // Counting top back from the new bottom keeps the last page full when the text is long enough.
  for (int i = 0; i < slot.lastRow - 1; ++i) top = PrevLineStart(slot, top);
  slot.top = top;
  // Nothing was left to scroll, so the cursor goes to the last line instead.
  if (slot.top == oldTop) {
    slot.cursor = PrevLineStart(slot, slot.bottom);
    RecountLine(slot);
    slot.cursorRow = static_cast<int16_t>(slot.lineNumber > slot.lastRow - 1 ? slot.lastRow
                                                                             : slot.lineNumber + 1);
  } else if (slot.bottom == slot.length) {
    RecountLine(slot);
  }
  GoToColumn(editor);
  UpdateStatusFields(editor, StatusLine | StatusColumn);
  RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
}

void TextStart(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.top = 0;
  ComputeBottom(slot);
  slot.cursorRow = 2;
  slot.column = 1;
  slot.cursor = 0;
  slot.lineNumber = 1;
  UpdateStatusFields(editor, StatusLine | StatusColumn);
  RedrawRows(editor, 2, slot.lastRow, slot.top, false, false);
}

void TextEnd(Editor& editor) {
  WindowSlot& slot = Current(editor);
  // The cursor leaves the empty line after a final line end first: the
  // window ends with the text's last line.
  slot.cursor = PrevLineStart(slot, slot.length);
  slot.top = slot.length;
  ComputeBottom(slot);
  slot.cursor = PrevLineStart(slot, slot.bottom);
  slot.column = 1;
  RecountLine(slot);
  slot.cursorRow =
      static_cast<int16_t>(slot.lineNumber > slot.lastRow - 1 ? slot.lastRow : slot.lineNumber + 1);
  UpdateStatusFields(editor, StatusLine | StatusColumn);
  RedrawRows(editor, 2, slot.lastRow, slot.top, false, false);
}

void GoToBlockBegin(Editor& editor) {
  GoToPosition(editor, Current(editor).blockBegin);
}
void GoToBlockEnd(Editor& editor) {
  GoToPosition(editor, Current(editor).blockEnd);
}

void ScrollViewLeft(Editor& editor) {
  WindowSlot& slot = Current(editor);
  // A last short step is cut: 10 goes to 0, not to -10. Only the view moves; column keeps its
  // value.
  slot.hScroll = static_cast<int16_t>(std::max(0, slot.hScroll - 20));
  RedrawWindow(editor);
}

void ScrollViewRight(Editor& editor) {
  WindowSlot& slot = Current(editor);
  // A step that would leave the int16_t range is skipped, not shortened.
  if (slot.hScroll <= INT16_MAX - 20) slot.hScroll = static_cast<int16_t>(slot.hScroll + 20);
  RedrawWindow(editor);
}

void ToggleTabDisplay(Editor& editor) {
  WindowSlot& slot = Current(editor);
  // Only the drawing changes: RenderLineFrom fills the cells of a tab with tabFill, and the text
  // keeps its tab bytes. The setting belongs to this window's slot.
  slot.tabFill = slot.tabFill == ' ' ? TabShownMark : ' ';
  RedrawRows(editor, 2, slot.lastRow, slot.top, false, false);
}

void ToggleEolDisplay(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.eolMark = slot.eolMark == ' ' ? EolShownMark : ' ';
  RedrawRows(editor, 2, slot.lastRow, slot.top, false, false);
}

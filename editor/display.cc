/*
 * Draws the current window: a status line on row 1 and text on rows 2 to lastRow. RedrawRows walks
 * the text line by line, RenderLineFrom turns a line into cells in outputLine, and
 * WriteRenderedRow copies them to the screen. While a macro plays or keys are waiting,
 * interruptible drawing stops and leaves bits in dirtyRows, which a later call with dirtyOnly
 * works off; the scrolling functions shift these bits along with the text. ShowPrompt writes over
 * row 1, so the status line has to be drawn again after a prompt or message.
 */
#include "editor/display.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/clock.h"
#include "common/memory.h"
#include "common/text.h"
#include "editor/keyboard.h"
#include "editor/text_buffer.h"

namespace {

// The length field is "length/room"; the line field "line/row".
std::string Fraction(int64_t a, int64_t b) {
  return std::to_string(a) + "/" + std::to_string(b);
}

// Bit r stands for window row r, so row 2 has the value 4 and rows must stay below 32.
uint32_t RowBit(int row) {
  return uint32_t{1} << row;
}

// Bits 2..lastRow of dirtyRows.
uint32_t TextRowMask(const WindowSlot& slot) {
  uint32_t mask = 0;
  for (int r = 2; r <= slot.lastRow; ++r) mask |= RowBit(r);
  return mask;
}

// Writes a rendered row from its x-th character at column x; the last cell of
// the screen is never written (on the PC it would scroll the screen).
void WriteRenderedRow(Editor& editor, int row, int x) {
  const std::string& line = editor.outputLine;
  int screenRow = ScreenRowOf(editor, row);
  std::string_view shown(line);
  if (shown.size() >= ScreenColumns && screenRow == ScreenRows) {
    shown = shown.substr(0, ScreenColumns - 1);
  }
  if (static_cast<std::size_t>(x - 1) < shown.size()) {
    WriteText(editor.screen, screenRow, x, shown.substr(static_cast<std::size_t>(x - 1)), TextAttr);
  }
  // The row may have held a longer line before, so the cells behind the new end are cleared.
  if (line.size() < ScreenColumns) {
    ClearToRowEnd(editor.screen, screenRow, static_cast<int>(line.size()) + 1, TextAttr);
  }
}

}  // namespace

int ScreenRowOf(const Editor& editor, int windowRow) {
  // Before the first window is open, prompts use the top of the screen.
  int offset = editor.currentWindow < 0 ? 0 : editor.windows[editor.currentWindow].screenOffset;
  return std::clamp(windowRow + offset, 1, ScreenRows);
}

void WriteAt(Editor& editor, int windowRow, int column, std::string_view text, uint8_t attr) {
  WriteText(editor.screen, ScreenRowOf(editor, windowRow), std::clamp(column, 1, ScreenColumns),
            text, attr);
}

void WriteAtCursor(Editor& editor, std::string_view text, uint8_t attr) {
  Screen& screen = editor.screen;
  WriteText(screen, screen.cursorRow, screen.cursorColumn, text, attr);
  PlaceScreenCursor(screen, screen.cursorRow, screen.cursorColumn + static_cast<int>(text.size()));
}

void DrawStatusLine(Editor& editor) {
  if (editor.currentWindow < 0) {  // a prompt before the first file: nothing to show
    ClearRow(editor.screen, 1, TextAttr);
    return;
  }
  const WindowSlot& slot = Current(editor);
  std::string line = "QWED 3-0 " + slot.fileName.substr(0, 24);
  // The name starts at column 10 and is cut to 24 characters, so it ends by column 33 and the mode
  // field fits at 34. replace counts from 0: index 40 is column 41. Ending at 77 leaves 78 to 80
  // for the key indicator.
  line.resize(77, ' ');
  line.replace(40, 5, "Lgth:");
  line.replace(57, 5, "Line:");
  line.replace(70, 4, "Col:");
  WriteAt(editor, 1, 1, line, StatusAttr);
  UpdateStatusFields(editor, 31);
}

void UpdateStatusFields(Editor& editor, int fields) {
  if (editor.currentWindow < 0) return;
  const WindowSlot& slot = Current(editor);
  // Either bit redraws the whole field: the window's number, then a letter or a blank for each
  // mode. E takes precedence over R while a macro plays.
  if ((fields & (8 | 16)) != 0) {
    std::string mode = std::to_string(editor.currentWindow) + " ";
    mode += slot.insertMode ? 'I' : ' ';
    mode += slot.autoIndent ? 'A' : ' ';
    mode += slot.tabToWord ? 'S' : ' ';
    mode += editor.macroPlaying ? 'E' : editor.macroRecording ? 'R' : ' ';
    WriteAt(editor, 1, 34, mode, StatusAttr);
  }
  if ((fields & StatusLength) != 0) {
    WriteAt(editor, 1, 46, PadRight(Fraction(slot.length, slot.capacity - slot.length), 11),
            StatusAttr);
  }
  if ((fields & StatusLine) != 0) {
    // The row is counted from the first text row: window row 2 is shown as 1.
    WriteAt(editor, 1, 63, PadRight(Fraction(slot.lineNumber, slot.cursorRow - 1), 7), StatusAttr);
  }
  if ((fields & StatusColumn) != 0) {
    WriteAt(editor, 1, 75, PadRight(std::to_string(slot.column), 3), StatusAttr);
  }
}

void RenderLine(Editor& editor, int32_t from, int32_t to) {
  RenderLineFrom(editor, from, to, 1);
}

void RenderLineFrom(Editor& editor, int32_t from, int32_t to, int firstColumn) {
  const WindowSlot& slot = Current(editor);
  std::string& out = editor.outputLine;
  // The visible cells before firstColumn are left blank: the caller writes
  // only from firstColumn on.
  out.assign(static_cast<std::size_t>(std::max(0, firstColumn - 1 - slot.hScroll)), ' ');
  // Column c belongs to index c - hScroll - 1 of the output. With firstColumn 31 and hScroll 20,
  // ten blanks come first and the character lands at index 10, screen column 11. In the column at
  // right a further character becomes TruncationMark, while a line end there still shows eolMark.
  const int right = slot.hScroll + ScreenColumns;
  int c = firstColumn;
  long beginIndex = -1;
  long endIndex = -1;
  bool stop = false;
  for (int32_t p = from; p < to && !stop; ++p) {
    bool visible = c > slot.hScroll;
    if (visible && p == slot.blockBegin) beginIndex = static_cast<long>(out.size());
    if (visible && p == slot.blockEnd) endIndex = static_cast<long>(out.size());
    unsigned char byte = TextAt(slot, p);
    // Only a CR that begins a line end finishes the row; a lone one is drawn like other
    // characters. This stop is also what lets RedrawCursorLine pass the text's length as the end.
    if (byte == 13 && AtLineEnd(slot, p)) {
      if (visible) out.push_back(static_cast<char>(slot.eolMark));
      break;
    }
    if (byte == 9) {
      // From column 5 a tab takes 4 cells, 5 to 8, and the next character is at 9. Cells left of
      // the view are counted but not stored, so a tab can be shown in part.
      int cells = 8 - ((c - 1) % 8);
      for (int i = 0; i < cells; ++i) {
        if (c < right) {
          if (c > slot.hScroll) out.push_back(static_cast<char>(slot.tabFill));
        } else {
          if (c > slot.hScroll) out.push_back(static_cast<char>(TruncationMark));
          stop = true;
          break;
        }
        ++c;
      }
      continue;
    }
    if (c < right) {
      if (visible) out.push_back(static_cast<char>(byte));
    } else {
      if (visible) out.push_back(static_cast<char>(TruncationMark));
      stop = true;
    }
    ++c;
  }
  // The marks replace the cells at the two ends of the block instead of being inserted, so no
  // column shifts. Equal indexes mean an empty block or no end within this row.
  if (beginIndex != endIndex) {
    if (beginIndex >= 0 && beginIndex < static_cast<long>(out.size())) {
      out[static_cast<std::size_t>(beginIndex)] = static_cast<char>(BlockBeginMark);
    }
    if (endIndex >= 0 && endIndex < static_cast<long>(out.size())) {
      out[static_cast<std::size_t>(endIndex)] = static_cast<char>(BlockEndMark);
    }
  }
}

bool DrawingDeferred(Editor& editor) {
  return editor.macroPlaying || ScreenKeyWaiting(editor.screen);
}

// startPos must be the start of the line that belongs on firstRow. Behind the end of the text the
// line is empty, and its row is blanked.
void RedrawRows(Editor& editor, int firstRow, int lastRowToDraw, int32_t startPos,
                bool interruptible, bool dirtyOnly) {
  if (dirtyOnly && editor.dirtyRows == 0) return;
  const WindowSlot& slot = Current(editor);
  firstRow = std::clamp(firstRow, 2, static_cast<int>(slot.lastRow));
  lastRowToDraw = std::clamp(lastRowToDraw, 2, static_cast<int>(slot.lastRow));
  if (firstRow > lastRowToDraw) return;
  int32_t pos = startPos;
  for (int row = firstRow; row <= lastRowToDraw; ++row) {
    if (interruptible && DrawingDeferred(editor)) {
      // With dirtyOnly the rows not reached still have their bits. Otherwise they are noted here,
      // or they would keep their old content.
      if (!dirtyOnly) {
        for (int r = row; r <= lastRowToDraw; ++r) editor.dirtyRows |= RowBit(r);
      }
      return;
    }
    bool draw = !dirtyOnly || (editor.dirtyRows & RowBit(row)) != 0;
    // Needed for rows that are not drawn as well, since each row's text starts where the row
    // before it ended.
    int32_t next = NextLineStart(slot, pos);
    if (draw) {
      RenderLine(editor, pos, next);
      WriteRenderedRow(editor, row, 1);
      editor.dirtyRows &= ~RowBit(row);
    }
    pos = next;
  }
}

void MarkAllRows(Editor& editor) {
  editor.dirtyRows |= TextRowMask(Current(editor));
}

void RedrawCursorLine(Editor& editor, int beforeColumn) {
  const WindowSlot& slot = Current(editor);
  uint32_t bit = RowBit(slot.cursorRow);
  if (DrawingDeferred(editor)) {
    editor.dirtyRows |= bit;
    return;
  }
  // A pending row will be drawn whole later, so a partial drawing now would gain nothing.
  if ((editor.dirtyRows & bit) != 0) return;
  // The character before the cursor and its column: known from the cursor's
  // column unless it is a tab or a CR, so the line is not scanned from its
  // start. The row ends at the line end or the right edge.
  int32_t from = slot.cursor;
  int before = 1;
  if (slot.cursor > 0 && !AfterLineEnd(slot, slot.cursor)) {
    from = slot.cursor - 1;
    const unsigned char byte = TextAt(slot, from);
    // With the cursor in column 12 behind a plain character, that character is in column 11.
    // Behind a tab it may start up to 8 columns back, so without beforeColumn the line is rendered
    // from its start and the column counted.
    before = beforeColumn > 0 ? beforeColumn : slot.column - 1;
    if (beforeColumn <= 0 && (byte == 9 || byte == 13 || slot.column <= 1)) {
      from = LineStart(slot, slot.cursor);
      RenderLine(editor, from, NextLineStart(slot, slot.cursor));
      before = slot.cursor > from ? ColumnAfter(slot, from, slot.cursor - 1) : 1;
      WriteRenderedRow(editor, slot.cursorRow, std::max(1, before - slot.hScroll));
      return;
    }
  }
  RenderLineFrom(editor, from, slot.length, before);
  WriteRenderedRow(editor, slot.cursorRow, std::max(1, before - slot.hScroll));
}

void RedrawWindow(Editor& editor) {
  DrawStatusLine(editor);
  RedrawRows(editor, 2, Current(editor).lastRow, Current(editor).top, false, false);
  PlaceCursor(editor);
}

// Pending rows move with the text they stand for, whether a macro or
// typed-ahead keys deferred them.
void ScrollWindowUp(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.top = NextLineStart(slot, slot.top);
  slot.bottom = NextLineStart(slot, slot.bottom);
  // A pending row 5 becomes row 4, and the mask drops the bit shifted out of row 2. The bit of
  // lastRow is cleared by the redraw below.
  editor.dirtyRows = ((editor.dirtyRows >> 1) | RowBit(slot.lastRow)) & TextRowMask(slot);
  ScrollRowsUp(editor.screen, ScreenRowOf(editor, 2), ScreenRowOf(editor, slot.lastRow), TextAttr);
  // bottom is where the first line after the window starts, so the line before it belongs on
  // lastRow.
  RedrawRows(editor, slot.lastRow, slot.lastRow, LineStart(slot, PrevLineStart(slot, slot.bottom)),
             false, false);
  UpdateStatusFields(editor, StatusLine | StatusColumn);
}

void ScrollWindowDown(Editor& editor) {
  WindowSlot& slot = Current(editor);
  slot.top = PrevLineStart(slot, slot.top);
  if (slot.bottom < slot.length) {
    slot.bottom = PrevLineStart(slot, slot.bottom);
  } else {
    // The last row may have shown the empty line after a final line end,
    // which starts at length too: bottom is counted from top.
    slot.bottom = slot.top;
    for (int r = 2; r <= slot.lastRow; ++r) slot.bottom = NextLineStart(slot, slot.bottom);
  }
  // A pending row 5 becomes row 6, a bit shifted past lastRow is masked off, and row 2 waits for
  // the line that has just come into view.
  editor.dirtyRows = ((editor.dirtyRows << 1) | RowBit(2)) & TextRowMask(slot);
  ScrollRowsDown(editor.screen, ScreenRowOf(editor, 2), ScreenRowOf(editor, slot.lastRow),
                 TextAttr);
  RedrawRows(editor, 2, 2, slot.top, false, false);
  UpdateStatusFields(editor, StatusLine | StatusColumn);
}

void PlaceCursor(Editor& editor) {
  const WindowSlot& slot = Current(editor);
  // In a scrolled view the cursor's column can lie outside the screen. The screen cursor then
  // stays at the nearer edge, and slot.column is not changed.
  PlaceScreenCursor(editor.screen, ScreenRowOf(editor, slot.cursorRow),
                    std::clamp(slot.column - slot.hScroll, 1, ScreenColumns));
}

void Beep(Editor& editor) {
  ScreenBeep(editor.screen);
}

void ShowPrompt(Editor& editor, std::string_view text) {
  std::string_view shown = text.substr(0, std::min<std::size_t>(text.size(), ScreenColumns));
  int row = ScreenRowOf(editor, 1);
  WriteText(editor.screen, row, 1, shown, TextAttr);
  ClearToRowEnd(editor.screen, row, static_cast<int>(shown.size()) + 1, TextAttr);
  PlaceScreenCursor(editor.screen, row, static_cast<int>(shown.size()) + 1);
}

void ShowMessage(Editor& editor, std::string_view text) {
  editor.lastMessage = std::string(text);
  ShowPrompt(editor, text);
  WaitKey(editor);
}

void ShowStatusNote(Editor& editor, std::string_view note) {
  DrawStatusLine(editor);
  // A name of 8 characters fills columns 10 to 17, so the note starts at column 20 with two blanks
  // between.
  const int column =
      12 + static_cast<int>(std::min<std::size_t>(Current(editor).fileName.size(), 24));
  WriteAt(editor, 1, column, note, StatusAttr);
  ClearToRowEnd(editor.screen, ScreenRowOf(editor, 1), column + static_cast<int>(note.size()),
                StatusAttr);
  // RunNextCommand finds this flag at the next key and restores the fields that the note covers.
  editor.statusNote = true;
  Beep(editor);
}

void ShowFailure(Editor& editor, std::string_view text, std::string_view reason) {
  editor.lastMessage = std::string(text);
  ShowPrompt(editor, text);
  WriteAtCursor(editor, "Press a key...", TextAttr);
  // The reason has to be on the screen before the key is awaited, which is why WaitKey, which
  // reads the key at once, is not used here.
  ShowReason(editor, reason);
  Beep(editor);
  ReadKey(editor);
}

void ShowReason(Editor& editor, std::string_view reason) {
  // Stored even when empty, so that the reason of an earlier failure does not linger.
  editor.lastReason = std::string(reason);
  if (reason.empty()) return;
  const int row = editor.screen.cursorRow;
  const int column = editor.screen.cursorColumn;
  std::string shown(1, '(');
  shown.append(reason);
  shown += ')';
  // One column stays blank before the bracket, and the cursor returns to its place right behind
  // the prompt.
  WriteText(editor.screen, row, column + 1, shown, TextAttr);
  PlaceScreenCursor(editor.screen, row, column);
}

void WaitKey(Editor& editor) {
  WriteAtCursor(editor, "Press a key...", TextAttr);
  Beep(editor);
  // The key only ends the wait; it is dropped and not run as a command.
  ReadKey(editor);
}

void ShowDateTime(Editor& editor) {
  DateTime now = TakeDateTime(false);
  char text[48];
  // Day and month are not padded, but the parts of the time get two digits: 9, 5 and 7 read
  // 09:05:07.
  std::snprintf(text, sizeof text, " %d.%d.%d %02d:%02d:%02d  ", now.day, now.month, now.year,
                now.hour, now.minute, now.second);
  WriteAtCursor(editor, text, TextAttr);
}

uint64_t EditorFreeMemory(const Editor& editor) {
  // A memoryCap of 0 means no limit and is passed on as the largest value.
  uint64_t cap = editor.memoryCap != 0 ? editor.memoryCap : UINT64_MAX;
  return FreeMemoryBytes(cap);
}

void ShowFreeMemory(Editor& editor) {
  int lastRow = editor.currentWindow < 0 ? ScreenRows : Current(editor).lastRow;
  std::string text = std::to_string(EditorFreeMemory(editor) / 1024) + " kbytes free memory. ";
  int row = ScreenRowOf(editor, lastRow);
  // This covers the text on the window's last row without setting its dirty bit, so bringing the
  // row back is left to the caller.
  WriteText(editor.screen, row, 1, text, TextAttr);
  ClearToRowEnd(editor.screen, row, static_cast<int>(text.size()) + 1, TextAttr);
  PlaceScreenCursor(editor.screen, row, static_cast<int>(text.size()) + 1);
  ShowDateTime(editor);
  WaitKey(editor);
}

// Typing, character entry and the four deletions.
#include "editor/typing.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/commands.h"
#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/keyboard.h"
#include "editor/text_buffer.h"
#include "editor/undo.h"

namespace {

bool IsBlank(unsigned char c) {
  return c == ' ' || c == 9;
}

// With tab-to-word, a tab becomes the spaces up to below the next word of
// the line above.
int TabToWordSpaces(const WindowSlot& slot) {
  int32_t start = LineStart(slot, slot.cursor);
  if (start == 0) return 1;
  int32_t above = PrevLineStart(slot, start);
  int32_t aboveEnd = start - 2;  // its CR
  int32_t d = slot.cursor - start;
  if (aboveEnd - above <= d) return 1;
  int count = 0;
  int32_t p = above + d;
  while (p < aboveEnd && !IsBlank(TextAt(slot, p))) {
    ++count;
    ++p;
  }
  while (p < aboveEnd && IsBlank(TextAt(slot, p))) {
    ++count;
    ++p;
  }
  return std::max(count, 1);
}

constexpr unsigned char CR = 13;

// The column is kept key by key instead of being counted from the line
// start: the change at the cursor leaves the bytes before it in place. Only
// a CR just before the cursor (a line end that a change can make or break)
// and columns beyond the 16-bit range need the count.
bool ColumnFollows(const WindowSlot& slot) {
  return (slot.cursor == 0 || TextAt(slot, slot.cursor - 1) != CR) && slot.column >= 1 &&
         slot.column < 32000;
}

// The column after a byte typed at a place with the column `before`.
int16_t ColumnAfterByte(int before, unsigned char byte) {
  return static_cast<int16_t>(byte == 9 ? NextTabStop(before) : before + 1);
}

// Inserts one byte at the cursor, or beeps when there is no room.
void InsertAtCursor(Editor& editor, unsigned char byte) {
  WindowSlot& slot = Current(editor);
  if (!HasRoom(slot, 1)) {
    Beep(editor);
    return;
  }
  const bool follows = ColumnFollows(slot);
  const int before = slot.column;
  ShiftMarkers(slot, slot.cursor, 1);
  InsertBytes(slot, slot.cursor, std::string_view(reinterpret_cast<const char*>(&byte), 1));
  ++slot.cursor;
  ++slot.bottom;
  slot.column = follows ? ColumnAfterByte(before, byte) : ColumnOfCursor(slot);
  RedrawCursorLine(editor, follows ? before : 0);
  UpdateStatusFields(editor, StatusLength | StatusColumn);
}

void TypeOrdinary(Editor& editor, unsigned char k, bool tabToWord) {
  if (k == 9 && tabToWord) {
    int spaces = TabToWordSpaces(Current(editor));
    for (int i = 0; i < spaces; ++i) InsertAtCursor(editor, ' ');
    return;
  }
  InsertAtCursor(editor, k);
}

void BreakLine(Editor& editor) {
  WindowSlot& slot = Current(editor);
  // The indentation to copy: the blanks at the line start, unless the line
  // is blank up to its end.
  std::string indent;
  if (slot.autoIndent) {
    int32_t p = LineStart(slot, slot.cursor);
    while (p < slot.cursor && IsBlank(TextAt(slot, p)))
      indent += static_cast<char>(TextAt(slot, p++));
    if (p == slot.cursor && (AtLineEnd(slot, p) || p == slot.length)) indent.clear();
  }
  if (!HasRoom(slot, 2)) {
    Beep(editor);
    return;
  }
  ShiftMarkers(slot, slot.cursor, 2);
  InsertBytes(slot, slot.cursor, "\r\n");
  slot.cursor += 2;
  slot.column = 1;
  ++slot.lineNumber;
  if (slot.cursorRow < slot.lastRow - 1) {
    ++slot.cursorRow;
    ComputeBottom(slot);
    RedrawRows(editor, slot.cursorRow - 1, slot.lastRow, LineStart(slot, slot.cursor - 2), true,
               false);
  } else {
    // The window scrolls up one line; at the text's end it shows the new
    // empty line on its last row.
    slot.top = NextLineStart(slot, slot.top);
    ComputeBottom(slot);
    RowOfCursor(slot);
    RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
  }
  UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
  for (std::size_t i = 0; i < indent.size(); ++i) {
    bool lastTab = i + 1 == indent.size() && indent[i] == 9;
    TypeOrdinary(editor, static_cast<unsigned char>(indent[i]), lastTab && slot.tabToWord);
  }
}

void Overwrite(Editor& editor, unsigned char k) {
  WindowSlot& slot = Current(editor);
  if (k == 13) {
    CursorDown(editor);
    return;
  }
  if (k == 10) return;
  if (AtLineEnd(slot, slot.cursor)) {
    InsertAtCursor(editor, k);
    return;
  }
  if (slot.cursor >= slot.length) {
    Beep(editor);
    return;
  }
  const bool follows = ColumnFollows(slot);
  const int before = slot.column;
  NoteChange(slot, slot.cursor, 1, 1);
  slot.buffer->bytes[static_cast<std::size_t>(slot.cursor)] = k;
  ++slot.cursor;
  slot.column = follows ? ColumnAfterByte(before, k) : ColumnOfCursor(slot);
  RedrawCursorLine(editor, follows ? before : 0);
  UpdateStatusFields(editor, StatusLength | StatusColumn);
}

// After BS or Del inside a line: a cursor left on the empty place after the
// text's final line end goes back to the end of the line above. `column`:
// the cursor's column when the caller knows it, else 0.
void AfterInlineDeletion(Editor& editor, int column) {
  WindowSlot& slot = Current(editor);
  if (slot.cursor == slot.length && AfterLineEnd(slot, slot.cursor)) {
    slot.cursor -= 2;
    --slot.lineNumber;
    if (slot.top != 0) {
      slot.top = PrevLineStart(slot, slot.top);
    } else if (slot.cursorRow > 2) {
      --slot.cursorRow;
    }
    ComputeBottom(slot);
    slot.column = ColumnOfCursor(slot);
    RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
    UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
    return;
  }
  slot.column = column > 0 ? static_cast<int16_t>(column) : ColumnOfCursor(slot);
  RedrawCursorLine(editor);
  UpdateStatusFields(editor, StatusLength | StatusColumn);
}

// After Del joined two lines or ^Y removed one. `showedEnd`: the window
// showed the text's end before the removal.
void AfterLineRemoval(Editor& editor, bool showedEnd, bool lineDelete) {
  WindowSlot& slot = Current(editor);
  if (slot.cursorRow > 3 && slot.top != 0 && showedEnd) {
    slot.top = PrevLineStart(slot, slot.top);
    if (slot.cursor == slot.length && AfterLineEnd(slot, slot.cursor)) {
      slot.cursor = lineDelete ? PrevLineStart(slot, slot.cursor) : slot.cursor - 2;
      --slot.lineNumber;
    } else {
      ++slot.cursorRow;
    }
    ComputeBottom(slot);
    RowOfCursor(slot);
    slot.column = ColumnOfCursor(slot);
    RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
  } else {
    ComputeBottom(slot);
    slot.column = ColumnOfCursor(slot);
    RedrawRows(editor, slot.cursorRow, slot.lastRow, LineStart(slot, slot.cursor), true, false);
  }
  UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
}

unsigned char ReadDigitsCode(Editor& editor, bool& ok) {
  int value = 0;
  ok = true;
  for (int i = 0; i < 3 && ok; ++i) {
    EditorKey d = NextKey(editor);
    ok = !d.extended && d.code >= '0' && d.code <= '9';
    value = value * 10 + (d.code - '0');
  }
  return static_cast<unsigned char>(value % 256);
}

}  // namespace

void TypeChar(Editor& editor, unsigned char k) {
  WindowSlot& slot = Current(editor);
  SetEditKind(slot, k == 13 ? EditKind::LineBreak : EditKind::Typing);
  if (!slot.insertMode) {
    Overwrite(editor, k);
    return;
  }
  if (k == 13) {
    BreakLine(editor);
  } else if (k != 10) {
    TypeOrdinary(editor, k, slot.tabToWord);
  }
}

void SaveDeleted(Editor& editor, int32_t from, int32_t count, bool prepend) {
  if (!editor.deleteChain) {
    editor.deleteFill = 0;
    editor.deleteChain = true;
  }
  if (count <= 0) return;
  const WindowSlot& slot = Current(editor);
  if (count > static_cast<int32_t>(DeleteBufferSize) - editor.deleteFill) {
    ShowMessage(editor, "Delete buffer overflow! ");
    DrawStatusLine(editor);
    return;
  }
  unsigned char* buffer = editor.deleteBuffer.data();
  const unsigned char* text = slot.buffer->bytes.data() + from;
  if (prepend) {
    std::memmove(buffer + count, buffer, static_cast<std::size_t>(editor.deleteFill));
    std::memcpy(buffer, text, static_cast<std::size_t>(count));
  } else {
    std::memcpy(buffer + editor.deleteFill, text, static_cast<std::size_t>(count));
  }
  editor.deleteFill = static_cast<int16_t>(editor.deleteFill + count);
}

void TypeCurrentKey(Editor& editor) {
  Current(editor).modified = true;
  TypeChar(editor, editor.currentKey.code);
}

void ToggleInsertMode(Editor& editor) {
  Current(editor).insertMode = !Current(editor).insertMode;
  UpdateStatusFields(editor, StatusMode);
}

void ToggleAutoIndent(Editor& editor) {
  Current(editor).autoIndent = !Current(editor).autoIndent;
  UpdateStatusFields(editor, StatusMode);
}

void ToggleTabToWord(Editor& editor) {
  Current(editor).tabToWord = !Current(editor).tabToWord;
  UpdateStatusFields(editor, StatusMode);
}

void ControlCharacter(Editor& editor) {
  Current(editor).modified = true;
  EditorKey k = NextKey(editor);
  if (k.extended || k.code >= 32) {
    Beep(editor);
    return;
  }
  TypeChar(editor, k.code);
}

void HighCharacter(Editor& editor) {
  Current(editor).modified = true;
  EditorKey k = NextKey(editor);
  TypeChar(editor, static_cast<unsigned char>((k.code & 0x7F) | 0x80));
}

void DecimalCharacter(Editor& editor) {
  Current(editor).modified = true;
  bool ok = false;
  unsigned char code = ReadDigitsCode(editor, ok);
  if (!ok) {
    Beep(editor);
    return;
  }
  TypeChar(editor, code);
}

void DeleteBeforeCursor(Editor& editor) {
  WindowSlot& slot = Current(editor);
  SetEditKind(slot, EditKind::Deleting);
  if (slot.cursor == 0) {
    Beep(editor);
    return;
  }
  const int32_t old = slot.cursor;
  if (!AfterLineEnd(slot, old)) {
    // The removed byte was one column wide unless it is a tab or a line-end
    // character, or a CR before it may pair with what follows.
    const unsigned char removed = TextAt(slot, old - 1);
    const bool follows = removed != 9 && removed != CR && removed != 10 &&
                         (old < 2 || TextAt(slot, old - 2) != CR) && slot.column > 1 &&
                         slot.column < 32000;
    SaveDeleted(editor, old - 1, 1, true);
    ShiftMarkers(slot, old, -1);
    RemoveBytes(slot, old - 1, 1);
    --slot.cursor;
    --slot.bottom;
    AfterInlineDeletion(editor, follows ? slot.column - 1 : 0);
    return;
  }
  // Joining the line with the one above.
  const bool showedEnd = slot.bottom >= slot.length;
  SaveDeleted(editor, old - 2, 2, true);
  ShiftMarkers(slot, old, -2);
  RemoveBytes(slot, old - 2, 2);
  slot.cursor -= 2;
  --slot.lineNumber;
  if (slot.top >= old) slot.top -= 2;
  if (slot.top != 0 && (slot.cursorRow <= 3 || showedEnd)) {
    slot.top = PrevLineStart(slot, slot.top);
  } else if (slot.cursorRow > 2) {
    --slot.cursorRow;
  }
  ComputeBottom(slot);
  RowOfCursor(slot);
  slot.column = ColumnOfCursor(slot);
  RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
  UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
}

void DeleteAtCursor(Editor& editor) {
  WindowSlot& slot = Current(editor);
  SetEditKind(slot, EditKind::Deleting);
  Current(editor).modified = true;
  if (slot.cursor >= slot.length) {
    Beep(editor);
    return;
  }
  if (!AtLineEnd(slot, slot.cursor)) {
    const bool follows = ColumnFollows(slot);  // the bytes before the cursor stay
    SaveDeleted(editor, slot.cursor, 1, false);
    ShiftMarkers(slot, slot.cursor + 1, -1);
    RemoveBytes(slot, slot.cursor, 1);
    --slot.bottom;
    AfterInlineDeletion(editor, follows ? slot.column : 0);
    return;
  }
  const bool showedEnd = slot.bottom >= slot.length;
  SaveDeleted(editor, slot.cursor, 2, false);
  ShiftMarkers(slot, slot.cursor + 2, -2);
  RemoveBytes(slot, slot.cursor, 2);
  AfterLineRemoval(editor, showedEnd, false);
}

void DeleteLine(Editor& editor) {
  WindowSlot& slot = Current(editor);
  SetEditKind(slot, EditKind::Deleting);
  const int32_t s = LineStart(slot, slot.cursor);
  const int32_t e = NextLineStart(slot, s);
  if (s == e) {
    Beep(editor);
    return;
  }
  const bool showedEnd = slot.bottom >= slot.length;
  SaveDeleted(editor, s, slot.cursor - s, true);
  SaveDeleted(editor, slot.cursor, e - slot.cursor, false);
  CollapseMarkers(slot, s, e);
  ShiftMarkers(slot, e + 1, -(e - s));
  RemoveBytes(slot, s, e - s);
  slot.cursor = s;
  slot.column = 1;
  AfterLineRemoval(editor, showedEnd, true);
}

void DeleteToLineEnd(Editor& editor) {
  WindowSlot& slot = Current(editor);
  SetEditKind(slot, EditKind::Deleting);
  int32_t end = slot.cursor;
  while (end < slot.length && !AtLineEnd(slot, end)) ++end;
  if (end == slot.cursor) {
    Beep(editor);
    return;
  }
  slot.modified = true;
  SaveDeleted(editor, slot.cursor, end - slot.cursor, false);
  // Markers inside the removed text go to its start.
  CollapseMarkers(slot, slot.cursor, end);
  ShiftMarkers(slot, end + 1, -(end - slot.cursor));
  slot.bottom -= end - slot.cursor;
  const bool follows = ColumnFollows(slot);  // the bytes before the cursor stay
  RemoveBytes(slot, slot.cursor, end - slot.cursor);
  if (!follows) slot.column = ColumnOfCursor(slot);
  RedrawCursorLine(editor);
  UpdateStatusFields(editor, StatusLength | StatusColumn);
}

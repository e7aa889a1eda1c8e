// Marking, copying, moving, deleting and changing the case of the block, and
// inserting the delete buffer. A block is blockBegin up to (not including)
// blockEnd and exists only when blockBegin < blockEnd.
#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/commands.h"
#include "editor/cursor_moves.h"
#include "editor/display.h"
#include "editor/keyboard.h"
#include "editor/text_buffer.h"
#include "editor/undo.h"

namespace {

bool HasBlock(const WindowSlot& slot) {
  return slot.blockBegin < slot.blockEnd;
}

// Redraws the rows whose lines hold position a or b (each once).
void RedrawMarkRows(Editor& editor, int32_t a, int32_t b) {
  const WindowSlot& slot = Current(editor);
  int32_t p = slot.top;
  for (int r = 2; r <= slot.lastRow; ++r) {
    int32_t q = NextLineStart(slot, p);
    // A row holds the positions from p up to the next line's start. The end of the text has no
    // next line, so there the position q itself also counts for the row.
    auto onRow = [&](int32_t x) { return p <= x && (x < q || (q == slot.length && x == q)); };
    if (onRow(a) || onRow(b)) RedrawRows(editor, r, r, p, false, false);
    // No further line: the rest of the window is below the end of the text.
    if (q == p) break;
    p = q;
  }
}

// Copies `bytes` to the cursor as the new block (^KC, ^KF, ^KI). The source
// must already be outside the buffer or adjusted by the caller.
void InsertAsBlock(Editor& editor, const std::vector<unsigned char>& bytes) {
  WindowSlot& slot = Current(editor);
  auto n = static_cast<int32_t>(bytes.size());
  if (n == 0) return;
  if (!HasRoom(slot, n)) {
    ShowMessage(editor, "Not enough memory! ");
    DrawStatusLine(editor);
    return;
  }
  // Kept before the marks are replaced, so the old block's rows can be redrawn without it.
  const int32_t oldBegin = slot.blockBegin;
  const int32_t oldEnd = slot.blockEnd;
  OpenGap(slot, slot.cursor, n);
  std::memcpy(slot.buffer->bytes.data() + slot.cursor, bytes.data(), bytes.size());
  slot.blockBegin = slot.cursor;
  slot.blockEnd = slot.cursor + n;
  slot.modified = true;
  ComputeBottom(slot);
  // Old marks ahead of the cursor keep their positions through the insertion. Those behind it have
  // moved, but the next call redraws everything from the cursor's row down anyway.
  RedrawMarkRows(editor, oldBegin, oldEnd);
  RedrawRows(editor, slot.cursorRow, slot.lastRow, LineStart(slot, slot.cursor), true, false);
  UpdateStatusFields(editor, StatusLength);
}

// Answers a copy, so the bytes stay intact when opening a gap moves the text they came from.
std::vector<unsigned char> BlockBytes(const WindowSlot& slot) {
  const unsigned char* text = slot.buffer->bytes.data();
  return std::vector<unsigned char>(text + slot.blockBegin, text + slot.blockEnd);
}

bool CursorInBlock(const WindowSlot& slot) {
  // A cursor exactly at blockEnd counts as outside, so a copy may go directly behind the block.
  return slot.blockBegin <= slot.cursor && slot.cursor < slot.blockEnd;
}

// Removes the block's text; the window follows (top moves with the text
// above it or to the line of the block's start when it lay inside).
void RemoveBlockText(WindowSlot& slot) {
  const int32_t b = slot.blockBegin;
  const int32_t e = slot.blockEnd;
  const int32_t n = e - b;
  RemoveBytes(slot, b, n);
  // With a block from 10 to 15, a cursor at 20 goes to 15, one at 12 goes to 10, and one at or
  // before 10 stays.
  if (slot.cursor > b) slot.cursor = slot.cursor >= e ? slot.cursor - n : b;
  if (e <= slot.top) {
    slot.top -= n;
    slot.bottom -= n;
  } else if (b < slot.top) {
    slot.top = LineStart(slot, b);
  }
  // Begin and end now coincide, so there is no block until the caller or the user sets one.
  slot.blockEnd = b;
}

void ChangeCase(Editor& editor, bool upper) {
  WindowSlot& slot = Current(editor);
  if (!HasBlock(slot)) return;
  auto changes = [upper](unsigned char c) {
    return upper ? c >= 'a' && c <= 'z' : c >= 'A' && c <= 'Z';
  };
  unsigned char* text = slot.buffer->bytes.data();
  // With no letter to change, neither the undo record nor the modified mark is touched.
  const bool changed = std::any_of(text + slot.blockBegin, text + slot.blockEnd, changes);
  if (changed) {
    // The letters are overwritten in place, so the change is noted here, before the loop, with
    // equal old and new lengths.
    NoteChange(slot, slot.blockBegin, slot.blockEnd - slot.blockBegin,
               slot.blockEnd - slot.blockBegin);
    for (int32_t p = slot.blockBegin; p < slot.blockEnd; ++p) {
      if (changes(text[p]))
        text[p] = static_cast<unsigned char>(upper ? text[p] - 32 : text[p] + 32);
    }
    slot.modified = true;
  }
  // Redrawn only when part of the block lies in the window.
  if (slot.blockBegin < slot.bottom && slot.blockEnd > slot.top) {
    RedrawRows(editor, 2, slot.lastRow, slot.top, false, false);
  }
}

}  // namespace

void MarkBlockBegin(Editor& editor) {
  WindowSlot& slot = Current(editor);
  int32_t old = slot.blockBegin;
  // Not checked against blockEnd: a begin at or behind the end just means there is no block until
  // the end is marked again.
  slot.blockBegin = slot.cursor;
  RedrawMarkRows(editor, old, slot.blockBegin);
}

void MarkBlockEnd(Editor& editor) {
  WindowSlot& slot = Current(editor);
  int32_t old = slot.blockEnd;
  slot.blockEnd = slot.cursor;
  RedrawMarkRows(editor, old, slot.blockEnd);
}

void CopyBlock(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (!HasBlock(slot) || CursorInBlock(slot)) return;
  InsertAsBlock(editor, BlockBytes(slot));
}

void CopyFromWindow(Editor& editor) {
  unsigned char digit = ReadCommandLetter(editor);
  int n = digit - '0';
  // The range test comes first because n indexes the window table. The current window is refused
  // too; CopyBlock serves that case.
  if (n < 0 || n > 9 || n == editor.currentWindow || editor.windows[n].buffer == nullptr) {
    Beep(editor);
    return;
  }
  const WindowSlot& source = editor.windows[n];
  if (!HasBlock(source)) return;
  InsertAsBlock(editor, BlockBytes(source));
}

void InsertDeleteBuffer(Editor& editor) {
  // Only the first deleteFill bytes are valid. They stay in the delete buffer, so the same text
  // can be inserted again.
  InsertAsBlock(editor,
                std::vector<unsigned char>(editor.deleteBuffer.begin(),
                                           editor.deleteBuffer.begin() + editor.deleteFill));
}

void MoveBlock(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (!HasBlock(slot) || CursorInBlock(slot)) return;
  const int32_t n = slot.blockEnd - slot.blockBegin;
  // The text is inserted before the old copy is removed, so a move needs room for the block a
  // second time although the length ends up unchanged.
  if (!HasRoom(slot, n)) {
    ShowMessage(editor, "Not enough memory! ");
    DrawStatusLine(editor);
    return;
  }
  std::vector<unsigned char> bytes = BlockBytes(slot);
  const int32_t target = slot.cursor;
  OpenGap(slot, target, n);
  std::memcpy(slot.buffer->bytes.data() + target, bytes.data(), bytes.size());
  // The gap opened ahead of the block pushed it back by n, and the marks must follow before
  // RemoveBlockText uses them.
  if (target < slot.blockBegin) {
    slot.blockBegin += n;
    slot.blockEnd += n;
  }
  RemoveBlockText(slot);  // the cursor follows: it ends at the moved text's start
  // A target behind the block slides down by n with the removal. Block 10 to 15 moved to 20 ends
  // up at 15; moved to 4, it stays at 4.
  const int32_t start = target < slot.blockBegin + n ? target : target - n;
  slot.cursor = start;
  slot.blockBegin = start;
  slot.blockEnd = start + n;
  slot.modified = true;
  RecountLine(slot);
  ComputeBottom(slot);
  RowOfCursor(slot);
  slot.column = ColumnOfCursor(slot);
  RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
  UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
}

void DeleteBlock(Editor& editor) {
  WindowSlot& slot = Current(editor);
  if (!HasBlock(slot)) return;
  // Both are worked out before the removal, which changes the marks and may shift top and bottom.
  const bool above = slot.blockEnd <= slot.top;
  const bool below = slot.blockBegin >= slot.bottom;
  const int32_t oldCursor = slot.cursor;
  RemoveBlockText(slot);
  slot.modified = true;
  // The cursor moves only if text ahead of it went, and only then can its line number and column
  // differ.
  if (slot.cursor != oldCursor) {
    RecountLine(slot);
    slot.column = ColumnOfCursor(slot);
  }
  ComputeBottom(slot);
  if (above) {
    UpdateStatusFields(editor, StatusLength | StatusLine);
  } else if (below) {
    // Text below the window changes nothing visible, so the length field is enough.
    UpdateStatusFields(editor, StatusLength);
  } else {
    RowOfCursor(slot);
    slot.column = ColumnOfCursor(slot);
    RedrawRows(editor, 2, slot.lastRow, slot.top, true, false);
    UpdateStatusFields(editor, StatusLength | StatusLine | StatusColumn);
  }
}

void BlockToUpper(Editor& editor) {
  ChangeCase(editor, true);
}
void BlockToLower(Editor& editor) {
  ChangeCase(editor, false);
}

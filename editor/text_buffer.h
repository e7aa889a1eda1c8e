// Line primitives and position bookkeeping on the current window's text.
// A line end is a CR at p followed by LF at p + 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/editor_state.h"

bool AtLineEnd(const WindowSlot& slot, int32_t p);
bool AfterLineEnd(const WindowSlot& slot, int32_t p);
bool IsTab(const WindowSlot& slot, int32_t p);
// The position after the first CR LF whose LF lies at or after p; length when none.
int32_t NextLineStart(const WindowSlot& slot, int32_t p);
// From p downwards, the position after the first CR LF found; 0 when none.
int32_t LineStartBackward(const WindowSlot& slot, int32_t p);
int32_t LineStart(const WindowSlot& slot, int32_t p);
// The start of the previous line for a line start; the line's own start otherwise.
int32_t PrevLineStart(const WindowSlot& slot, int32_t p);

// Block markers follow insertions and deletions.
void ShiftMarkers(WindowSlot& slot, int32_t p, int32_t d);
void CollapseMarkers(WindowSlot& slot, int32_t a, int32_t b);

// Display column of the cursor (tabs to 1, 9, 17, ...).
int16_t ColumnOfCursor(const WindowSlot& slot);
// The display column reached after the bytes from `from` up to `to`.
int ColumnAfter(const WindowSlot& slot, int32_t from, int32_t to);
// Next tab stop after column c.
inline int NextTabStop(int c) {
  return c + 8 - ((c - 1) % 8);
}
// The cursor stands on the empty line after the text's final line end.
inline bool OnEmptyLastLine(const WindowSlot& slot) {
  return slot.cursor == slot.length && AfterLineEnd(slot, slot.length);
}
// Sets lineNumber for the cursor through the line-number cache.
void RecountLine(WindowSlot& slot);
// Recomputes bottom; pulls top back so the window's lower rows are not empty
// while text above is hidden. The empty line after a final line end has a
// row of its own (the window's last) while the cursor stands on it.
void ComputeBottom(WindowSlot& slot);

// Room rule: n more bytes fit only when length + n < capacity.
inline bool HasRoom(const WindowSlot& slot, int32_t n) {
  return slot.length + n < slot.capacity;
}
// Opens `bytes` at p (moving the tail up) or removes n bytes at p. Markers
// and positions are the callers' business; the undo history notes the
// change (a caller that writes bytes in place notes it with NoteChange).
void InsertBytes(WindowSlot& slot, int32_t p, std::string_view bytes);
void OpenGap(WindowSlot& slot, int32_t p, int32_t n);
void RemoveBytes(WindowSlot& slot, int32_t p, int32_t n);

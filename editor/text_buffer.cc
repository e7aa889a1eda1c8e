/*
 * Finds line boundaries in a window's text, derives columns, line numbers and the visible range
 * from them, and opens or closes gaps in the bytes. Only a CR directly followed by LF ends a line;
 * either byte alone is ordinary text. The searches look for the LF, which memchr and memrchr find
 * fast, and then check the byte before it. Edits move bytes and adjust the length only, so the
 * caller must also bring the cursor, the markers and the line-number cache up to date.
 */
#include "editor/text_buffer.h"

#include <algorithm>
#include <cstring>

#include "editor/undo.h"

namespace {

constexpr unsigned char CR = 13;
constexpr unsigned char LF = 10;

}  // namespace

bool AtLineEnd(const WindowSlot& slot, int32_t p) {
  return p >= 0 && p + 1 < slot.length && TextAt(slot, p) == CR && TextAt(slot, p + 1) == LF;
}

bool AfterLineEnd(const WindowSlot& slot, int32_t p) {
  return p >= 2 && p - 1 < slot.length && TextAt(slot, p - 1) == LF && TextAt(slot, p - 2) == CR;
}

bool IsTab(const WindowSlot& slot, int32_t p) {
  return p >= 0 && p < slot.length && TextAt(slot, p) == 9;
}

// In "ab" CR LF "cd" position 0 gives 4, and 4 gives the length, 6. The length can therefore mean
// "no further line" as well as an empty last line.
int32_t NextLineStart(const WindowSlot& slot, int32_t p) {
  if (p < 0) p = 0;
  const unsigned char* text = slot.buffer->bytes.data();
  for (int32_t q = p; q < slot.length; ++q) {
    const void* found = std::memchr(text + q, LF, static_cast<std::size_t>(slot.length - q));
    if (found == nullptr) break;
    q = static_cast<int32_t>(static_cast<const unsigned char*>(found) - text);
    if (q >= 1 && text[q - 1] == CR) return q + 1;
  }
  return slot.length;
}

int32_t LineStartBackward(const WindowSlot& slot, int32_t p) {
  const unsigned char* text = slot.buffer->bytes.data();
  // The LF of a line end at q + 1 for some q <= p, searched from the top.
  int32_t n = std::min(p, slot.length - 2) + 2;
  while (n > 1) {
    const void* found = memrchr(text, LF, static_cast<std::size_t>(n));
    if (found == nullptr) break;
    auto lf = static_cast<int32_t>(static_cast<const unsigned char*>(found) - text);
    if (lf >= 1 && text[lf - 1] == CR) return lf + 1;
    // A lone LF is no line end: the search goes on below it.
    n = lf;
  }
  return 0;
}

int32_t LineStart(const WindowSlot& slot, int32_t p) {
  if (p <= 0 || AfterLineEnd(slot, p)) return std::max(p, 0);
  // Searching from p - 1 keeps a line end whose CR is at p out of reach; otherwise a cursor on
  // that CR would get the start of the following line.
  return LineStartBackward(slot, p - 1);
}

int32_t PrevLineStart(const WindowSlot& slot, int32_t p) {
  if (p <= 0) return 0;
  // The line end just before p occupies p - 2 and p - 1. Starting at p - 3 skips it and finds the
  // one before.
  if (AfterLineEnd(slot, p)) return p - 3 <= 0 ? 0 : LineStartBackward(slot, p - 3);
  // Inside a line: that line's start, also when p stands on its CR.
  return LineStartBackward(slot, p - 1);
}

void ShiftMarkers(WindowSlot& slot, int32_t p, int32_t d) {
  if (slot.blockBegin >= p) slot.blockBegin += d;
  if (slot.blockEnd >= p) slot.blockEnd += d;
}

// Both ends are inclusive: for a = 10 and b = 20 a marker at 20 moves to 10, one at 21 stays.
void CollapseMarkers(WindowSlot& slot, int32_t a, int32_t b) {
  if (slot.blockBegin >= a && slot.blockBegin <= b) slot.blockBegin = a;
  if (slot.blockEnd >= a && slot.blockEnd <= b) slot.blockEnd = a;
}

int ColumnAfter(const WindowSlot& slot, int32_t from, int32_t to) {
  int c = 1;
  for (int32_t p = from; p < to; ++p) c = TextAt(slot, p) == 9 ? NextTabStop(c) : c + 1;
  return c;
}

int16_t ColumnOfCursor(const WindowSlot& slot) {
  return static_cast<int16_t>(ColumnAfter(slot, LineStart(slot, slot.cursor), slot.cursor));
}

// Counts on from the cached position when the cursor is past it, else from the top. The cache must
// be true for the current text; nothing here notices an edit in front of countedPos.
void RecountLine(WindowSlot& slot) {
  if (slot.cursor == slot.countedPos) {
    slot.lineNumber = slot.countedLine;
    return;
  }
  int32_t p = 0;
  int line = 1;
  if (slot.countedPos < slot.cursor) {
    p = slot.countedPos;
    line = slot.countedLine;
  }
  const unsigned char* text = slot.buffer->bytes.data();
  for (; p < slot.cursor; ++p) {
    if (text[p] == CR && p + 1 < slot.length && text[p + 1] == LF) ++line;
  }
  slot.lineNumber = static_cast<int16_t>(line);
  slot.countedPos = slot.cursor;
  slot.countedLine = slot.lineNumber;
}

void ComputeBottom(WindowSlot& slot) {
  int rows = slot.lastRow - 1;
  int32_t bottom = slot.top;
  for (int i = 0; i < rows; ++i) bottom = NextLineStart(slot, bottom);
  if (bottom >= slot.length) {
    // PrevLineStart of length skips the empty line after a final line end;
    // the cursor standing there needs that line shown on the last row.
    const int back = OnEmptyLastLine(slot) ? rows - 1 : rows;
    // With 3 rows and four lines, a top on the fourth line is pulled back to the second, so the
    // last three fill the window. A shorter text ends with top at 0.
    int32_t top = slot.length;
    for (int i = 0; i < back; ++i) top = PrevLineStart(slot, top);
    slot.top = top;
    bottom = slot.top;
    for (int i = 0; i < rows; ++i) bottom = NextLineStart(slot, bottom);
  }
  slot.bottom = bottom;
}

// The bytes must not lie in this slot's own buffer, because OpenGap moves the tail before they are
// copied.
void InsertBytes(WindowSlot& slot, int32_t p, std::string_view bytes) {
  auto n = static_cast<int32_t>(bytes.size());
  OpenGap(slot, p, n);
  std::memcpy(slot.buffer->bytes.data() + p, bytes.data(), bytes.size());
}

// HasRoom must hold for n beforehand, as no check is made here. The gap keeps its old bytes until
// the caller fills it.
void OpenGap(WindowSlot& slot, int32_t p, int32_t n) {
  NoteChange(slot, p, 0, n);
  unsigned char* text = slot.buffer->bytes.data();
  std::memmove(text + p + n, text + p, static_cast<std::size_t>(slot.length - p));
  slot.length += n;
}

void RemoveBytes(WindowSlot& slot, int32_t p, int32_t n) {
  // Noted before the move, while the bytes to be removed are still in the buffer. p + n must not
  // exceed the length.
  NoteChange(slot, p, n, 0);
  unsigned char* text = slot.buffer->bytes.data();
  std::memmove(text + p, text + p + n, static_cast<std::size_t>(slot.length - p - n));
  slot.length -= n;
}

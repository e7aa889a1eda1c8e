// Line primitives, marker rules and the line-number cache.
#include "editor/text_buffer.h"

#include "editor_fixture.h"

namespace {

// The 16 bytes past the text are free room: length stops at the text while capacity counts them
// too, so a scan that ran to the capacity would show up as a wrong position. Starting countedLine
// at 1 matches a count that begins at the first byte.
WindowSlot SlotWith(std::string_view text) {
  WindowSlot slot;
  slot.buffer = std::make_unique<TextBuffer>();
  slot.buffer->bytes.assign(text.begin(), text.end());
  slot.buffer->bytes.resize(text.size() + 16);
  slot.capacity = static_cast<int32_t>(text.size() + 16);
  slot.length = static_cast<int32_t>(text.size());
  slot.lastRow = 25;
  slot.countedLine = 1;
  return slot;
}

TEST(LinePrimitives, FollowCrLfPairsOnly) {
  // 0:A 1:CR 2:LF 3:B 4:CR 5:C 6:LF 7:D 8:CR 9:LF   (a lone CR and a lone LF are text)
  WindowSlot slot = SlotWith("A\r\nB\rC\nD\r\n");
  // The line holding 5 and 7 begins at 3 and ends at 10, because the lone CR at 4 and the lone LF
  // at 6 do not break it. PrevLineStart gives the current line's own start from inside a line (5
  // gives 3) and the line before only from a line start (3 gives 0, 10 gives 3). At 0 it stays at
  // 0.
  struct Case {
    int32_t p, next, start, prev;
  } cases[] = {
      {0, 3, 0, 0}, {1, 3, 0, 0}, {3, 10, 3, 0}, {5, 10, 3, 3}, {7, 10, 3, 3}, {10, 10, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(NextLineStart(slot, c.p), c.next);
    EXPECT_EQ(LineStart(slot, c.p), c.start);
    EXPECT_EQ(PrevLineStart(slot, c.p), c.prev);
  }
  EXPECT_TRUE(AtLineEnd(slot, 1));
  EXPECT_FALSE(AtLineEnd(slot, 4));
  EXPECT_TRUE(AfterLineEnd(slot, 10));
  EXPECT_FALSE(AfterLineEnd(slot, 7));
}

TEST(LinePrimitives, LastLineWithoutLineEndRunsToTheLength) {
  WindowSlot slot = SlotWith("ab\r\ncd");
  EXPECT_EQ(NextLineStart(slot, 4), 6);
  EXPECT_EQ(NextLineStart(slot, 5), 6);
  EXPECT_EQ(LineStart(slot, 6), 4);
}

TEST(Markers, ShiftAndCollapseAtTheBlockEdges) {
  struct Case {
    const char* what;
    int32_t begin, end;
    bool collapse;
    // For a shift, a is the position of the edit and b the signed byte count; for a collapse they
    // are the two ends of the removed range, both inclusive.
    int32_t a, b;
    int32_t wantBegin, wantEnd;
  } cases[] = {
      {"insert at the begin moves it", 5, 9, false, 5, 3, 8, 12},
      {"insert just after the begin", 5, 9, false, 6, 3, 5, 12},
      {"insert at the end moves it", 5, 9, false, 9, 3, 5, 12},
      {"delete after the block", 5, 9, false, 10, -2, 5, 9},
      {"collapse over both", 5, 9, true, 4, 9, 4, 4},
      {"collapse touching the begin", 5, 9, true, 2, 5, 2, 9},
      {"collapse up to before the end", 5, 9, true, 6, 8, 5, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowSlot slot = SlotWith("0123456789ABCDEF");
    slot.blockBegin = c.begin;
    slot.blockEnd = c.end;
    if (c.collapse) {
      CollapseMarkers(slot, c.a, c.b);
    } else {
      ShiftMarkers(slot, c.a, c.b);
    }
    EXPECT_EQ(slot.blockBegin, c.wantBegin);
    EXPECT_EQ(slot.blockEnd, c.wantEnd);
  }
}

TEST(LineNumbers, CountFromTheCacheOrFromTheStart) {
  WindowSlot slot = SlotWith("a\r\nb\r\nc\rd\r\ne");
  struct Step {
    int32_t cursor;
    int16_t line;
  } steps[] = {{0, 1}, {3, 2}, {12, 4}, {6, 3}, {12, 4}, {11, 4}, {8, 3}};
  for (const Step& s : steps) {
    slot.cursor = s.cursor;
    RecountLine(slot);
    EXPECT_EQ(slot.lineNumber, s.line) << "cursor " << s.cursor;
    EXPECT_EQ(slot.countedPos, s.cursor);
  }
}

TEST(Columns, TabsAdvanceToTheNextStop) {
  WindowSlot slot = SlotWith("AB\tC\r\n\t\tx");
  struct Case {
    int32_t cursor;
    // Columns count from 1 with stops at 9 and 17: after "AB" the cursor is in column 3, and the
    // tab takes it to 9.
    int16_t column;
  } cases[] = {{0, 1}, {2, 3}, {3, 9}, {4, 10}, {6, 1}, {7, 9}, {8, 17}, {9, 18}};
  for (const Case& c : cases) {
    slot.cursor = c.cursor;
    EXPECT_EQ(ColumnOfCursor(slot), c.column) << "cursor " << c.cursor;
  }
}

TEST(Bottom, AWindowNeverShowsEmptyRowsWhileTextAboveIsHidden) {
  WindowSlot slot = SlotWith(NumberedLines(30));
  slot.lastRow = 5;  // 4 text rows
  slot.top = 16;     // line 3: the window shows lines 3 to 6
  ComputeBottom(slot);
  EXPECT_EQ(slot.top, 16);
  EXPECT_EQ(slot.bottom, 48);
  slot.top = slot.length - 9;  // line 30 alone would leave three rows empty
  ComputeBottom(slot);
  EXPECT_EQ(slot.top, 72 + 17 * 9);  // line 27
  EXPECT_EQ(slot.bottom, slot.length);
}

}  // namespace

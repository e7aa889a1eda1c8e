// Typing, deleting, the delete buffer and the block commands, driven by keys.
#include <algorithm>
#include <random>
#include <vector>

#include "editor/keyboard.h"
#include "editor/typing.h"
#include "editor_fixture.h"

namespace {

std::string Text(const Editor& editor) {
  return WindowText(editor);
}

// Only the first deleteFill bytes count as content. The container behind them may be larger, so
// comparing it whole would also compare bytes that belong to no deletion.
std::string DeleteBuffer(const Editor& editor) {
  return std::string(editor.deleteBuffer.begin(), editor.deleteBuffer.begin() + editor.deleteFill);
}

// One row of the typing table: the keys run on the text in a fresh editor, then text, line, column
// and bell count must all match. Line and column count from 1.
struct EditCase {
  const char* what;
  std::string text;
  std::string keys;
  std::string result;
  int line, column;
  // A row that gives no count demands silence, because the bells are compared in every row.
  int bells = 0;
};

// An extended key is a NUL followed by its scan code. The s suffix keeps that leading NUL;
// converted from a plain literal, each string would end at it and be empty.
const std::string kRight = "\0\x4d"s, kLeft = "\0\x4b"s, kDown = "\0\x50"s, kEnd = "\0\x4f"s,
                  kDel = "\0\x53"s;

std::string Repeat(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

TEST(Typing, InsertOverwriteIndentAndCharacterEntry) {
  const EditCase cases[] = {
      {"insert", "ac", kRight + "b", "abc", 1, 3},
      {"enter splits the line", "abcd", kRight + kRight + "\r", "ab\r\ncd", 2, 1},
      {"auto-indent copies the blanks", "    word", "\x11i" + kEnd + "\r", "    word\r\n    ", 2,
       5},
      {"auto-indent at column 5", "    word",
       "\x11i" + std::string(4, 'x').replace(0, 4, kRight + kRight + kRight + kRight) + "\r",
       "    \r\n    word", 2, 5},
      {"blank line: no indentation", "   \r\nx", "\x11i" + kEnd + "\r", "   \r\n\r\nx", 2, 1},
      {"tab to word", "ABCDEF XYZ\r\n", "\x0fi" + kDown + "\t", "ABCDEF XYZ\r\n       ", 2, 8},
      {"tab to word on the first line: one space", "", "\x0fi\t", " ", 1, 2},
      {"overwrite", "abc", "\x16XY", "XYc", 1, 3},
      {"overwrite on a line end inserts", "a\r\nb", "\x16" + kRight + "Z", "aZ\r\nb", 1, 3},
      {"overwrite at the text end beeps", "a", "\x16" + kRight + "Z", "a", 1, 2, 1},
      {"^P^M breaks the line, ^P^J types nothing", "ab", kRight + "\x10\r\x10\n", "a\r\nb", 2, 1},
      {"^P with a letter beeps", "", "\x10q", "", 1, 1, 1},
      {"^OA and ^ON", "",
       "\x0f"
       "aA\x0fn065\x0fn2x",
       "\xc1"
       "A",
       1, 3, 1},
      {"LF is ignored", "", "a\nb", "ab", 1, 3},
      // moves at the ends of lines and of the text
      {"left at a line start goes before the CR", "ab\r\ncd", kDown + kLeft + "X", "abX\r\ncd", 1,
       4},
      {"down from the last CR reaches the empty last line", "ab\r\n", kEnd + kDown + "X", "ab\r\nX",
       2, 2},
      {"right at the text end stays there", "a", kRight + kRight + "b", "ab", 1, 3},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new editor for each row, since modes switched on by one row's keys (^V, ^QI, ^OI) would
    // otherwise carry over into the next.
    Editor editor;
    // The screen has to be in place before SetUpTextWindow, which already draws on it. It starts
    // without keys; RunKeys adds them.
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, c.text);
    RunKeys(editor, c.keys);
    EXPECT_EQ(Text(editor), c.result);
    EXPECT_EQ(Current(editor).lineNumber, c.line);
    EXPECT_EQ(Current(editor).column, c.column);
    EXPECT_EQ(editor.screen.bells, c.bells);
  }
}

TEST(Deleting, TheDeleteBufferCollectsARunOfDeletions) {
  // In the first row the cursor stands before D: BS takes C, then Del and ^G take D and E, and the
  // buffer holds CDE in text order. In the row with a move, Del takes a, Right steps over b, and
  // the next Del begins again, so only c is left in the buffer.
  const struct {
    const char* what;
    std::string text, keys, result, deleted;
  } cases[] = {
      {"BS then Del twice", "ABCDE", kRight + kRight + kRight + "\b" + kDel + "\x07", "AB", "CDE"},
      {"three ^Y keep the lines in order", "one\r\ntwo\r\nthree\r\nfour", "\x19\x19\x19", "four",
       "one\r\ntwo\r\nthree\r\n"},
      {"a move starts a new run", "abc", kDel + kRight + kDel, "b", "c"},
      {"^QY to the line end", "abc\r\nd", kRight + "\x11y", "a\r\nd", "bc"},
      {"BS joins lines", "ab\r\ncd", kDown + "\b", "abcd", "\r\n"},
      {"Del joins lines", "ab\r\ncd", kEnd + kDel, "abcd", "\r\n"},
      {"^Y then ^KI gives the line back as the block", "x\r\ny", "\x19\x0bi", "x\r\ny", "x\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, c.text);
    RunKeys(editor, c.keys);
    EXPECT_EQ(Text(editor), c.result);
    EXPECT_EQ(DeleteBuffer(editor), c.deleted);
    // The flag must be set in the ^Y then ^KI row too, although its text ends up exactly as it
    // began.
    EXPECT_TRUE(Current(editor).modified);
  }
}

TEST(Deleting, ALineLongerThanTheDeleteBufferIsStillDeleted) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, std::string(5000, 'w') + "\r\nnext", 20000);
  // The space answers the message and must not reach the text, or the result would be " next".
  RunKeys(editor, "\x19 ");
  EXPECT_EQ(Text(editor), "next");
  // The line is 5002 bytes with its CR LF. None of it is kept, not even the part that would have
  // fitted.
  EXPECT_EQ(editor.deleteFill, 0);
  EXPECT_EQ(editor.screen.bells, 1);  // the message waited for the space
}

struct BlockCase {
  const char* what;
  std::string text, keys, result;
  // Byte offsets from 0, with blockEnd just behind the last character. In "copy after the block"
  // the block is the b at 1 to 2 and the cursor is at 3; the copy goes in there, becomes the new
  // block 3 to 4, and the cursor stays at its start.
  int32_t blockBegin, blockEnd, cursor;
};

TEST(Blocks, CopyMoveDeleteAndCase) {
  // The literal is split because a hex escape takes every hex digit that follows: "\x0bb" would be
  // the single character 0xbb instead of ^K and b.
  const std::string mark =
      "\x0b"
      "b";
  const std::string end =
      "\x0b"
      "k";
  // The block's end counts as outside for a copy: with AB marked and the cursor at 2, ^KC gives
  // abab. In "move after the block" the text goes in at 4 and then loses the two bytes before it,
  // so block and cursor end at 4 - 2 = 2. A deleted block leaves begin and end equal, here 1 and
  // 1, and the same equality at 0 makes the four commands in the last row do nothing.
  const BlockCase cases[] = {
      {"copy after the block", "ab-",
       kRight + mark + kRight + end + kRight +
           "\x0b"
           "c",
       "ab-b", 3, 4, 3},
      {"copy before the block moves it", "-ab",
       kRight + mark + kRight + kRight + end + "\0\x47"s +
           "\x0b"
           "c",
       "ab-ab", 0, 2, 0},
      {"copy inside the block does nothing", "abc",
       mark + kRight + kRight + end + "\0\x4b"s +
           "\x0b"
           "c",
       "abc", 0, 2, 1},
      {"move after the block", "AB12",
       mark + kRight + kRight + end + kRight + kRight +
           "\x0b"
           "v",
       "12AB", 2, 4, 2},
      {"copy with the cursor just behind the block", "ab",
       mark + kRight + kRight + end +
           "\x0b"
           "c",
       "abab", 2, 4, 2},
      {"move to the block's own end leaves it where it is", "AB12",
       mark + kRight + kRight + end +
           "\x0b"
           "v",
       "AB12", 0, 2, 0},
      {"delete the block", "abcd",
       kRight + mark + kRight + kRight + end +
           "\x0b"
           "y",
       "ad", 1, 1, 1},
      {"a deleted block does not come back with ^KI", "abcd",
       kRight + mark + kRight + end +
           "\x0b"
           "y\x0b"
           "i",
       "acd", 1, 1, 1},
      {"upper case", "ab,c",
       mark +
           "\x11"
           "d" +
           end +
           "\x0b"
           "u",
       "AB,C", 0, 4, 4},
      {"no block: nothing", "abc",
       "\x0b"
       "c\x0b"
       "v\x0b"
       "y\x0b"
       "u",
       "abc", 0, 0, 0},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor;
    editor.screen = ScriptedScreen("");
    SetUpTextWindow(editor, c.text);
    RunKeys(editor, c.keys);
    EXPECT_EQ(Text(editor), c.result);
    EXPECT_EQ(Current(editor).blockBegin, c.blockBegin);
    EXPECT_EQ(Current(editor).blockEnd, c.blockEnd);
    EXPECT_EQ(Current(editor).cursor, c.cursor);
  }
}

TEST(Capacity, AFullBufferRefusesEveryInsertion) {
  // length + n < capacity: with 9 bytes in 10, not even one more fits.
  Editor editor;
  editor.screen = ScriptedScreen("");
  SetUpTextWindow(editor, "abcdefghi", 10);
  // x and Enter are refused with a bell each. Then the a is marked and copied at the end of the
  // line: 9 + 1 is not below 10, so a message appears, and the final space answers it.
  RunKeys(editor, "x\r" +
                      std::string("\x0b"
                                  "b") +
                      kRight +
                      "\x0b"
                      "k" +
                      kEnd +
                      "\x0b"
                      "c ");
  EXPECT_EQ(Text(editor), "abcdefghi");
  EXPECT_EQ(editor.screen.bells, 3);  // x, Enter, and the message's wait
  Editor roomy;
  roomy.screen = ScriptedScreen("");
  // The other side of the limit: 8 + 1 = 9 is below 10, so one more character still goes in.
  SetUpTextWindow(roomy, "abcdefgh", 10);
  RunKeys(roomy, "x");
  EXPECT_EQ(Text(roomy), "xabcdefgh");
}

TEST(Redraw, TypedAheadKeysGiveTheSameScreenAsSlowOnes) {
  // Drawing is deferred while keys wait; in the end both screens must agree.
  std::string keys = "\0\x51"s + "\0\x51"s + "abc\r" + kDown + kDown + "\x19\x19" + "\0\x49"s +
                     kEnd + "\b\b" + "\x11i" + "    x\rz" + "\0\x50"s + "\x0f]" + "\x0f[" +
                     "\x11"
                     "c";
  std::string screens[2];
  for (int slow = 0; slow < 2; ++slow) {
    Editor editor;
    editor.screen = ScriptedScreen("");
    // The first pass reports the remaining script keys as waiting, the second hides them, so there
    // the editor draws after each key.
    editor.screen.scriptKeysWaiting = slow == 0;
    SetUpTextWindow(editor, NumberedLines(100));
    RunKeys(editor, keys);
    // All 25 rows are compared with their trailing blanks, the status line on row 1 included, so
    // characters left over from earlier drawing would show up.
    for (int r = 1; r <= 25; ++r) screens[slow] += RowText(editor.screen, r) + "\n";
  }
  EXPECT_EQ(screens[0], screens[1]);
}

TEST(Redraw, TheScreenShowsTheText) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  editor.screen.scriptKeysWaiting = false;
  SetUpTextWindow(editor, NumberedLines(60));
  RunKeys(editor, "\0\x51"s + "\0\x50"s + "X");
  // A page down shows lines 25 to 48 with the cursor on the first of them;
  // one line down and typing.
  EXPECT_EQ(Row(editor, 2), "line 25");
  EXPECT_EQ(Row(editor, 3), "Xline 26");
  EXPECT_EQ(Row(editor, 25), "line 48");
  // Index 57 is screen column 58. The column reads 2 because X was typed in column 1, and the
  // blanks behind it are compared too, so no old digits may remain there.
  EXPECT_EQ(RowText(editor.screen, 1).substr(57, 13), "Line:26/2    ");
}

TEST(Columns, TheColumnFollowsTheCursorThroughRandomEditing) {
  // The column is kept up to date key by key; it must always be the display
  // column of the cursor in its line, and the cursor's row, redrawn from the
  // character before the cursor, must be the row drawn whole.
  std::mt19937 random(7);
  // One generator serves all runs, so each run continues the key sequence of the one before. To
  // repeat a failing run, the earlier ones have to be run as well.
  for (int run = 0; run < 200; ++run) {
    Editor editor;
    editor.screen = ScriptedScreen("");
    editor.screen.scriptKeysWaiting = run % 2 == 0;
    // Tabs, an empty line and a line reaching past column 80 make display columns differ from byte
    // offsets. The text is 364 bytes long, so the 700 bytes leave room for 335 more, which
    // repeated block copies can use up.
    SetUpTextWindow(editor,
                    "\tab\tc\r\n  de\r\n\r\nf\tg h\r\n" + std::string(75, 'q') + "\tq\tq\r\n" +
                        NumberedLines(30),
                    700);
    for (int k = 0; k < 300; ++k) {
      // The plain remainder gives the same keys with every standard library, which a standard
      // distribution would not promise. Keys listed twice in EditingKeys come up twice as often.
      const std::string& key = EditingKeys()[random() % EditingKeys().size()];
      // The keys that change the text within one line: the cursor's row is
      // all they draw.
      const WindowSlot& before = Current(editor);
      // Deleting a CR LF, with Del or ^G in front of it or BS behind it, pulls the next line up
      // and changes the rows below. Such a key cannot be judged by the cursor's row alone.
      const bool joins = ((key == kDel || key == "\x07") && AtLineEnd(before, before.cursor)) ||
                         (key == "\b" && AfterLineEnd(before, before.cursor));
      static const std::vector<std::string> changing =
          KeysFrom("a b _ ^I x ^A ^H <53> ^G ^Qy ^P^B ^Oa1 ^On009");
      const bool withinLine =
          !joins && std::find(changing.begin(), changing.end(), key) != changing.end();
      // Only the odd runs draw with every key. The row is drawn whole first so that a difference
      // found afterwards comes from this key and not from an earlier command.
      if (run % 2 == 1 && withinLine) {
        // The row as it stands before, whatever other commands left there.
        RedrawRows(editor, before.cursorRow, before.cursorRow, LineStart(before, before.cursor),
                   false, false);
      }
      // before is a reference into the editor, not a copy, so the line start must be taken ahead
      // of RunKeys; afterwards it would describe the new state.
      const int32_t lineStart = LineStart(before, before.cursor);
      RunKeys(editor, key);
      const WindowSlot& slot = Current(editor);
      ASSERT_EQ(slot.column, ColumnOfCursor(slot))
          << "run " << run << ", key " << k << " (" << ShowControlCodes(key) << ")";
      // The line start is compared again, so a key that left the cursor in another line is passed
      // over.
      if (run % 2 == 1 && withinLine && LineStart(slot, slot.cursor) == lineStart) {
        // Drawn at once: the cursor's row as the change within the line
        // left it is the row drawn whole.
        const int row = slot.cursorRow + slot.screenOffset;
        // The row is copied before RedrawRows overwrites it; read afterwards, it would only be
        // compared with itself.
        const std::string shown = RowText(editor.screen, row);
        RedrawRows(editor, slot.cursorRow, slot.cursorRow, LineStart(slot, slot.cursor), false,
                   false);
        ASSERT_EQ(shown, RowText(editor.screen, row))
            << "run " << run << ", key " << k << " (" << ShowControlCodes(key) << ")";
      }
    }
  }
}

TEST(LastRow, DownAndRightReachALastLineOfOneCharacter) {
  const struct {
    const char* what;
    std::string keys;
  } cases[] = {
      {"Down", Repeat(kDown, 30)},
      {"Right from the end of the line above", Repeat(kDown, 29) + kEnd + kRight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor;
    editor.screen = ScriptedScreen("");
    editor.screen.scriptKeysWaiting = false;
    SetUpTextWindow(editor, NumberedLines(30) + "x");
    RunKeys(editor, c.keys);
    EXPECT_EQ(Current(editor).lineNumber, 31);
    EXPECT_EQ(Row(editor, 25), "x");
    ExpectWindowShowsText(editor);
  }
}

TEST(LineNumbers, APlaceCountedBeforeAnEditAboveItIsCountedAgain) {
  // Go to line 40 (its place is counted), add two lines at the top, go to
  // the last line: it is line 62, shown on the last row.
  const struct {
    const char* what;
    std::string edit;
  } cases[] = {{"two line breaks", "\r\r"}, {"a line deleted, one broken twice", "\x19\r\r\r"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor;
    editor.screen = ScriptedScreen("");
    editor.screen.scriptKeysWaiting = false;
    SetUpTextWindow(editor, NumberedLines(60) + "end");
    RunKeys(editor, "\x11g40\r\x11r" + c.edit +
                        "\x11"
                        "c");
    // The 60 numbered lines and "end" make 61. The first edit adds two; the second removes one and
    // adds three. Both give 63.
    EXPECT_EQ(Current(editor).lineNumber, 63);
    ExpectWindowShowsText(editor);
  }
}

TEST(EmptyLastLine, TypingLineAfterLineKeepsTheCursorOnItsRow) {
  // A new file typed line by line: after every key the screen shows the
  // text and the cursor stands after what was typed, also once the lines
  // no longer fit and the window scrolls.
  Editor editor;
  editor.screen = ScriptedScreen("");
  editor.screen.scriptKeysWaiting = false;
  SetUpTextWindow(editor, "");
  std::string typed;
  for (int i = 1; i <= 30; ++i) {
    typed += 'l';
    typed += std::to_string(i);
    typed += '\r';
  }
  typed += "end";
  // Each character is a RunKeys call of its own, so the screen can be checked after every key and
  // not just at the end.
  for (char key : typed) {
    RunKeys(editor, std::string(1, key));
    SCOPED_TRACE("after " + Text(editor));
    ExpectWindowShowsText(editor);
    // A failed ASSERT leaves only ExpectWindowShowsText, not this loop. Without the break every
    // later key would report the same damage again.
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
  EXPECT_EQ(Current(editor).lineNumber, 31);
  EXPECT_EQ(Current(editor).cursorRow, 25);
}

TEST(EmptyLastLine, TheCursorThereIsShownOnARowOfItsOwn) {
  const std::string kUp = "\0\x48"s, kCtrlEnd =
                                         "\x11"
                                         "c";
  // The line counts place the cursor around the edge of the window. With 23 lines the last one is
  // on row 24, so Enter still finds row 25 free; with 40 lines the cursor is already on row 25 and
  // the window must scroll. The 26 Up keys exceed the 23 steps from row 25 to row 2, so the way
  // back scrolls too. The search for 60 with CR LF can match only the end of the text.
  const struct {
    const char* what;
    std::string text, keys;
  } cases[] = {
      {"Enter at the end of a short text", "hi", kEnd + "\r"},
      {"Enter after 23 lines: the new line is on the last row", NumberedLines(22) + "x",
       kCtrlEnd + kEnd + "\r"},
      {"Enter on the last row", NumberedLines(39) + "x", kCtrlEnd + kEnd + "\r"},
      {"Enter on the last row, then typing", NumberedLines(39) + "x", kCtrlEnd + kEnd + "\r\ryz\r"},
      {"Right from the end of the last row", NumberedLines(40), kCtrlEnd + kEnd + kRight},
      {"Right onto it, then typing", NumberedLines(40), kCtrlEnd + kEnd + kRight + "ab"},
      {"up to the first row and back down", NumberedLines(39) + "x",
       kCtrlEnd + kEnd + "\r" + Repeat(kUp, 26) + Repeat(kDown, 26)},
      {"the block end there (^QK)", NumberedLines(60),
       kCtrlEnd + kEnd + kRight +
           "\x0b"
           "k\x11r\x11"
           "k"},
      {"found at the text's end", NumberedLines(60),
       "\x11"
       "f60\x10\r\x10\n\r\r"},
      {"^QC from there", NumberedLines(40), kCtrlEnd + kEnd + kRight + kCtrlEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor;
    editor.screen = ScriptedScreen("");
    editor.screen.scriptKeysWaiting = false;
    SetUpTextWindow(editor, c.text);
    RunKeys(editor, c.keys);
    ExpectWindowShowsText(editor);
  }
}

}  // namespace

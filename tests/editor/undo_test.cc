// Undo (^QU) and redo (^QV): every edit taken back to the exact bytes it
// started from and made again to the exact bytes it ended with.
#include "editor/undo.h"

#include <random>

#include "../support/scratch_dir.h"
#include "editor/keyboard.h"
#include "editor_fixture.h"

namespace {

const std::string kUndo =
    "\x11"
    "u";
const std::string kRedo =
    "\x11"
    "v";

std::string Keys(std::string_view list) {
  std::string keys;
  for (const std::string& key : KeysFrom(list)) keys += key;
  return keys;
}

std::string Times(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

Editor EditorOn(const std::string& text, int32_t capacity = 10224) {
  Editor editor;
  editor.screen = ScriptedScreen("");
  editor.screen.scriptKeysWaiting = false;  // replacing with N asks nothing then
  SetUpTextWindow(editor, text, capacity);
  return editor;
}

struct UndoCase {
  const char* what;
  std::string text;
  std::string keys;  // in the notation of KeysFrom
};

class Undo : public ScratchDirTest {};

TEST_F(Undo, EveryEditGoesBackToItsStartAndForwardToItsEnd) {
  Put("ins.txt", "INSERTED\r\nLINES\r\n");
  const UndoCase cases[] = {
      {"typing with line breaks and auto-indent", "  x\r\nend", "^Qi <4f> ^M abc ^M def_ghi ^I ^M"},
      {"typing on the empty last line", "a\r\n", "^Qc <50> xyz ^M ^M q"},
      {"overwriting, also across a line end", "ab\r\ncd", "^V XYZW ^M Q"},
      {"a run of deletions", "one two\r\nthree\r\nfour",
       "<4d> <4d> <4d> ^H ^H <53> ^G <4f> <53> ^Y ^Qy"},
      {"three lines deleted and inserted again", NumberedLines(5), "^Y ^Y ^Y <50> ^Ki"},
      {"a block deleted", "abcdef\r\nghi", "<4d> ^Kb <50> ^Kk ^Ky"},
      {"a block moved forward and back", NumberedLines(6),
       "^Kb <50> <50> ^Kk <50> <50> <50> ^Kv ^Qr <4f> ^Kv"},
      {"a block copied", "abc\r\ndef", "^Kb <4d> <4d> ^Kk <50> ^Kc <4f> ^Kc"},
      {"upper and lower case", "Mixed Case\r\nline", "^Kb <50> <4f> ^Kk ^Ku ^Kl ^Ku"},
      {"replacing all with a longer text and a line end", "a-a-a\r\nab",
       "^Qa a ^M x^P^M^P^Jy ^M n ^M _"},
      {"replacing in place, asked", "ab ab ab", "^Qa ab ^M XY ^M ^M y n y _"},
      {"a file read into the text", "first\r\nlast", "<50> ^Kr ins.txt ^M"},
      {"control, high and decimal characters, tab to word", "WORD next\r\n",
       "<50> ^P^A ^Oa1 ^On065 ^Oi ^I x"},
      {"typing, deleting and blocks mixed", NumberedLines(8),
       "abc <50> ^Y ^Y xyz ^H ^Kb <50> <50> ^Kk ^Qr ^Kc ^Ku ^Qc ^Kv ^Qr ^Ky ^M ^M"},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.what);
    Editor editor = EditorOn(c.text);
    RunKeys(editor, Keys(c.keys));
    const std::string end = WindowText(editor);
    ASSERT_NE(end, c.text);
    RunKeys(editor, Times(kUndo, 40));
    EXPECT_EQ(WindowText(editor), c.text);
    EXPECT_FALSE(Current(editor).modified);
    RunKeys(editor, Times(kRedo, 40));
    EXPECT_EQ(WindowText(editor), end);
    EXPECT_TRUE(Current(editor).modified);
  }
}

TEST_F(Undo, StepsAreRunsOfTypingOrDeletingOrOneCommand) {
  Editor editor = EditorOn("one\r\ntwo three\r\n");
  // Typing up to a line break, the line break and what follows it, a run of
  // deletions, one block command: four steps.
  RunKeys(editor, Keys("<50> <4f> _four ^M five <48> <48> ^Y ^Y ^Kb <50> ^Kk ^Ky"));
  EXPECT_EQ(WindowText(editor), "");
  const std::string steps[] = {
      "five\r\n",                           // the block is back
      "one\r\ntwo three four\r\nfive\r\n",  // the deleted lines
      "one\r\ntwo three four\r\n",          // the line break and five
      "one\r\ntwo three\r\n",               // " four"
  };
  for (const std::string& text : steps) {
    RunKeys(editor, kUndo);
    EXPECT_EQ(WindowText(editor), text);
  }
  EXPECT_EQ(editor.screen.bells, 0);
  RunKeys(editor, kUndo);
  EXPECT_EQ(editor.screen.bells, 1);  // nothing more to undo
}

TEST_F(Undo, TheCursorAndTheBlockComeBackWithTheText) {
  const std::string text = NumberedLines(60);
  const auto at = [&](const char* line) { return static_cast<int32_t>(text.find(line)); };
  Editor editor = EditorOn(text);
  // "ine 26" and its line end marked, moved to the start of line 60.
  RunKeys(editor, Keys("<51> <50> <4d> ^Kb <50> ^Kk ^Qc ^Kv"));
  const WindowSlot& slot = Current(editor);
  EXPECT_EQ(slot.blockBegin, at("line 60") - 9);
  RunKeys(editor, kUndo);
  EXPECT_EQ(slot.cursor, at("line 60"));
  EXPECT_EQ(slot.blockBegin, at("line 26") + 1);
  EXPECT_EQ(slot.blockEnd, at("line 27") + 1);
  EXPECT_EQ(slot.lineNumber, 60);
  ExpectWindowShowsText(editor);
  RunKeys(editor, kRedo);
  EXPECT_EQ(slot.cursor, at("line 60") - 9);
  EXPECT_EQ(slot.blockBegin, slot.cursor);
  EXPECT_EQ(slot.blockEnd, slot.cursor + 9);
  ExpectWindowShowsText(editor);
}

TEST_F(Undo, AnEditAfterAnUndoDropsTheStepsToRedo) {
  Editor editor = EditorOn("text");
  // b is undone and its step is dropped by c: the redo finds nothing.
  RunKeys(editor, Keys("a <4d> b") + kUndo + "c" + kRedo);
  EXPECT_EQ(WindowText(editor), "atcext");
  EXPECT_EQ(editor.screen.bells, 1);
}

TEST_F(Undo, ModifiedFollowsTheSavedText) {
  Put("TEST.ASM", "x");
  Editor editor = EditorOn("x");
  Current(editor).diskStatus = StatusOfFile("TEST.ASM");  // read from that file
  RunKeys(editor, "a");
  EXPECT_TRUE(Current(editor).modified);
  RunKeys(editor, kUndo);
  EXPECT_FALSE(Current(editor).modified);  // as loaded
  RunKeys(editor, kRedo +
                      "\x0b"
                      "s" +
                      kUndo);
  EXPECT_EQ(Get("TEST.ASM"), "ax");
  EXPECT_TRUE(Current(editor).modified);  // no longer as saved
  RunKeys(editor, kRedo);
  EXPECT_FALSE(Current(editor).modified);
}

TEST_F(Undo, TheHistoryIsBoundedInMemory) {
  // Each case change keeps the 60000 bytes it changed, and a digit typed
  // after it makes every state different: the oldest steps go.
  Editor editor = EditorOn(std::string(60000, 'a'), 65520);
  std::string keys = Keys("^Kb ^Qc <4f> ^Kk");
  for (char digit = '0'; digit <= '9'; ++digit) keys += Keys("^Ku ^Kl") + digit;
  RunKeys(editor, keys);
  const std::string end = WindowText(editor);
  const UndoHistory& history = Current(editor).undo;
  EXPECT_LE(history.memory, UndoMemory);
  EXPECT_LT(history.steps.size(), 30u);
  RunKeys(editor, Times(kUndo, 30));
  // Back as far as the history reaches, which is not the text loaded.
  EXPECT_EQ(history.done, 0u);
  EXPECT_NE(WindowText(editor), std::string(60000, 'a'));
  EXPECT_TRUE(Current(editor).modified);
  RunKeys(editor, Times(kRedo, 30));
  EXPECT_EQ(WindowText(editor), end);
}

TEST_F(Undo, RandomKeysAreAllUndoneAndRedone) {
  std::mt19937 random(11);
  const std::string start = "\tab\tc\r\n  de\r\n\r\nf\tg h\r\n" + NumberedLines(30);
  for (int run = 0; run < 100; ++run) {
    Editor editor = EditorOn(start, 900);
    std::string keys;
    // Undos and redos among the edits: an edit drops the steps to redo,
    // and the text still goes back to its start.
    for (int k = 0; k < 200; ++k) {
      const std::size_t pick = random() % (EditingKeys().size() + 6);
      keys += pick < EditingKeys().size() ? EditingKeys()[pick] : pick % 2 ? kUndo : kRedo;
    }
    // The last undos may have left steps to redo: the end is where they lead.
    RunKeys(editor, keys + Times(kRedo, 210));
    const std::string end = WindowText(editor);
    RunKeys(editor, Times(kUndo, 210));
    ASSERT_EQ(WindowText(editor), start) << "run " << run << ": " << ShowControlCodes(keys);
    RunKeys(editor, Times(kRedo, 210));
    ASSERT_EQ(WindowText(editor), end) << "run " << run << ": " << ShowControlCodes(keys);
  }
}

}  // namespace

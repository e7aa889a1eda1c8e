// An editor with a scripted keyboard and its first window holding a text
// given in the test, drawn on the in-memory screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen.h"
#include "editor/command_table.h"
#include "editor/display.h"
#include "editor/editor_state.h"
#include "editor/text_buffer.h"

using namespace std::string_literals;

// A full-screen window 0 named TEST.ASM on `text` (capacity bytes of room).
inline void SetUpTextWindow(Editor& editor, std::string_view text, int32_t capacity = 10224) {
  editor.currentWindow = 0;
  editor.otherWindow = 0;
  WindowSlot& slot = editor.windows[0];
  slot.buffer = std::make_unique<TextBuffer>();
  slot.buffer->bytes.assign(static_cast<std::size_t>(capacity), 0);
  std::copy(text.begin(), text.end(), slot.buffer->bytes.begin());
  slot.capacity = capacity;
  slot.length = static_cast<int32_t>(text.size());
  slot.lastRow = 25;
  slot.screenOffset = 0;
  slot.cursorRow = 2;
  slot.column = 1;
  slot.lineNumber = 1;
  slot.countedLine = 1;
  slot.fileName = "TEST.ASM";
  slot.extensions = {".ASM", ".PAS", ".TXT"};
  ComputeBottom(slot);
  RedrawWindow(editor);
}

// Runs the keys through the command loop until they are used up.
inline void RunKeys(Editor& editor, std::string_view keys) {
  AddScriptKeys(editor.screen, keys);
  editor.keyboardEnded = false;
  CommandLoop(editor);
}

// Screen row r as text, without the blanks at its end.
inline std::string Row(const Editor& editor, int r) {
  std::string text = RowText(editor.screen, r);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// n lines "line 1" ... "line n", each ended by CR LF.
inline std::string NumberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// The text of the current window.
inline std::string WindowText(const Editor& editor) {
  const WindowSlot& slot = editor.windows[editor.currentWindow];
  return std::string(slot.buffer->bytes.begin(), slot.buffer->bytes.begin() + slot.length);
}

// Checks, independently of the editor's own line bookkeeping, that the
// window shows the text from top, one line per row (lines without tabs,
// shorter than 80 characters, no horizontal scroll; block marks stand for
// the characters under them), and that the cursor
// fields and the screen cursor stand where the cursor is in the text.
inline void ExpectWindowShowsText(const Editor& editor) {
  const WindowSlot& slot = editor.windows[editor.currentWindow];
  const std::string text = WindowText(editor);
  std::vector<int32_t> starts{0};  // a final CR LF begins an empty last line
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') starts.push_back(static_cast<int32_t>(i + 2));
  }
  auto lineOf = [&](int32_t p) {
    std::size_t k = 0;
    while (k + 1 < starts.size() && starts[k + 1] <= p) ++k;
    return k;
  };
  auto content = [&](std::size_t k) {
    std::size_t from = static_cast<std::size_t>(starts[k]);
    std::size_t to =
        k + 1 < starts.size() ? static_cast<std::size_t>(starts[k + 1]) - 2 : text.size();
    return text.substr(from, to - from);
  };
  const std::size_t top = lineOf(slot.top);
  ASSERT_EQ(starts[top], slot.top) << "top is no line start";
  for (int r = 2; r <= slot.lastRow; ++r) {
    std::size_t k = top + static_cast<std::size_t>(r - 2);
    std::string shown = Row(editor, r + slot.screenOffset);
    const std::string line = k < starts.size() ? content(k) : "";
    // A block mark stands in for the character under it.
    for (std::size_t i = 0; i < shown.size() && i < line.size(); ++i) {
      if (shown[i] == '\xa9' || shown[i] == '\xaa') shown[i] = line[i];
    }
    EXPECT_EQ(shown, line) << "row " << r;
  }
  const std::size_t line = lineOf(slot.cursor);
  EXPECT_EQ(slot.lineNumber, static_cast<int>(line) + 1);
  EXPECT_EQ(slot.cursorRow, static_cast<int>(line - top) + 2);
  EXPECT_LE(slot.cursorRow, slot.lastRow);
  EXPECT_EQ(slot.column, slot.cursor - starts[line] + 1);
  EXPECT_EQ(editor.screen.cursorRow, slot.cursorRow + slot.screenOffset);
  EXPECT_EQ(editor.screen.cursorColumn, slot.column);
}

// Keys of editing and moving commands for random runs: typing (Tab, ^A,
// ^P^B, ^OA 1, ^ON 009), deleting, moving, the modes, the block commands,
// the horizontal scroll and three replacements of every match (a space
// answers the message that ends them). Written as a key, a space, a
// key ...; ^ is the Ctrl of the next letter, <xx> an extended key's scan
// code, _ a space typed.
inline std::vector<std::string> KeysFrom(std::string_view list) {
  std::vector<std::string> keys;
  std::string key;
  for (std::size_t i = 0; i <= list.size(); ++i) {
    char c = i < list.size() ? list[i] : ' ';
    if (c == ' ') {
      if (!key.empty()) keys.push_back(key);
      key.clear();
    } else if (c == '^') {
      key += static_cast<char>(list[++i] - 64);
    } else if (c == '<') {
      key += '\0';
      key += static_cast<char>(std::stoi(std::string(list.substr(i + 1, 2)), nullptr, 16));
      i += 3;
    } else {
      key += c == '_' ? ' ' : c;
    }
  }
  return keys;
}

inline const std::vector<std::string>& EditingKeys() {
  static const std::vector<std::string> keys = KeysFrom(
      "a b _ ^I ^M ^M x ^A ^H ^H <53> ^G ^Y ^Qy <4d> <4d> <4b> <4b> <50> <48> <47> <4f> <49> "
      "<51> ^Qr ^Qc ^V ^Qi ^Oi ^Kb ^Kk ^Kc ^Kv ^Ky ^Ku ^Kl ^Ki ^P^B ^Oa1 ^On009 ^Qb ^Qk ^O] "
      "^O[ ^Qaa^Mbb^Mn^M_ ^Qab^M^Mn^M_ ^Qal^ML^Mn^M_");
  return keys;
}

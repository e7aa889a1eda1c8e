// An editor with a scripted keyboard and its first window holding a text
// given in the test, drawn on the in-memory screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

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

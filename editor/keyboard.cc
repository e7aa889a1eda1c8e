/*
 * Turns keystrokes into the stream of editor keys and builds the one-line input used by prompts on
 * top of it. NextKey takes a key from a playing macro or from ReadKey, and the line input and
 * command letters read through it, so macros can answer prompts too. Between calls ReadKey keeps
 * its place in the editor state: a pending second key, a position in the ESC string and the flag
 * for an ended keyboard.
 */
#include "editor/keyboard.h"

#include <algorithm>

#include "common/text.h"
#include "editor/display.h"
#include "editor/keyboard_macros.h"

namespace {

// Function keys and the control-key sequences they stand for (0: no second key).
struct KeyTranslation {
  unsigned char scan;
  unsigned char prefix;
  unsigned char letter;
};
// For example, scan 0x3D gives ^Q now and leaves 'F' for the next read. 0x3F gives ^L alone, since
// a letter of 0 leaves nothing pending.
constexpr KeyTranslation kTranslations[] = {
    {0x3B, CtrlQ, 'B'}, {0x3C, CtrlQ, 'K'}, {0x3D, CtrlQ, 'F'}, {0x3E, CtrlQ, 'A'},
    {0x3F, CtrlL, 0},   {0x40, CtrlO, 'O'}, {0x41, CtrlK, 'S'}, {0x42, CtrlK, 'R'},
    {0x43, CtrlK, 'D'}, {0x44, CtrlK, 'X'}, {0x54, CtrlK, 'B'}, {0x55, CtrlK, 'K'},
    {0x59, CtrlO, 'P'}, {0x5A, CtrlK, 'W'}, {0x5D, CtrlK, 'Q'}, {0x75, CtrlQ, 'C'},
    {0x77, CtrlQ, 'R'},
};

bool IsExtended(const EditorKey& key, int scan) {
  return key.extended && key.code == scan;
}

}  // namespace

EditorKey ReadKey(Editor& editor) {
  editor.extendedKey = false;
  // escIndex is the 1-based position of the next character, with 0 for idle. One past the end
  // means the string is used up; the test also catches a string that has become shorter since.
  if (editor.escIndex > static_cast<int>(editor.escString.size())) editor.escIndex = 0;
  if (editor.pendingKey != 0) {
    EditorKey key{editor.pendingKey, false};
    editor.pendingKey = 0;
    return key;
  }
  if (editor.escIndex != 0) {
    auto c = static_cast<unsigned char>(editor.escString[editor.escIndex - 1]);
    ++editor.escIndex;
    return {c, false};
  }
  if (editor.keyboardEnded) return {CtrlU, false};
  ScreenKey key = ReadScreenKey(editor.screen);
  if (key.code < 0) {
    editor.keyboardEnded = true;
    if (key.code == KeyTerminated) editor.terminationSignal = TerminationSignal();
    return {CtrlU, false};
  }
  if (!key.extended) {
    if (key.code == Esc && !editor.escString.empty()) {
      // The first character is returned at once, so the index starts at 2; a one-character string
      // never becomes active. An Esc inside the string comes back as a plain key and does not
      // start it again.
      if (editor.escString.size() >= 2) editor.escIndex = 2;
      return {static_cast<unsigned char>(editor.escString[0]), false};
    }
    return {static_cast<unsigned char>(key.code), false};
  }
  for (const KeyTranslation& t : kTranslations) {
    if (t.scan != key.code) continue;
    editor.pendingKey = t.letter;
    return {t.prefix, false};
  }
  editor.extendedKey = true;
  return {static_cast<unsigned char>(key.code), true};
}

EditorKey NextKey(Editor& editor) {
  EditorKey key;
  if (!(editor.macroPlaying && PlayMacroKey(editor, key))) key = ReadKey(editor);
  // A translated function key is recorded as its two control-sequence keys. The ^U made up when
  // the keyboard ends stays out of the macro.
  if (editor.macroRecording && !editor.keyboardEnded) RecordMacroKey(editor, key);
  return key;
}

unsigned char ReadCommandLetter(Editor& editor) {
  EditorKey key = NextKey(editor);
  unsigned char letter = key.code;
  if (!key.extended) {
    letter = UpcaseTable[letter];
    // ^S (19) becomes 83, 'S', so the second key of a command may be typed with Ctrl still held.
    if (letter >= 1 && letter <= 26) letter = static_cast<unsigned char>(letter + 64);
  }
  WriteAtCursor(editor, std::string(1, static_cast<char>(letter)), TextAttr);
  return letter;
}

std::string ShowControlCodes(std::string_view text) {
  std::string shown;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32) {
      shown += '^';
      shown += static_cast<char>(byte + 64);
    } else {
      shown += c;
    }
  }
  return shown;
}

void InputLine(Editor& editor, std::string& target) {
  target.clear();
  editor.inputAborted = false;
  // The caller's key state is put back at the end, because each ReadKey call overwrites
  // extendedKey.
  const EditorKey savedKey = editor.currentKey;
  const bool savedExtended = editor.extendedKey;
  const int row = editor.screen.cursorRow;
  const int firstColumn = editor.screen.cursorColumn;
  std::size_t point = 0;
  auto insert = [&](unsigned char c) {
    target.insert(point, 1, static_cast<char>(c));
    ++point;
    // In a full line the last character falls off. When typing at the end that is the new one, and
    // point is pulled back to the end.
    if (target.size() > MaxNameLength) target.pop_back();
    point = std::min(point, target.size());
  };
  for (;;) {
    EditorKey key = NextKey(editor);
    if (key.extended) {
      if (IsExtended(key, ScanLeft)) {
        if (point > 0) --point;
      } else if (IsExtended(key, ScanRight)) {
        if (point < target.size()) ++point;
      } else if (IsExtended(key, ScanHome)) {
        point = 0;
      } else if (IsExtended(key, ScanEnd)) {
        point = target.size();
      } else {
        Beep(editor);
      }
    } else if (key.code == CtrlH) {
      if (point == 0) {
        Beep(editor);
      } else {
        target.erase(--point, 1);
      }
    } else if (key.code == Enter) {
      break;
    } else if (key.code == CtrlU) {
      ShowMessage(editor, "Aborted. ");
      DrawStatusLine(editor);
      editor.inputAborted = true;
      target.clear();
      break;
    } else if (key.code == CtrlP) {
      EditorKey next = NextKey(editor);
      // Takes the next control code as text: ^P ^M inserts 13 instead of finishing the line.
      if (!next.extended && next.code < 32) {
        insert(next.code);
      } else {
        Beep(editor);
      }
    } else if (key.code == CtrlO) {
      EditorKey next = NextKey(editor);
      unsigned char letter = UpcaseTable[next.code];
      if (!next.extended && letter >= 1 && letter <= 26)
        letter = static_cast<unsigned char>(letter + 64);
      if (!next.extended && letter == 'A') {
        EditorKey k = NextKey(editor);
        // Sets the high bit of the key: 'A' (65) is inserted as 193.
        insert(static_cast<unsigned char>((k.code & 0x7F) | 0x80));
      } else if (!next.extended && letter == 'D') {
        int value = 0;
        bool digits = true;
        for (int i = 0; i < 3 && digits; ++i) {
          EditorKey d = NextKey(editor);
          digits = !d.extended && d.code >= '0' && d.code <= '9';
          // Three digits are needed; a wrong key ends the loop, is used up, and nothing is
          // inserted. Values wrap at 256, so 300 inserts 44.
          value = value * 10 + (d.code - '0');
        }
        if (digits) {
          insert(static_cast<unsigned char>(value % 256));
        } else {
          Beep(editor);
        }
      } else {
        Beep(editor);
      }
    } else if (key.code == 9 || key.code >= 32) {
      insert(key.code);
    } else {
      Beep(editor);
    }
    // The line again from the first input column.
    std::string shown = ShowControlCodes(target);
    // A control code takes two cells, so the shown text can be longer than target and is cut.
    if (shown.size() > MaxNameLength) shown.resize(MaxNameLength);
    WriteText(editor.screen, row, firstColumn, shown, TextAttr);
    ClearToRowEnd(editor.screen, row, firstColumn + static_cast<int>(shown.size()), TextAttr);
    // Cells, not characters, place the cursor: after "a" and a CR it stands 3 cells on, behind
    // "a^M".
    int cursorCells = static_cast<int>(ShowControlCodes(target.substr(0, point)).size());
    PlaceScreenCursor(editor.screen, row, firstColumn + cursorCells);
    // Needed when the keyboard ends inside a ^P or ^O sequence: the ^U is then taken as that
    // sequence's key and does not reach the abort branch above.
    if (editor.keyboardEnded) {
      editor.inputAborted = true;
      target.clear();
      break;
    }
  }
  editor.currentKey = savedKey;
  editor.extendedKey = savedExtended;
}

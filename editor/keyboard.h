// Keys, the line input of every prompt, and the command loop.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor_state.h"

// Control codes.
inline constexpr unsigned char CtrlC = 3, CtrlG = 7, CtrlH = 8, CtrlK = 11, CtrlL = 12, Enter = 13,
                               CtrlO = 15, CtrlP = 16, CtrlQ = 17, CtrlR = 18, CtrlU = 21,
                               CtrlY = 25, Esc = 27;

// The keyboard level: the pending half of a translated function key, the ESC
// string, then the keyboard; function keys become control-key sequences.
// Never records. When the keyboard has ended (or a termination signal came)
// it sets keyboardEnded and answers ^U, which gives up any prompt.
EditorKey ReadKey(Editor& editor);
// The command level: the playing macro's next key, else ReadKey; a recording
// macro keeps the key.
EditorKey NextKey(Editor& editor);
// NextKey upper-cased, ^A..^Z as A..Z, echoed at the screen cursor.
unsigned char ReadCommandLetter(Editor& editor);
// Edits target (starting empty) after the prompt shown by ShowPrompt; Enter
// finishes, ^U gives up (inputAborted, target empty).
void InputLine(Editor& editor, std::string& target);

// How a text is shown in line input and lists: control codes as "^" and the
// letter.
std::string ShowControlCodes(std::string_view text);

// The command table: every key of the editor and the plain function that
// runs it. Commands read their second key (of ^K, ^O, ^Q) into
// editor.commandLetter before they run; digit commands read it there.
#pragma once

#include "editor/editor_state.h"

using Command = void (*)(Editor&);

struct CommandEntry {
  unsigned char key;  // control code, scan code or (upper-case) second key
  Command run;
};

// Runs commands on the current window until exitCommandLoop is set or the
// keyboard has ended.
void CommandLoop(Editor& editor);
// One turn of the command loop: reads a key, runs its command and brings the
// window up to date. False when the loop ends (then nothing is drawn).
bool RunNextCommand(Editor& editor);
// Runs one key as the command loop does (without the redraw at the end).
void RunKey(Editor& editor, EditorKey key);

// Window slots on the screen, opening and closing files, and the editing
// passes of a run.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"

// Opens the file named by workName (asking when it is empty) into free slot
// n; 0 on success.
int OpenWindow(Editor& editor, int n);
// Releases slot n's buffer and clears the record.
void ReleaseSlot(WindowSlot& slot);
void CloseWindow(Editor& editor, int n);
void ShowWindow(Editor& editor, int n);
// After a change of window height: the cursor stays inside the window.
void FitCursor(Editor& editor);
// ^KD ('D'), ^KX ('X'), ^KQ ('Q').
void FinishFile(Editor& editor, char kind);
// Two windows are on the screen.
bool TwoWindowsShown(const Editor& editor);

// The start options; false with a message when they cannot be used.
void ProgramStart(Editor& editor, const std::vector<std::string>& arguments);
// The editing passes until the user leaves (or the keyboard ends: the
// windows then stay open for the caller to rescue). The first pass opens
// firstFileName.
void EditorMainLoop(Editor& editor);
// The steps of one pass, for a caller that looks at the editor between
// commands: BeginEditingPass frees the windows and opens the file named by
// workName into window 0 (false: the program ends); CommandLoop or
// RunNextCommand (command_table.h) edit; EndEditingPass closes the windows
// (false: the program ends, the windows left open when the keyboard ended).
bool BeginEditingPass(Editor& editor);
bool EndEditingPass(Editor& editor);

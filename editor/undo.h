// Multi-level undo and redo. Every change of a window's text is noted just
// before it is made; the changes of one command, of a run of typing (up to a
// line break) or of a run of deletions make one step, which an undo takes
// back whole, with the cursor and the block as they were before it.
#pragma once

#include <cstdint>

#include "editor/editor_state.h"

// The command loop stamps the current window before each command; kind
// says what the command does (typing and deleting commands set it).
void BeginUndoCommand(Editor& editor, WindowSlot& slot);
void SetEditKind(WindowSlot& slot, EditKind kind);
// After the command: a step it changed takes the cursor and the block as
// the command left them (they come back with a redo).
void EndUndoCommand(WindowSlot& slot);
// The text from p is about to have n bytes replaced by `inserted` bytes.
void NoteChange(WindowSlot& slot, int32_t p, int32_t n, int32_t inserted);
// The text is now as its file holds it (saved, or read again).
void MarkSaved(WindowSlot& slot);

void UndoCommand(Editor& editor);  // ^QU
void RedoCommand(Editor& editor);  // ^QV

// Cursor and window bookkeeping shared by the moving and editing commands.
#pragma once

#include <cstdint>

#include "editor/editor_state.h"

// From the start of the cursor's line towards the column in `column`; stops
// after a tab that spans it and stores the column reached.
void GoToColumn(Editor& editor);
// cursorRow from top and cursor; false (row 2) when no row of the window
// shows the cursor.
bool RowOfCursor(WindowSlot& slot);
// Cursor to p: the window stays when p is shown, else p's line is centred.
void GoToPosition(Editor& editor, int32_t p);
// The row above / below, keeping the cursor where the caller put it.
void LineUp(Editor& editor);
void LineDown(Editor& editor);
// The window moves by one line and the cursor goes with it to the
// remembered column.
void ScrollUp(Editor& editor);
void ScrollDown(Editor& editor);

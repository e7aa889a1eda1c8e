// The editor's screen: window geometry, the status line, turning a text line
// into a screen row, deferred redraw through dirtyRows, scrolling, messages
// and prompts. Everything works on the current window.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/editor_state.h"

// Fields of UpdateStatusFields.
inline constexpr int StatusLength = 1;
inline constexpr int StatusLine = 2;
inline constexpr int StatusColumn = 4;
inline constexpr int StatusMode = 8;  // 8 or 16

// Window row r of the current window as a screen row, clamped to the screen.
int ScreenRowOf(const Editor& editor, int windowRow);
void WriteAt(Editor& editor, int windowRow, int column, std::string_view text, uint8_t attr);

void DrawStatusLine(Editor& editor);
void UpdateStatusFields(Editor& editor, int fields);
// Builds outputLine from the line between `from` and `to`.
void RenderLine(Editor& editor, int32_t from, int32_t to);
void RedrawRows(Editor& editor, int firstRow, int lastRowToDraw, int32_t startPos,
                bool interruptible, bool dirtyOnly);
// Renders the line from `from`, whose display column is firstColumn;
// outputLine holds blanks for the visible cells before it.
void RenderLineFrom(Editor& editor, int32_t from, int32_t to, int firstColumn);
// Redraws the cursor's row from the character before the cursor;
// beforeColumn, when above 0, is that character's display column.
void RedrawCursorLine(Editor& editor, int beforeColumn = 0);
void RedrawWindow(Editor& editor);
// Marks every text row of the current window for the next deferred redraw.
void MarkAllRows(Editor& editor);
// The window parts of ScrollUp and ScrollDown (cursor_moves.h): top and
// bottom move one line, the screen rows move and the new row is drawn; the
// cursor is left where it is.
void ScrollWindowUp(Editor& editor);
void ScrollWindowDown(Editor& editor);
void PlaceCursor(Editor& editor);

void ShowMessage(Editor& editor, std::string_view text);
// A note in the status line after the file name, with a beep, until the
// next key (which then runs as ever): the key is not waited for.
void ShowStatusNote(Editor& editor, std::string_view note);
// ShowMessage for a failure of the host: the system's reason follows
// "Press a key..." in parentheses (the cursor waits after "Press a key...").
void ShowFailure(Editor& editor, std::string_view text, std::string_view reason);
// Writes " (reason)" after the screen cursor, which stays where it was.
void ShowReason(Editor& editor, std::string_view reason);
void WaitKey(Editor& editor);
void Beep(Editor& editor);
void ShowPrompt(Editor& editor, std::string_view text);
void ShowDateTime(Editor& editor);
void ShowFreeMemory(Editor& editor);
// Free memory in bytes as the editor sees it (at most the test cap).
uint64_t EditorFreeMemory(const Editor& editor);
// Writes at the screen cursor and moves it on.
void WriteAtCursor(Editor& editor, std::string_view text, uint8_t attr);
// True when a key is waiting or a macro plays: drawing is deferred then.
bool DrawingDeferred(Editor& editor);

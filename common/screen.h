// The text screen of the full-screen programs (editor, menu shell): an
// in-memory grid of rows x 80 cells, each a code page 437 byte and an
// attribute, with a cursor; and the keyboard that goes with it.
//
// Programs only ever write into the grid. A Screen is either scripted (tests:
// keys given in advance, the grid read back row by row) or shown on the
// terminal through ncurses, which copies the changed cells to the terminal
// whenever the program waits for a key (or calls ShowScreen).
//
// Rows and columns are counted from 1, as the programs count them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

inline constexpr uint8_t AttrNormal = 0x07;   // grey on black
inline constexpr uint8_t AttrReverse = 0x70;  // black on grey (status lines, bars)
inline constexpr uint8_t AttrBright = 0x0F;   // bright white on black

// Keys as the PC keyboard gives them: 1..255 for ordinary keys (Enter is 13,
// Backspace 8); cursor and function keys are extended: `extended` is set and
// `code` is the scan code (ScanF1 ...). Negative codes are not keys.
struct ScreenKey {
  int code = 0;
  bool extended = false;
};
inline constexpr int KeyNone = -1;        // scripted keys are used up / input ended
inline constexpr int KeyTerminated = -2;  // SIGTERM, SIGHUP or SIGINT arrived

// Scan codes of the extended keys.
inline constexpr int ScanF1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr int ScanHome = 0x47;
inline constexpr int ScanUp = 0x48;
inline constexpr int ScanPageUp = 0x49;
inline constexpr int ScanLeft = 0x4B;
inline constexpr int ScanRight = 0x4D;
inline constexpr int ScanEnd = 0x4F;
inline constexpr int ScanDown = 0x50;
inline constexpr int ScanPageDown = 0x51;
inline constexpr int ScanInsert = 0x52;
inline constexpr int ScanDelete = 0x53;
inline constexpr int ScanShiftF1 = 0x54;  // Shift-F1..F10 are 0x54..0x5D
inline constexpr int ScanCtrlEnd = 0x75;
inline constexpr int ScanCtrlHome = 0x77;

struct ScreenCell {
  unsigned char ch = ' ';
  uint8_t attr = AttrNormal;
  bool operator==(const ScreenCell&) const = default;
};

struct TerminalView;  // the ncurses side (screen_terminal.cc)

struct Screen {
  int rows = ScreenRows;
  std::vector<ScreenCell> cells;  // rows * ScreenColumns, row by row
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = true;
  int bells = 0;  // beeps so far (the terminal also hears them)

  // Keyboard. Scripted: the keys of `script` in order, extended keys written
  // as the byte 0 and the scan code (as keyboard macro files hold them).
  bool scripted = true;
  std::string script;
  std::size_t scriptPos = 0;
  bool scriptKeysWaiting = true;  // false: a key never waits (a slow typist)

  // Terminal: undecoded input bytes and decoded keys not yet handed out.
  TerminalView* view = nullptr;
  std::string inputBytes;
  std::vector<int> decodedKeys;  // the DecodeKeys stream: 0 precedes a scan code
  bool inputEnded = false;
};

// A scripted screen of `rows` x 80 blank cells in AttrNormal.
Screen ScriptedScreen(std::string_view keys, int rows = ScreenRows);

// --- The grid ---------------------------------------------------------------
// Writes text from (row, column), cut at the right edge; rows or columns
// outside the grid write nothing.
void WriteText(Screen& screen, int row, int column, std::string_view text, uint8_t attr);
// `count` copies of ch from (row, column), cut at the right edge.
void FillCells(Screen& screen, int row, int column, int count, unsigned char ch, uint8_t attr);
// Blanks from (row, column) to the end of the row.
void ClearToRowEnd(Screen& screen, int row, int column, uint8_t attr);
void ClearRow(Screen& screen, int row, uint8_t attr);
void ClearScreen(Screen& screen, uint8_t attr);
// Rows first..last move up by one (the first is lost, the last becomes blank),
// or down by one (the last is lost, the first becomes blank).
void ScrollRowsUp(Screen& screen, int first, int last, uint8_t attr);
void ScrollRowsDown(Screen& screen, int first, int last, uint8_t attr);
// Cursor position, clamped to the grid.
void PlaceScreenCursor(Screen& screen, int row, int column);
void ShowScreenCursor(Screen& screen, bool visible);
void ScreenBeep(Screen& screen);

// Writes a stream of characters the way the PC video BIOS teletype does: each
// goes at the cursor, which moves on; after the last column the line wraps,
// and below the last row all rows scroll up. "\n" goes to the start of the
// next row (a line end), "\r" to the start of the row, 7 beeps, 8 moves one
// column back within the row; every other byte is shown as its glyph.
void TeletypeWrite(Screen& screen, std::string_view text, uint8_t attr);

// Reading the grid back: the row's characters (code page 437 bytes) and one
// character per cell naming its attribute: ' ' normal, 'R' reverse, 'B'
// bright, '?' any other.
std::string RowText(const Screen& screen, int row);
std::string RowAttributes(const Screen& screen, int row);
ScreenCell CellAt(const Screen& screen, int row, int column);

// --- Keys ------------------------------------------------------------------
// True when a key can be read without waiting. At the terminal this also
// shows nothing: a program drawing while keys wait stays fast.
bool ScreenKeyWaiting(Screen& screen);
// The next key; waits for it at the terminal after copying the grid there.
// {KeyNone} when the script is used up or the input ended (never waits then),
// {KeyTerminated} once a termination signal arrived.
ScreenKey ReadScreenKey(Screen& screen);
// Adds keys to the script (tests).
void AddScriptKeys(Screen& screen, std::string_view keys);

// --- The terminal ------------------------------------------------------------
// Takes the terminal for a full-screen program: ncurses, raw keys (flow
// control off, so ^S ^Q ^C ^Z arrive as keys; Enter is 13), the terminal
// restored at exit and on SIGTERM, SIGHUP, SIGINT and crash signals.
// Fails with a message in `error` when standard input or output is not a
// terminal or it cannot be set up.
bool OpenTerminalScreen(Screen& screen, std::string& error);
// True when the terminal has at least 80 x 25 cells (always for scripted).
bool ScreenSizeFits(const Screen& screen);
// Copies the changed cells and the cursor to the terminal.
void ShowScreen(Screen& screen);
// Hands the terminal to a child program (the normal terminal mode, the
// screen as the shell left it) and takes it back, drawing every cell again.
void SuspendTerminalScreen(Screen& screen);
void ResumeTerminalScreen(Screen& screen);
// While the terminal is handed over: clears it, the cursor at the top left;
// puts the cursor at the start of its last row (row 25 of an 80 x 25 one).
void ClearHandedOverTerminal(Screen& screen);
void CursorToLastTerminalRow(Screen& screen);
// Gives the terminal back for good (also done at exit).
void CloseTerminalScreen(Screen& screen);
// The termination signal that arrived (SIGTERM, SIGHUP, SIGINT), or 0.
int TerminationSignal();
// For a program at a terminal that has not taken it (yet): termination
// signals are caught as OpenTerminalScreen catches them (TerminationSignal
// tells; a second one ends the program), and a crash puts back the terminal
// mode of this moment.
void CatchTerminationSignals();

// Screen output and keyboard input of the menu, in its two display modes.
// BIOS mode draws on an 80 x 25 grid of its own, white on black, and takes
// the terminal for it through the screen layer (without a terminal of that
// size it writes text); ANSI mode writes text to the terminal unchanged.
// While a program runs, the terminal is the program's: what the menu writes
// meanwhile (the command, its errors, "Press a key...") goes to it as text.
#pragma once

#include <string>
#include <string_view>

#include "menu/menu_state.h"

// Thrown when the keyboard input has ended (piped or scripted) where the menu
// needs an answer: it cannot go on and must not loop.
struct MenuInputEnded {};
// Thrown when a termination signal (SIGTERM, SIGHUP, SIGINT) arrived.
struct MenuTerminated {
  int signal;
};

// All screen output.
void PutText(MenuState& menu, std::string_view text);
void ClearScreen(MenuState& menu);
// One key without echo, letters in capitals; 0 for an extended key (cursor
// and function keys, whose scan codes would otherwise read as letters).
int ReadMenuKey(MenuState& menu);
// One typed line, at most 75 characters, followed by a line end on the
// screen; it is also kept in TypedLine.
std::string ReadInputLine(MenuState& menu);
// "Press a key..." and a key; at the end of input it goes on.
void PressAKey(MenuState& menu);

// "ANSI" or "BIOS" (VideoPage is read for BIOS).
void SetDisplayMode(MenuState& menu, std::string_view mode);

// Around a program: the terminal is handed to it in its normal mode, and
// taken back afterwards (BIOS mode draws its whole grid again).
void HandTerminalToChild(MenuState& menu);
void TakeTerminalBack(MenuState& menu);
// Gives the terminal back for good.
void CloseMenuScreen(MenuState& menu);

// Tests: BIOS mode on a scripted grid whose keyboard types `keys`.
void UseScriptedScreen(MenuState& menu, std::string_view keys);

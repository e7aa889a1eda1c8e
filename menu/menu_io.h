// Screen output and keyboard input of the menu.
#pragma once

#include <string_view>

#include "menu/menu_state.h"

// Thrown when the keyboard input has ended (piped or scripted) where the menu
// needs an answer: it cannot go on and must not loop.
struct MenuInputEnded {};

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

// "ANSI": text goes to the terminal unchanged; "BIOS": the menu draws its
// own 80 x 25 screen, white on black. VideoPage is read for BIOS.
void SetDisplayMode(MenuState& menu, std::string_view mode);

// Around a child program: the terminal is the child's, and what the menu
// writes meanwhile (the command, "Press a key...") goes to it as a stream.
void HandTerminalToChild(MenuState& menu);
void TakeTerminalBack(MenuState& menu);

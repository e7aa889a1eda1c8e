// Running the editor, the program lines and typed command lines.
#pragma once

#include "menu/menu_state.h"

// Builds the command of an entry of ProgramLines and executes it.
void RunProgramLine(MenuState& menu, int entry);
// "R": a typed line run by the command processor, the screen cleared before
// and a key awaited after.
void RunCommandLine(MenuState& menu);
// Executes the built command (ProgramPath, CommandTail) and waits for it; a
// program that cannot start or is killed shows why. A termination signal
// while it runs is passed on to it and, once it has ended, ends the menu
// (MenuTerminated).
void ExecuteCommand(MenuState& menu);

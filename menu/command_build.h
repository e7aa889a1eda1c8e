// Building the command of a program line: the tokens <W>, <C> and <P>, and
// the rule that decides between running a program directly and running the
// line through the command processor.
#pragma once

#include <string>

#include "menu/menu_state.h"

// The command processor: COMSPEC, else /bin/sh.
std::string CommandProcessor();
// What goes in front of a command for the command processor: "/C " for
// COMSPEC, " -c " for /bin/sh (the blank keeps the echoed line readable).
std::string ProcessorSwitch();

// Fills ProgramPath, CommandTail, DirectExec, and sets ClearBefore and
// PressAfter as the entry asks.
//   - "<W>" is replaced by WorkFile; "<C>" and "<P>" set the flags and leave
//     nothing; the tokens count in capitals only. For /bin/sh the work file
//     is quoted where the shell would take it apart.
//   - Before the first blank or tab, ".EXE" or ".COM" (capitals) ends the
//     program's name: it is run directly with the rest as its arguments.
//     Otherwise the whole line goes to the command processor.
void BuildCommand(MenuState& menu, int entry);
// The typed line for the command processor, unchanged.
void BuildTypedCommand(MenuState& menu, const std::string& line);

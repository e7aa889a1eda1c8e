// The two stored command lines and the command typed on demand, run through
// the command processor with the terminal handed to it.
#pragma once

#include <string_view>

#include "editor/editor_state.h"

void EditCommandLine1Command(Editor& editor);  // ^QO
void EditCommandLine2Command(Editor& editor);  // ^QP
void RunCommandLine1Command(Editor& editor);   // ^OO, F6
void RunCommandLine2Command(Editor& editor);   // ^OP, Shift-F6
void TypeAndRunCommand(Editor& editor);        // ^KO

// Runs a command line: %1 and %2 replaced by the current file's name, the
// command processor started with the terminal, "Press a key..." after it,
// then the screen rebuilt. The text is not saved first.
void RunCommandText(Editor& editor, std::string_view command);

// The two stored command lines and the command typed on demand.
#pragma once

#include "editor/editor_state.h"

void EditCommandLine1Command(Editor& editor);  // ^QO
void EditCommandLine2Command(Editor& editor);  // ^QP
void RunCommandLine1Command(Editor& editor);   // ^OO, F6
void RunCommandLine2Command(Editor& editor);   // ^OP, Shift-F6
void TypeAndRunCommand(Editor& editor);        // ^KO

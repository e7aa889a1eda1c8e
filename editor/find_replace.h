// Find, replace, go to line and the error-mark search.
#pragma once

#include "editor/editor_state.h"

void FindCommand(Editor& editor);           // ^QF, F3
void FindReplaceCommand(Editor& editor);    // ^QA, F4
void RepeatFindCommand(Editor& editor);     // ^L, ^QL, F5
void FindErrorMarkCommand(Editor& editor);  // ^QE
void GoToLineCommand(Editor& editor);       // ^QG

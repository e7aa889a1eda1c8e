// Find, replace, go to line and the error-mark search: the commands over the
// matching of text_search.h.
#pragma once

#include "editor/editor_state.h"

void FindCommand(Editor& editor);           // ^QF, F3
void FindReplaceCommand(Editor& editor);    // ^QA, F4
void RepeatFindCommand(Editor& editor);     // ^L, ^QL, F5
void FindErrorMarkCommand(Editor& editor);  // ^QE
void GoToLineCommand(Editor& editor);       // ^QG

enum class SearchMode {
  Find,     // ^QF: asks for the text and the options
  Replace,  // ^QA: asks for the text, the replacement and the options
  Repeat,   // ^L: the settings as they are
};
void FindReplace(Editor& editor, SearchMode mode);

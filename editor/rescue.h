// Putting modified texts in safety when the editor is ended from outside.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"

// Writes every modified text beside its file as NAME.SAV (NAME-1.SAV,
// NAME-2.SAV ... when that exists; never over any file). Answers one line
// per text saying where it went, or that it could not be written.
std::vector<std::string> RescueModifiedTexts(const Editor& editor);

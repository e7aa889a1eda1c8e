// The file commands beside the text: block read and write, delete, directory
// list, default extensions, printing, help and the buffer list.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editor/editor_state.h"

// Lists the files of mask's directory (interactive: asks for the mask when
// it is empty, waits and redraws at the end).
void DirectoryList(Editor& editor, std::string mask, bool interactive);
// Splits an extension list such as ".INC.ASM" into the three extensions.
void SetExtensions(std::array<std::string, 3>& extensions, std::string_view text);
// The prompt of ^KE; false when it was given up.
bool AskExtensions(Editor& editor, std::array<std::string, 3>& extensions);

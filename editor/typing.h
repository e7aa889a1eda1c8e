// Typing and the delete buffer.
#pragma once

#include <cstdint>

#include "editor/editor_state.h"

// Types character k at the cursor (insert or overwrite mode, auto-indent,
// tab-to-word); Enter breaks the line.
void TypeChar(Editor& editor, unsigned char k);
// Adds count bytes of the text from `from` to the delete buffer, at its end
// or in front; a new run of deletions empties it first.
void SaveDeleted(Editor& editor, int32_t from, int32_t count, bool prepend);

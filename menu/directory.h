// "D": the directory listing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_state.h"

// The mask a typed one stands for: empty is "*.*"; one with "*" or "?" is
// kept; otherwise "*.*" follows, after a "\" when the mask names a directory
// without one (C: lists drive C, C:\TOOLS the directory TOOLS, ABC the
// names that begin with ABC).
std::string DirectoryMask(std::string_view typed);
// The listing rows: names in fields of 15 characters, five to a row. A
// longer name takes as many fields as it needs, with a blank after it.
std::vector<std::string> DirectoryRows(const std::vector<std::string>& names);
// The free-space line for a mask: "n kbytes free." of its drive (the
// current one when it names none), "? kbytes free." for a drive that does
// not exist.
std::string FreeSpaceLine(std::string_view mask);

// "Dir mask: ", a line, and the listing with a pause after every 22 rows.
void ShowDirectory(MenuState& menu);

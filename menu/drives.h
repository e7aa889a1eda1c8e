// The logged drive and the active directory.
#pragma once

#include <string_view>

#include "menu/menu_state.h"

// Reads LoggedDrive and ActiveDirectory from the system: the current
// directory on the logged drive, else on the drive that holds it.
void ReadLoggedDrive(MenuState& menu);
// "L": when the first character is a letter other than the current drive
// and that drive exists, makes it current (in the directory it had when the
// menu left it). A drive that does not exist changes nothing.
void SelectDrive(MenuState& menu, std::string_view typed);
// "A": the typed path, without a drive and a leading and a trailing "\",
// becomes the current directory of the logged drive; a failure shows its
// DOS error. ActiveDirectory is read again in both cases.
void ChangeActiveDirectory(MenuState& menu, std::string_view typed);

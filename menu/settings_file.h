// TARNMENU.INF: 13 lines ended by CR LF: the editor line, the program lines
// 0 to 9, the work file and the display mode ("ANSI" or "BIOS").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_state.h"

using SettingsEntries = std::array<std::string, kSettingsLines>;

// SettingsPath from the program's arguments: the first word in capitals,
// with a "\" added when it names a directory without one, then
// "TARNMENU.INF"; at most 75 characters.
std::string SettingsPathFromArguments(const std::vector<std::string>& args);
// The file a SettingsPath without a drive or a leading "\" names, given the
// current directory (LoggedDrive and ActiveDirectory); other paths as they are.
std::string AnchoredSettingsFile(const MenuState& menu);

// The entries a settings file's bytes give: LF and Ctrl-Z are skipped
// wherever they stand, CR ends an entry, an entry keeps its first 78
// characters (up to a zero byte, which ends its text), lines after the 13th
// are not read and missing lines stay empty.
SettingsEntries ParseSettings(std::string_view bytes);
// The bytes SaveSettings writes for the entries.
std::string SettingsText(const SettingsEntries& entries);

SettingsEntries EntriesOf(const MenuState& menu);
// Takes the entries into the menu and sets the display mode from line 13.
void UseEntries(MenuState& menu, const SettingsEntries& entries);

// Reads SettingsPath (settingsFile when set); a file that cannot be read shows the path and its DOS
// error and leaves every entry empty (BIOS mode).
void LoadSettings(MenuState& menu);
// Writes SettingsPath (settingsFile when set); the old file stays whole until the new one is
// complete. A failure shows the path and its DOS error.
void SaveSettings(MenuState& menu);

// The main menu, the options menu and the help screen.
#pragma once

#include <string>
#include <vector>

#include "menu/menu_state.h"

// Clears the screen and draws the main menu.
void ShowMainMenu(MenuState& menu);
// Clears the screen and draws the options menu.
void ShowOptionsMenu(MenuState& menu);
// The help text, "Press a key..." and a key.
void ShowHelp(MenuState& menu);

// The keys of the main menu; every other key is ignored.
bool IsMainMenuKey(int key);
// The action of a main menu key other than Q.
void MainMenuKey(MenuState& menu, int key);
// The options menu until M.
void RunOptionsMenu(MenuState& menu);

// Start: SettingsPath from the arguments, the logged drive, the settings.
void StartMenu(MenuState& menu, const std::vector<std::string>& args);
// The main menu loop until Q; answers the exit code.
int RunMenu(MenuState& menu);

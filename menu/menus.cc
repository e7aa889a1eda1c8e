/*
 * Draws the text screens of the menu shell and turns single keys into actions. StartMenu fills the
 * MenuState and must run before RunMenu, which draws the main menu, waits for a key it knows,
 * performs the action and draws again. The options menu is a loop of the same kind nested inside
 * one main menu action. Nothing is kept here between keys: the actions change the shared
 * MenuState, and the next drawing shows the result.
 */
#include "menu/menus.h"

#include <cstdint>
#include <string_view>

#include "common/clock.h"
#include "common/memory.h"
#include "common/system_version.h"
#include "common/text.h"
#include "menu/directory.h"
#include "menu/drives.h"
#include "menu/menu_io.h"
#include "menu/run_program.h"
#include "menu/settings_file.h"

namespace {

constexpr std::string_view kHelpText[] = {
    "TARNMENU - Help",
    "",
    "TARNMENU is a supervisor program which lets you start other",
    "programs: an editor plus 10 general programs or batch files.",
    "You may also specify a work file.",
    "You can define your set of commands in 'Options'. To start an",
    "action, you simply enter one character: E for editor, 0 for",
    "program 0, etc. D shows you any directory entries and R allows",
    "you to start any program. The command processor COMMAND.COM",
    "will be used. You can save your set of commands in 'Options'.",
    "TARNMENU.INF is automatically loaded from the current directory",
    "when TARNMENU is started. You may specify a path on the command line.",
    "You may specify the display mode: ANSI uses the screen driver",
    "ANSI.SYS. BIOS uses the BIOS calls (needs a compatible PC).",
};

constexpr std::string_view kOptionsText[] = {
    "TARNMENU - Options",
    "",
    "Ansi   Bios   Copyright   Load*   Main   Save*                * = TARNMENU.INF",
    "",
    "define editor and programs:",
    "   program is loaded with COMMAND.COM except if you specify .COM or .EXE.",
    "   for example: 'C:\\BIN\\EDITOR.EXE <W>' where <W> is the work file.",
    "   <C> means 'clear screen before execution'.",
    "   <P> means 'press a key after execution'.",
};

constexpr std::string_view kAboutLine =
    "TARNMENU 1.2 for Linux, the menu shell of the TARN toolkit.";

// Right for 0 to 99 only: 7 gives "07" and 42 gives "42", while 100 would put a character behind
// '9' in front.
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// "Editor:    " and entry 0, "program k: " and entry k + 1. Control codes
// in an entry are spelt out, so that escape sequences or backspaces cannot
// show a line other than the one that runs.
void ShowProgramLines(MenuState& menu) {
  // ShownVisibly changes only what is displayed; the entry itself keeps its control codes.
  PutText(menu, "Editor:    " + ShownVisibly(menu.ProgramLines[0]) + "\n");
  for (int k = 0; k < 10; ++k) {
    PutText(menu,
            "program " + std::to_string(k) + ": " + ShownVisibly(menu.ProgramLines[k + 1]) + "\n");
  }
}

std::string StatusLine(const MenuState& menu) {
  // Whole kilobytes, the rest dropped: 2047 bytes count as 1.
  uint64_t freeKbytes = FreeMemoryBytes(UINT64_MAX) / 1024;
  SystemVersion version = HostSystemVersion();
  DateTime now = TakeDateTime(false);
  return "memory: " + std::to_string(freeKbytes) +
         " kbytes free. DOS version: " + std::to_string(version.major) + "." +
         std::to_string(version.minor) + ". display uses " + menu.DisplayMode + ". " +
         TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second) + ".";
}

// Options keys E and 0 to 9: a typed line replaces the entry.
void TypeEntry(MenuState& menu, int entry) {
  PutText(menu, entry == 0 ? "Editor:    " : "program " + std::to_string(entry - 1) + ": ");
  // The typed line is stored as it is, so an empty one clears the entry. The change stays in
  // memory until SaveSettings writes it.
  menu.ProgramLines[entry] = ReadInputLine(menu);
}

// Called after SetDisplayMode, so this line already appears in the new mode. The wait for a key is
// needed because the options menu clears the screen right afterwards.
void ShowModeChosen(MenuState& menu) {
  PutText(menu, "display uses " + menu.DisplayMode + "\n");
  PressAKey(menu);
}

}  // namespace

void ShowMainMenu(MenuState& menu) {
  ClearScreen(menu);
  PutText(menu, "TARNMENU   1.2\n\nDir   Help   Options   Quit   Run\n\n");
  PutText(menu, StatusLine(menu) + "\n");
  PutText(menu,
          "Logged drive\\Active directory: " + menu.LoggedDrive + menu.ActiveDirectory + "\n\n");
  ShowProgramLines(menu);
  PutText(menu, "Work file: " + ShownVisibly(menu.WorkFile) + "\n");
}

void ShowOptionsMenu(MenuState& menu) {
  ClearScreen(menu);
  for (std::string_view line : kOptionsText) PutText(menu, std::string(line) + "\n");
  ShowProgramLines(menu);
  PutText(menu, "\n");
}

void ShowHelp(MenuState& menu) {
  ClearScreen(menu);
  for (std::string_view line : kHelpText) PutText(menu, std::string(line) + "\n");
  PressAKey(menu);
}

void RunOptionsMenu(MenuState& menu) {
  for (;;) {
    ShowOptionsMenu(menu);
    // Stays false after a key that has no meaning here, so the inner loop reads the next one
    // without drawing the menu again.
    bool redraw = false;
    while (!redraw) {
      int key = ReadMenuKey(menu);
      redraw = true;
      if (key == 'M') {
        return;
      } else if (key == 'E') {
        TypeEntry(menu, 0);
      } else if (key >= '0' && key <= '9') {
        // '0' is entry 1 and '9' is entry 10, because entry 0 belongs to the editor.
        TypeEntry(menu, key - '0' + 1);
      } else if (key == 'L') {
        // Loading empties the entries before it reads, so edits that were not saved are lost even
        // when the file cannot be opened.
        LoadSettings(menu);
      } else if (key == 'S') {
        SaveSettings(menu);
      } else if (key == 'C') {
        PutText(menu, std::string(kAboutLine) + "\n");
        PressAKey(menu);
      } else if (key == 'A') {
        SetDisplayMode(menu, "ANSI");
        ShowModeChosen(menu);
      } else if (key == 'B') {
        SetDisplayMode(menu, "BIOS");
        ShowModeChosen(menu);
      } else {
        redraw = false;
      }
    }
  }
}

// The 0 that ReadMenuKey answers for an extended key is refused before the search. Letters match
// only as capitals, which ReadMenuKey supplies.
bool IsMainMenuKey(int key) {
  return key > 0 && std::string_view("DERWLAOHQ0123456789").find(static_cast<char>(key)) !=
                        std::string_view::npos;
}

// A key added to IsMainMenuKey needs a branch here too; without one it would only redraw the menu.
void MainMenuKey(MenuState& menu, int key) {
  if (key == 'D') {
    ShowDirectory(menu);
  } else if (key == 'E') {
    RunProgramLine(menu, 0);
  } else if (key >= '0' && key <= '9') {
    RunProgramLine(menu, key - '0' + 1);
  } else if (key == 'R') {
    RunCommandLine(menu);
  } else if (key == 'W') {
    PutText(menu, "Work file: ");
    menu.WorkFile = ReadInputLine(menu);
  } else if (key == 'L') {
    PutText(menu, "Logged drive: ");
    // The temporary string lives until the call returns, so the view SelectDrive receives stays
    // valid throughout.
    SelectDrive(menu, ReadInputLine(menu));
  } else if (key == 'A') {
    PutText(menu, "Active directory: ");
    ChangeActiveDirectory(menu, ReadInputLine(menu));
  } else if (key == 'O') {
    RunOptionsMenu(menu);
  } else if (key == 'H') {
    ShowHelp(menu);
  }
}

// The order matters: AnchoredSettingsFile combines SettingsPath with the logged drive and active
// directory, so both must be set before it, and LoadSettings opens the file it names. Anchoring
// happens once, before a key can change the directory.
void StartMenu(MenuState& menu, const std::vector<std::string>& args) {
  menu.SettingsPath = SettingsPathFromArguments(args);
  ReadLoggedDrive(menu);
  menu.settingsFile = AnchoredSettingsFile(menu);
  LoadSettings(menu);
}

// Only Q returns. MenuInputEnded and MenuTerminated, thrown by the reading and running routines,
// pass through this loop uncaught, so the caller has to handle them.
int RunMenu(MenuState& menu) {
  for (;;) {
    ShowMainMenu(menu);
    int key = ReadMenuKey(menu);
    while (!IsMainMenuKey(key)) key = ReadMenuKey(menu);
    if (key == 'Q') return 0;
    MainMenuKey(menu, key);
  }
}

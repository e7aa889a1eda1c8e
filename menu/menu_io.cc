#include "menu/menu_io.h"

#include <cstdio>

#include "common/text.h"

namespace {

constexpr uint8_t kBiosAttr = AttrBright;  // white on black

bool AtTerminal(const MenuState& menu) {
  return menu.console.mode == ConsoleMode::Terminal && menu.console.outputIsTerminal;
}

// Takes the terminal for the grid; without a terminal of at least 80 x 25
// BIOS mode writes text instead, as ANSI mode does.
bool OpenGrid(MenuState& menu) {
  menu.grid = GridState::Unavailable;
  if (!AtTerminal(menu)) return false;
  std::string error;
  if (!OpenTerminalScreen(menu.screen, error)) {
    WriteConsole(menu.console, "tarnmenu: " + error + "; BIOS mode writes text\n");
    return false;
  }
  if (!ScreenSizeFits(menu.screen)) {
    CloseTerminalScreen(menu.screen);
    WriteConsole(menu.console, "tarnmenu: BIOS mode needs 80 x 25 cells; it writes text\n");
    return false;
  }
  menu.grid = GridState::Shown;
  return true;
}

// True when output and keys go through the grid now; takes the terminal for
// it (again) when BIOS mode needs it.
bool OnGrid(MenuState& menu) {
  if (menu.DisplayMode == "ANSI" || menu.childRunning) return false;
  switch (menu.grid) {
    case GridState::Shown:
      return true;
    case GridState::Suspended:
      ResumeTerminalScreen(menu.screen);
      menu.grid = GridState::Shown;
      return true;
    case GridState::Closed:
      return OpenGrid(menu);
    case GridState::Unavailable:
      break;
  }
  return false;
}

// The terminal becomes a text console (the grid is kept for later).
void LeaveGrid(MenuState& menu) {
  if (menu.grid != GridState::Shown) return;
  SuspendTerminalScreen(menu.screen);
  menu.grid = GridState::Suspended;
}

void StopOnSignal() {
  if (TerminationSignal() != 0) throw MenuTerminated{TerminationSignal()};
}

// A key from the grid's keyboard. The end of its input is an error where an
// answer is `needed`.
ScreenKey GridKey(MenuState& menu, bool needed) {
  ScreenKey key = ReadScreenKey(menu.screen);
  if (key.code == KeyTerminated) StopOnSignal();
  if (key.code == KeyNone && needed) throw MenuInputEnded{};
  return key;
}

// A key from the text console; a termination signal ends the wait.
int ConsoleKey(MenuState& menu) {
  for (;;) {
    int key = ReadKey(menu.console);
    StopOnSignal();
    if (key != KeyInterrupted) return key;
  }
}

// Takes back the last typed character from the grid.
void EraseTypedCharacter(Screen& screen) {
  if (screen.cursorColumn > 1) {
    --screen.cursorColumn;
  } else if (screen.cursorRow > 1) {
    --screen.cursorRow;
    screen.cursorColumn = ScreenColumns;
  }
  WriteText(screen, screen.cursorRow, screen.cursorColumn, " ", kBiosAttr);
}

// BIOS mode's line input, echoed in the grid: Backspace (and Left) takes
// back the last character, Esc the whole line, Enter ends it; a character
// beyond the 75th beeps.
std::string ReadGridLine(MenuState& menu) {
  std::string line;
  for (;;) {
    ScreenKey key = GridKey(menu, true);
    bool takeBack = key.extended ? key.code == ScanLeft : key.code == 8;
    if (key.code == 13 && !key.extended) break;
    if (takeBack || (key.code == 27 && !key.extended)) {
      std::size_t count = takeBack ? 1 : line.size();
      for (; count > 0 && !line.empty(); --count) {
        line.pop_back();
        EraseTypedCharacter(menu.screen);
      }
    } else if (!key.extended && (key.code >= 32 || key.code == '\t')) {
      if (line.size() >= kTypedMax) {
        ScreenBeep(menu.screen);
        continue;
      }
      line += static_cast<char>(key.code);
      TeletypeWrite(menu.screen, key.code == '\t' ? " " : line.substr(line.size() - 1), kBiosAttr);
    }
  }
  TeletypeWrite(menu.screen, "\n", kBiosAttr);
  return line;
}

// The text console's line input: the terminal's own line editing.
std::string ReadConsoleLine(MenuState& menu) {
  std::string line;
  while (!ReadAnswerLine(menu.console, line, kTypedMax)) {
    StopOnSignal();
    if (menu.console.inputEnded) throw MenuInputEnded{};
  }
  return line;
}

}  // namespace

void PutText(MenuState& menu, std::string_view text) {
  if (OnGrid(menu)) {
    TeletypeWrite(menu.screen, text, kBiosAttr);
  } else {
    WriteConsole(menu.console, text);
  }
}

void ClearScreen(MenuState& menu) {
  if (OnGrid(menu)) {
    ClearScreen(menu.screen, kBiosAttr);
    PlaceScreenCursor(menu.screen, 1, 1);
  } else if (menu.DisplayMode == "ANSI" || menu.console.outputIsTerminal) {
    // ANSI.SYS puts the cursor home with the clear; a VT terminal needs it said.
    WriteConsole(menu.console, "\x1b[2J\x1b[H");
  } else {
    WriteConsole(menu.console, "\n");  // a transcript: one empty line between screens
  }
}

int ReadMenuKey(MenuState& menu) {
  int key;
  if (OnGrid(menu)) {
    ScreenKey typed = GridKey(menu, true);
    if (typed.extended) return 0;
    key = typed.code;
  } else {
    key = ConsoleKey(menu);
    if (key == KeyEndOfInput) throw MenuInputEnded{};
    if (key == 0) {
      ConsoleKey(menu);  // the scan code
      return 0;
    }
  }
  return static_cast<unsigned char>(UpcaseChar(static_cast<char>(key)));
}

std::string ReadInputLine(MenuState& menu) {
  menu.TypedLine = OnGrid(menu) ? ReadGridLine(menu) : ReadConsoleLine(menu);
  return menu.TypedLine;
}

void PressAKey(MenuState& menu) {
  PutText(menu, "Press a key...");
  if (OnGrid(menu)) {
    GridKey(menu, false);
  } else if (ConsoleKey(menu) == 0) {
    ConsoleKey(menu);
  }
}

void SetDisplayMode(MenuState& menu, std::string_view mode) {
  menu.DisplayMode = mode;
  if (mode == "BIOS") {
    menu.VideoPage = 0;  // the one screen there is
  } else {
    LeaveGrid(menu);
  }
}

void HandTerminalToChild(MenuState& menu) {
  LeaveGrid(menu);
  menu.childRunning = true;
  std::fflush(stdout);
}

void TakeTerminalBack(MenuState& menu) {
  // What the program left on the terminal ends with a whole line, so that the
  // shell's prompt starts on a line of its own once the menu ends.
  if (menu.grid == GridState::Suspended && menu.DisplayMode != "ANSI") PutText(menu, "\n");
  menu.childRunning = false;
}

void CloseMenuScreen(MenuState& menu) {
  if (menu.grid == GridState::Shown || menu.grid == GridState::Suspended) {
    if (!menu.screen.scripted) CloseTerminalScreen(menu.screen);
  }
  menu.grid = GridState::Closed;
}

void UseScriptedScreen(MenuState& menu, std::string_view keys) {
  menu.screen = ScriptedScreen(keys);
  menu.grid = GridState::Shown;
}

#include "menu/menu_io.h"

#include <cstdio>

#include "common/text.h"

void PutText(MenuState& menu, std::string_view text) {
  WriteConsole(menu.console, text);
}

void ClearScreen(MenuState& menu) {
  if (menu.DisplayMode == "ANSI") {
    // ANSI.SYS puts the cursor home with the clear; a VT terminal needs it said.
    WriteConsole(menu.console, "\x1b[2J\x1b[H");
  } else {
    WriteConsole(menu.console, "\n");
  }
}

int ReadMenuKey(MenuState& menu) {
  int key = ReadKey(menu.console);
  if (key == KeyEndOfInput) throw MenuInputEnded{};
  if (key == 0) {
    ReadKey(menu.console);  // the scan code
    return 0;
  }
  return static_cast<unsigned char>(UpcaseChar(static_cast<char>(key)));
}

std::string ReadInputLine(MenuState& menu) {
  std::string line;
  if (!ReadAnswerLine(menu.console, line, kTypedMax)) throw MenuInputEnded{};
  menu.TypedLine = line;
  return line;
}

void PressAKey(MenuState& menu) {
  PutText(menu, "Press a key...");
  if (ReadKey(menu.console) == 0) ReadKey(menu.console);
}

void SetDisplayMode(MenuState& menu, std::string_view mode) {
  menu.DisplayMode = mode;
  if (mode == "BIOS") menu.VideoPage = 0;  // the one screen there is
}

void HandTerminalToChild(MenuState& menu) {
  std::fflush(stdout);
  (void)menu;
}

void TakeTerminalBack(MenuState& menu) {
  (void)menu;
}

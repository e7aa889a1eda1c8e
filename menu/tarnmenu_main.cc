// tarnmenu: the menu shell of the toolkit.
#include <cstdio>
#include <string>
#include <vector>

#include "menu/menu_io.h"
#include "menu/menus.h"

int main(int argc, char** argv) {
  MenuState menu;
  menu.console = OpenConsole();
  if (menu.console.mode == ConsoleMode::Terminal) {
    // A termination signal ends the menu with the terminal given back, in
    // either display mode; ^C at a menu is an ordinary (ignored) key.
    CatchTerminationSignals();
    menu.console.stopOnSignal = true;
    menu.console.controlCAsKey = true;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  int exitCode = 0;
  try {
    StartMenu(menu, args);
    exitCode = RunMenu(menu);
  } catch (const MenuInputEnded&) {
    CloseMenuScreen(menu);
    std::fprintf(stderr, "\ntarnmenu: the keyboard input ended\n");
    return 1;
  } catch (const MenuTerminated& stop) {
    CloseMenuScreen(menu);
    return 128 + stop.signal;
  }
  CloseMenuScreen(menu);
  return exitCode;
}

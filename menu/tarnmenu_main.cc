// tarnmenu: the menu shell of the toolkit.
#include <cstdio>
#include <string>
#include <vector>

#include "menu/menu_io.h"
#include "menu/menus.h"

int main(int argc, char** argv) {
  MenuState menu;
  menu.console = OpenConsole();
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    StartMenu(menu, args);
    return RunMenu(menu);
  } catch (const MenuInputEnded&) {
    std::fprintf(stderr, "\ntarnmenu: the keyboard input ended\n");
    return 1;
  }
}

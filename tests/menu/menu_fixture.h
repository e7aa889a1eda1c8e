// A menu for tests: a scratch directory that is drive D: and the current
// directory, a scripted keyboard, and the text the menu wrote.
#pragma once

#include <filesystem>
#include <string>

#include "menu/menu_state.h"
#include "tests/common/host_fixture.h"

class MenuTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::filesystem::current_path(dir_);
    UnsetEnv("COMSPEC");
    menu_.LoggedDrive = "D:";
    menu_.ActiveDirectory.assign(1, '\\');
    menu_.DisplayMode = "ANSI";
    Keys("");
  }

  // The keys the user will type.
  void Keys(const std::string& script) { menu_.console = ScriptedConsole(script); }
  // What the menu wrote since the last call.
  std::string Shown() {
    std::string text = menu_.console.output;
    menu_.console.output.clear();
    return text;
  }

  // Every scripted key was read.
  bool AllKeysUsed() const {
    return menu_.console.pending.empty() && menu_.console.pendingKeys.empty();
  }

  MenuState menu_;
};

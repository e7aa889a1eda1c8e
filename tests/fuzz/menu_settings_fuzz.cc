// TARNMENU.INF with any bytes: loaded, every program line built into a
// command with the work file put in, and saved again.
//
// What must hold besides a run without a crash or a leak: the entries come
// back the same from the text they are written as, and from the saved file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console.h"
#include "menu/command_build.h"
#include "menu/menu_state.h"
#include "menu/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return -1;
  fuzz::ScratchInput scratch;
  fuzz::PutFile("tarnmenu.inf", std::string(reinterpret_cast<const char*>(data), size));
  MenuState menu;
  menu.console = ScriptedConsole("");
  menu.SettingsPath = "TARNMENU.INF";
  LoadSettings(menu);
  const SettingsEntries loaded = EntriesOf(menu);
  fuzz::Require(ParseSettings(SettingsText(loaded)) == loaded, "entries survive their own text");
  for (int entry = 0; entry < kProgramEntries; ++entry) BuildCommand(menu, entry);
  SaveSettings(menu);
  MenuState again;
  again.console = ScriptedConsole("");
  again.SettingsPath = "TARNMENU.INF";
  LoadSettings(again);
  fuzz::Require(EntriesOf(again) == loaded, "entries survive a save");
  return 0;
}

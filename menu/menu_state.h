// TARNMENU: the menu shell. All its variables are one record, MenuState,
// passed by reference to every routine.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/console.h"
#include "common/screen.h"

inline constexpr int kProgramEntries = 11;           // entry 0 the editor, 1..10 programs 0..9
inline constexpr int kSettingsLines = 13;            // the entries, the work file, the display mode
inline constexpr std::size_t kFileEntryMax = 78;     // an entry read from TARNMENU.INF
inline constexpr std::size_t kTypedMax = 75;         // a line typed by the user
inline constexpr std::size_t kSettingsPathMax = 75;  // SettingsPath
inline constexpr std::size_t kBuildMax = 76;         // the buffer a command is built in
inline constexpr std::size_t kProcessorTailMax = 75;  // the command behind "/C "
inline constexpr std::size_t kDirectTailMax = 78;     // arguments of a program run directly

// Where BIOS mode's grid stands.
enum class GridState {
  Closed,       // not taken yet
  Shown,        // output and keys go through the grid
  Suspended,    // the terminal is a text console meanwhile (ANSI mode, a child)
  Unavailable,  // no terminal of 80 x 25: BIOS mode writes text
};

struct MenuState {
  // Entry 0 the editor line, entries 1 to 10 the program lines 0 to 9.
  std::array<std::string, kProgramEntries> ProgramLines;
  std::string WorkFile;      // put in place of "<W>"
  std::string DisplayMode;   // "ANSI" or "BIOS"; empty (BIOS) until settings are loaded
  std::string SettingsPath;  // TARNMENU.INF, fixed at start
  // The file SettingsPath names, as opened: a relative path is anchored at
  // the directory the menu started in, so that saving after "A" changed the
  // directory replaces the file that was loaded. Empty: SettingsPath itself.
  std::string settingsFile;
  std::string LoggedDrive;      // "C:"
  std::string ActiveDirectory;  // "\" and the current directory of the logged drive
  std::string ProgramPath;      // the program a built command executes
  std::string CommandTail;      // its arguments (without the DOS length byte and CR)
  std::string TypedLine;        // the last line typed
  bool DirectExec = false;      // ProgramPath is the program itself, not the processor
  bool ClearBefore = false;     // "<C>": clear the screen before execution
  bool PressAfter = false;      // "<P>": "Press a key..." after execution
  int VideoPage = 0;            // read when BIOS mode is chosen

  // The current directory each drive had when the menu last left it: the
  // host has one current directory, DOS kept one per drive.
  std::array<std::string, 26> driveDirectories;

  // BIOS mode draws on `screen`, an 80 x 25 grid (at a terminal through
  // ncurses, in tests scripted); ANSI mode, and BIOS mode without a terminal,
  // write text to `console`. While a program runs the terminal is its own.
  Console console;
  Screen screen;
  GridState grid = GridState::Closed;
  bool childRunning = false;  // the terminal is handed to a program
};

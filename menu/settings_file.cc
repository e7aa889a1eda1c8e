/*
 * Finds, reads and writes the settings file, which holds one entry per line: the editor, the ten
 * programs, the work file and the display mode. Loading goes from bytes through ParseSettings to
 * UseEntries, saving from EntriesOf through SettingsText to the file, so each pair must agree on
 * order and line ends. Failures are shown as DOS errors behind the settings path, and the menu
 * carries on.
 */
#include "menu/settings_file.h"

#include "common/dosname.h"
#include "common/files.h"
#include "common/text.h"
#include "menu/dos_error.h"
#include "menu/menu_io.h"

namespace {

constexpr std::string_view kSettingsName = "TARNMENU.INF";

const std::string& SettingsFile(const MenuState& menu) {
  return menu.settingsFile.empty() ? menu.SettingsPath : menu.settingsFile;
}

void ShowSettingsError(MenuState& menu, int code) {
  PutText(menu, menu.SettingsPath);
  ShowDosError(menu, code);
}

}  // namespace

std::string SettingsPathFromArguments(const std::vector<std::string>& args) {
  std::string word;
  if (!args.empty()) {
    std::string_view first = args[0];
    std::size_t start = first.find_first_not_of(" \t");
    if (start != std::string_view::npos) {
      first.remove_prefix(start);
      word = Upcase(first.substr(0, first.find_first_of(" \t")));
    }
  }
  // "/" separates directories on the host as "\" does.
  std::size_t separator = word.find_last_of("\\/");
  // "c:\bin" becomes "C:\BIN\TARNMENU.INF"; a word that already ends in a separator gets no second
  // one.
  if (separator != std::string::npos && separator + 1 != word.size()) word += '\\';
  std::string path = word + std::string(kSettingsName);
  CutText(path, kSettingsPathMax);
  return path;
}

std::string AnchoredSettingsFile(const MenuState& menu) {
  const std::string& path = menu.SettingsPath;
  // A path with a drive counts as absolute even without a "\" behind the colon, and is returned
  // unchanged.
  bool absolute = (path.size() >= 2 && path[1] == ':') ||
                  (!path.empty() && (path[0] == '\\' || path[0] == '/'));
  if (absolute || menu.LoggedDrive.empty()) return path;
  std::string directory = menu.LoggedDrive + menu.ActiveDirectory;
  // The root already ends in "\": "C:\" gives "C:\TARNMENU.INF", while "C:\BIN" needs one added.
  if (directory.back() != '\\') directory += '\\';
  return directory + path;
}

SettingsEntries ParseSettings(std::string_view bytes) {
  SettingsEntries entries;
  int line = 0;
  for (char c : bytes) {
    // Only CR ends a line. LF and the 0x1A character are skipped wherever they stand, and reading
    // goes on behind them.
    if (c == '\n' || c == '\x1a') continue;
    if (c == '\r') {
      // The 13th CR stops the loop before line can index past the last entry, 12. A file with
      // fewer lines leaves the remaining entries empty.
      if (++line == kSettingsLines) break;
      continue;
    }
    if (entries[line].size() < kFileEntryMax) entries[line] += c;
  }
  // Cuts each entry at its first zero byte.
  for (std::string& entry : entries) entry.resize(std::string_view(entry.c_str()).size());
  return entries;
}

std::string SettingsText(const SettingsEntries& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "\r\n";
  return text;
}

// Entries 0 to 10 are the program lines, 11 the work file and 12 the display mode; UseEntries
// relies on the same places.
SettingsEntries EntriesOf(const MenuState& menu) {
  SettingsEntries entries;
  for (int i = 0; i < kProgramEntries; ++i) entries[i] = menu.ProgramLines[i];
  entries[kProgramEntries] = menu.WorkFile;
  entries[kProgramEntries + 1] = menu.DisplayMode;
  return entries;
}

void UseEntries(MenuState& menu, const SettingsEntries& entries) {
  for (int i = 0; i < kProgramEntries; ++i) menu.ProgramLines[i] = entries[i];
  menu.WorkFile = entries[kProgramEntries];
  const std::string& mode = entries[kProgramEntries + 1];
  // Only the first character decides: an empty entry or a capital B means BIOS, anything else
  // ANSI.
  SetDisplayMode(menu, mode.empty() || mode[0] == 'B' ? "BIOS" : "ANSI");
}

void LoadSettings(MenuState& menu) {
  // Starts from empty entries and BIOS mode, so that each failure below leaves a defined state and
  // has a display mode to be shown in.
  UseEntries(menu, SettingsEntries{});
  HostName name = MapDosName(SettingsFile(menu), false);
  if (!name.valid) {
    // Only the file itself missing is "File not found"; a missing directory
    // or drive is "Path not found", as DOS answers.
    ShowSettingsError(menu, name.path.empty() ? kDosPathNotFound : kDosFileNotFound);
    return;
  }
  std::string data, error;
  if (name.device != HostDevice::None) {
    ShowSettingsError(menu, kDosAccessDenied);
    return;
  }
  if (!ReadWholeFile(SettingsFile(menu), data, error)) {
    ShowSettingsError(menu, DosErrorOfHostText(error));
    return;
  }
  UseEntries(menu, ParseSettings(data));
}

void SaveSettings(MenuState& menu) {
  OutputFile file;
  if (!CreateOutputFile(file, SettingsFile(menu), true)) {
    // The name is mapped again only to tell a path that cannot be resolved from a failure of the
    // file itself.
    HostName name = MapDosName(SettingsFile(menu), true);
    ShowSettingsError(menu, name.valid ? DosErrorOfHostText(file.error) : kDosPathNotFound);
    return;
  }
  WriteOutput(file, SettingsText(EntriesOf(menu)));
  if (!CloseOutputFile(file)) {
    int code = DosErrorOfHostText(file.error);
    // A failure the table does not know would read "Unknown error"; at this point it is reported
    // as a write fault.
    ShowSettingsError(menu, code == kDosGeneralFailure ? kDosWriteFault : code);
  }
}

/*
 * Moves the menu between drives and directories and keeps LoggedDrive and ActiveDirectory in step
 * with the host. A change is first tried with ChangeDirectory; ReadLoggedDrive then reads back
 * where the process really is, so the fields hold the outcome and not the wish.
 */
#include "menu/drives.h"

#include <string>

#include "common/dosname.h"
#include "common/text.h"
#include "menu/dos_error.h"

namespace {

// Answers 0 to 25 for a text that begins with a drive, "c:\BIN" giving 2, and -1 for other texts,
// the empty one included.
int DriveIndex(std::string_view drive) {
  if (drive.size() < 2 || drive[1] != ':') return -1;
  char letter = AsciiUpcase(drive.substr(0, 1))[0];
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

}  // namespace

void ReadLoggedDrive(MenuState& menu) {
  std::string current;
  int logged = DriveIndex(menu.LoggedDrive);
  if (logged >= 0) current = CurrentDirectoryOnDrive(static_cast<char>('A' + logged));
  if (current.empty()) current = CurrentDosDirectory();
  if (DriveIndex(current) < 0) {
    // The current directory lies on no drive: it cannot be named.
    if (menu.LoggedDrive.empty()) menu.LoggedDrive = "C:";
    menu.ActiveDirectory.assign(1, '\\');
    return;
  }
  menu.LoggedDrive = current.substr(0, 2);
  menu.ActiveDirectory = current.substr(2);
}

void SelectDrive(MenuState& menu, std::string_view typed) {
  if (typed.empty()) return;
  char letter = AsciiUpcase(typed.substr(0, 1))[0];
  if (letter < 'A' || letter > 'Z') return;
  int current = DriveIndex(menu.LoggedDrive);
  if (letter - 'A' == current) return;
  std::string drive = std::string(1, letter) + ":";
  HostName root = MapDosName(drive + "\\", false);
  if (!root.valid) return;
  // Must come before ReadLoggedDrive below, which overwrites ActiveDirectory.
  if (current >= 0) menu.driveDirectories[current] = menu.ActiveDirectory;
  std::string error;
  std::string& remembered = menu.driveDirectories[letter - 'A'];
  // The remembered directory may be gone by now; the root is tried next, and if that fails too the
  // logged drive stays.
  if (remembered.empty() || !ChangeDirectory(drive + remembered, error)) {
    if (!ChangeDirectory(drive + "\\", error)) return;
  }
  // Set first, because ReadLoggedDrive asks for the directory of the drive named here.
  menu.LoggedDrive = drive;
  ReadLoggedDrive(menu);
}

void ChangeActiveDirectory(MenuState& menu, std::string_view typed) {
  // "C:\BIN\" shrinks to "BIN" and becomes "\BIN"; an empty line or a lone "\" leaves nothing and
  // so means the root.
  if (typed.size() >= 2 && typed[1] == ':') typed.remove_prefix(2);
  if (!typed.empty() && typed[0] == '\\') typed.remove_prefix(1);
  if (!typed.empty() && typed.back() == '\\') typed.remove_suffix(1);
  menu.ActiveDirectory.assign(1, '\\');
  menu.ActiveDirectory += typed;
  std::string error;
  if (!ChangeDirectory(menu.LoggedDrive + menu.ActiveDirectory, error)) {
    // A directory that is not there is "Path not found" on DOS.
    int code = DosErrorOfHostText(error);
    ShowDosError(menu, code == kDosFileNotFound ? kDosPathNotFound : code);
  }
  ReadLoggedDrive(menu);
}

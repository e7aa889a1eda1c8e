/*
 * Asks for a file mask and lists the matching names in columns, a page at a time, followed by the
 * free disk space. ShowDirectory drives the rest: DirectoryMask completes the typed text,
 * FindFiles collects the names, DirectoryRows arranges them, and FreeSpaceLine reports on the
 * drive of the same mask.
 */
#include "menu/directory.h"

#include <cstdint>

#include "common/dosname.h"
#include "common/files.h"
#include "menu/dos_error.h"
#include "menu/menu_io.h"

namespace {

constexpr std::size_t kFieldWidth = 15;
constexpr std::size_t kFieldsPerRow = 5;
constexpr int kRowsPerPage = 22;

bool IsSeparator(char c) {
  return c == '\\' || c == '/';  // "/" separates directories on the host too
}

// The directory part of a mask, as FindFiles splits it.
std::string MaskDirectory(std::string_view mask) {
  std::size_t cut = mask.find_last_of("\\/");
  // Without a separator the drive colon ends the directory part: "C:*.*" gives "C:", and "*.*"
  // gives an empty string.
  if (cut == std::string_view::npos && mask.size() >= 2 && mask[1] == ':') cut = 1;
  return cut == std::string_view::npos ? std::string() : std::string(mask.substr(0, cut + 1));
}

}  // namespace

std::string DirectoryMask(std::string_view typed) {
  std::string mask(typed);
  if (mask.empty()) return "*.*";
  if (mask.find_first_of("*?") != std::string::npos) return mask;
  bool hasSeparator = mask.find_first_of("\\/") != std::string::npos;
  // "C:\TOOLS" becomes "C:\TOOLS\*.*", but "C:TOOLS" has no separator and becomes "C:TOOLS*.*".
  if (mask.back() != ':' && hasSeparator && !IsSeparator(mask.back())) mask += '\\';
  return mask + "*.*";
}

std::vector<std::string> DirectoryRows(const std::vector<std::string>& names) {
  std::vector<std::string> rows;
  std::string row;
  std::size_t fields = 0;
  for (const std::string& name : names) {
    // Rounds up with one blank included: 14 characters take one field, 15 take two.
    std::size_t width = (name.size() + 1 + kFieldWidth - 1) / kFieldWidth;
    // The test for fields > 0 keeps a name wider than a whole row from pushing an empty row first.
    if (fields > 0 && fields + width > kFieldsPerRow) {
      rows.push_back(row);
      row.clear();
      fields = 0;
    }
    row += name;
    row.append(width * kFieldWidth - name.size(), ' ');
    fields += width;
  }
  if (fields > 0) rows.push_back(row);
  return rows;
}

std::string FreeSpaceLine(std::string_view mask) {
  // The drive of the mask, else the file system of the current directory.
  std::string where =
      mask.size() >= 2 && mask[1] == ':' ? std::string(mask.substr(0, 2)) + "\\" : std::string(".");
  uint64_t freeBytes = 0;
  std::string error;
  if (!FreeDiskBytes(where, freeBytes, error)) return "? kbytes free.";
  return std::to_string(freeBytes / 1024) + " kbytes free.";
}

void ShowDirectory(MenuState& menu) {
  PutText(menu, "Dir mask: ");
  std::string mask = DirectoryMask(ReadInputLine(menu));
  PutText(menu, mask + "\n");
  std::vector<std::string> names = FindFiles(mask);
  if (names.empty()) {
    // The added "." turns an empty directory part into the current directory, and tells a missing
    // directory from one without matches.
    HostName directory = MapDosName(MaskDirectory(mask) + ".", false);
    ShowDosError(menu, directory.valid ? kDosNoMoreFiles : kDosPathNotFound);
    return;
  }
  int rowsShown = 0;
  for (const std::string& row : DirectoryRows(names)) {
    // Tested before printing, so exactly 22 rows bring only the final pause.
    if (rowsShown == kRowsPerPage) {
      PressAKey(menu);
      PutText(menu, "\n");
      rowsShown = 0;
    }
    PutText(menu, row + "\n");
    ++rowsShown;
  }
  PutText(menu, FreeSpaceLine(mask) + "\n");
  PressAKey(menu);
}

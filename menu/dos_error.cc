/*
 * Turns host failures into DOS error codes and codes into the words the user sees. Two constant
 * tables hold the pairs, and each lookup searches its table from the top, takes the first match
 * and falls back to a default. ShowDosError prints the text and waits for a key.
 */
#include "menu/dos_error.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "menu/menu_io.h"

namespace {

struct DosError {
  int code;
  std::string_view text;
};

// The codes have gaps, 8 being followed by 10, so they are searched for and never used as an
// index.
constexpr DosError kDosErrors[] = {
    {1, "Invalid function"},
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "Access denied"},
    {6, "Invalid handle"},
    {7, "Memory control block damaged"},
    {8, "Insufficient memory"},
    {10, "Bad environment"},
    {11, "Bad format"},
    {12, "Invalid access"},
    {18, "No more files"},
    {29, "Write fault"},
};

struct HostError {
  int errnoValue;
  int code;
};

// What each host failure would have been on DOS.
constexpr HostError kHostErrors[] = {
    {ENOSYS, 1},   {EINVAL, 1},  {ENOENT, 2}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {ELOOP, 3},
    {EMFILE, 4},   {ENFILE, 4},  {EACCES, 5}, {EPERM, 5},   {EROFS, 5},        {EISDIR, 5},
    {ETXTBSY, 5},  {EEXIST, 5},  {EBADF, 6},  {ENOMEM, 8},  {E2BIG, 10},       {ENOEXEC, 11},
    {ELIBBAD, 11}, {ENOSPC, 29}, {EIO, 29},   {EDQUOT, 29}, {EFBIG, 29},
};

}  // namespace

std::string_view DosErrorText(int code) {
  for (const DosError& error : kDosErrors) {
    if (error.code == code) return error.text;
  }
  return "Unknown error";
}

int DosErrorOfErrno(int errnoValue) {
  for (const HostError& error : kHostErrors) {
    if (error.errnoValue == errnoValue) return error.code;
  }
  return kDosGeneralFailure;
}

int DosErrorOfHostText(std::string_view hostError) {
  for (const HostError& error : kHostErrors) {
    // strerror may reuse its buffer, so this view is used only until the next call.
    std::string_view text = std::strerror(error.errnoValue);
    if (hostError.size() < text.size() ||
        hostError.substr(hostError.size() - text.size()) != text) {
      continue;
    }
    std::string_view before = hostError.substr(0, hostError.size() - text.size());
    // "A.TXT: No such file or directory" ends in the ENOENT text with "A.TXT: " before it, which
    // gives 2. Any other words before the text are no match.
    if (before.empty() || before.ends_with(": ")) return error.code;
  }
  return kDosGeneralFailure;
}

void ShowDosError(MenuState& menu, int code) {
  PutText(menu, "\n");
  PutText(menu, DosErrorText(code));
  PutText(menu, "\n");
  PressAKey(menu);
}

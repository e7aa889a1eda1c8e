/*
 * Translates DOS names into host paths and host directories back into DOS names. MapDosName tests
 * for a device first, then splits the name into a starting directory and components, and walks
 * these one at a time, matching each against what is on disk. FindFiles and ChangeDirectory
 * resolve their directories through it. In the other direction, the current host directory is
 * compared with the resolved root of each drive. Drive roots are read from the environment on
 * every use, and an empty directory string stands for the current directory throughout the walk.
 */
#include "common/dosname.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/environment.h"
#include "common/text.h"

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// An empty dir adds no "/", which would turn a relative name into one from the host's root.
std::string JoinPath(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

// Host directory of a drive letter; empty when the drive does not exist.
std::string DriveRoot(char letter) {
  // The letter must be upper case: it becomes part of the variable name, and only 'C' has a
  // default root.
  std::string root = GetEnvironment(std::string("TARN_DRIVE_") + letter);
  if (!root.empty()) return root;
  return letter == 'C' ? "/" : "";
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

std::vector<std::string> DirectoryEntries(const std::string& dir) {
  std::vector<std::string> names;
  DIR* handle = opendir(dir.empty() ? "." : dir.c_str());
  // A directory that cannot be opened counts as empty, so lookups in it find nothing.
  if (!handle) return names;
  while (dirent* entry = readdir(handle)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.emplace_back(name);
  }
  closedir(handle);
  // readdir gives no particular order; sorting makes the case-insensitive choice in FindEntry
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// The entry of dir that a DOS component names: the exact name when it
// exists, else the first case-insensitive match in name order. Empty when
// there is none.
std::string FindEntry(const std::string& dir, std::string_view part, bool wantDirectory) {
  std::string exact = JoinPath(dir, part);
  // With both README and readme on disk, "readme" takes the exact one, while "ReadMe" goes on to
  // the loop and takes README, as capitals sort first.
  if (wantDirectory ? IsDirectory(exact) : Exists(exact)) return std::string(part);
  for (const std::string& name : DirectoryEntries(dir)) {
    if (!EqualIgnoringCase(name, part)) continue;
    // A plain file SRC must not hide a directory src when more components follow.
    if (wantDirectory && !IsDirectory(JoinPath(dir, name))) continue;
    return name;
  }
  return {};
}

// "README." is README; "." and ".." stay.
std::string TrimFinalDots(std::string_view part) {
  // Other parts made only of dots, such as "...", end up empty, and SplitDosName drops them.
  if (part == "." || part == "..") return std::string(part);
  while (!part.empty() && part.back() == '.') part.remove_suffix(1);
  return std::string(part);
}

struct SplitName {
  std::string base;                // host directory the components start from
  std::vector<std::string> parts;  // components
};

// Leaves split.base empty for a name relative to the current directory. Only an unknown drive
// makes it fail; whether the components exist is for MapDosName to find out.
bool SplitDosName(std::string_view dos, SplitName& split, std::string& error) {
  if (!dos.empty() && dos[0] == '/') {
    split.base = "/";
    dos.remove_prefix(1);
  } else if (dos.size() >= 2 && dos[1] == ':' &&
             ((dos[0] >= 'A' && dos[0] <= 'Z') || (dos[0] >= 'a' && dos[0] <= 'z'))) {
    char letter = AsciiUpcase(dos.substr(0, 1))[0];
    std::string root = DriveRoot(letter);
    if (root.empty()) {
      error = std::string("Invalid drive ") + letter + ":";
      return false;
    }
    dos.remove_prefix(2);
    if (!dos.empty() && IsSeparator(dos[0])) {
      split.base = root;
      dos.remove_prefix(1);
    } else {
      // C: is the current drive: a name after it is relative to the current
      // directory. Other drives start at their root.
      split.base = letter == 'C' ? "" : root;
    }
  } else if (!dos.empty() && dos[0] == '\\') {
    split.base = DriveRoot('C');
    dos.remove_prefix(1);
  }
  std::size_t start = 0;
  while (start <= dos.size()) {
    std::size_t end = start;
    while (end < dos.size() && !IsSeparator(dos[end])) ++end;
    // Doubled or trailing separators give empty stretches, which add no component: "SRC\\MAIN.C"
    // and "SRC\MAIN.C" split alike.
    if (end > start) {
      std::string part = TrimFinalDots(dos.substr(start, end - start));
      if (!part.empty()) split.parts.push_back(part);
    }
    start = end + 1;
  }
  return true;
}

bool MatchPart(std::string_view mask, std::string_view text) {
  while (!mask.empty()) {
    char m = mask[0];
    if (m == '*') {
      while (!mask.empty() && mask[0] == '*') mask.remove_prefix(1);
      if (mask.empty()) return true;
      // Tries the rest of the mask at every tail of the text, the empty one included. For "A*C"
      // and "ABBC", "C" is tried against "BBC", "BC" and then "C", which matches.
      for (std::size_t i = 0; i <= text.size(); ++i) {
        if (MatchPart(mask, text.substr(i))) return true;
      }
      return false;
    }
    if (m == '?') {
      // One character, or none at the end of the part.
      mask.remove_prefix(1);
      if (!text.empty()) text.remove_prefix(1);
      continue;
    }
    if (text.empty() || !EqualIgnoringCase(mask.substr(0, 1), text.substr(0, 1))) return false;
    mask.remove_prefix(1);
    text.remove_prefix(1);
  }
  // The mask is used up, so text left over means no match: "AB" does not match "ABC".
  return text.empty();
}

}  // namespace

std::size_t FileNameStart(std::string_view name) {
  // A name that ends in a separator gives its own length, so the last component is then empty.
  std::size_t sep = name.find_last_of("\\/:");
  return sep == std::string_view::npos ? 0 : sep + 1;
}

HostDevice DeviceOfName(std::string_view dosName) {
  std::size_t cut = dosName.find_last_of("\\/");
  std::string_view last = cut == std::string_view::npos ? dosName : dosName.substr(cut + 1);
  if (cut == std::string_view::npos && last.size() >= 2 && last[1] == ':') {
    // A drive letter in front, like C:NUL.
    if (last.size() > 2) last.remove_prefix(2);
  }
  if (!last.empty() && last.back() == ':') last.remove_suffix(1);
  // The first "." ends the stem, so "C:NUL.TXT" loses its drive, becomes "NUL.TXT" and is found to
  // be NUL. "CON:" has lost its colon just before.
  std::string stem = AsciiUpcase(last.substr(0, last.find('.')));
  if (stem == "NUL") return HostDevice::Nul;
  if (stem == "CON") return HostDevice::Con;
  if (stem == "PRN" || stem == "LPT1") return HostDevice::Printer;
  return HostDevice::None;
}

HostName MapDosName(std::string_view dosName, bool forCreate) {
  HostName result;
  if (dosName.empty()) {
    result.error = std::strerror(ENOENT);
    return result;
  }
  // Devices are settled before any directory is looked at, so "\NOWHERE\NUL" is valid even when
  // NOWHERE does not exist. The path stays empty.
  result.device = DeviceOfName(dosName);
  if (result.device != HostDevice::None) {
    result.valid = true;
    result.exists = true;
    return result;
  }
  SplitName split;
  if (!SplitDosName(dosName, split, result.error)) return result;
  std::string path = split.base;
  for (std::size_t i = 0; i < split.parts.size(); ++i) {
    const std::string& part = split.parts[i];
    bool last = i + 1 == split.parts.size();
    // These are joined without a lookup and left for the host to resolve, since DirectoryEntries
    // leaves them out.
    if (part == "." || part == "..") {
      path = JoinPath(path, part);
      continue;
    }
    // Every component but the last must be a directory; the last may be anything that exists.
    std::string found = FindEntry(path, part, !last);
    if (!found.empty()) {
      path = JoinPath(path, found);
      continue;
    }
    if (!last) {
      result.error = std::strerror(ENOENT);
      return result;
    }
    // The path is filled in even when a read is refused below; callers must go by valid, not by a
    // path being present.
    result.path = JoinPath(path, AsciiLowercase(part));
    if (!forCreate) {
      result.error = std::strerror(ENOENT);
      return result;
    }
    result.valid = true;
    return result;
  }
  // Also reached with no components at all: "C:" leaves the path empty and becomes ".".
  result.path = path.empty() ? "." : path;
  result.valid = true;
  result.exists = true;
  return result;
}

bool MatchesMask(std::string_view mask, std::string_view hostName) {
  std::size_t maskDot = mask.rfind('.');
  if (maskDot == std::string_view::npos) return MatchPart(mask, hostName);
  // Without a dot in the name, nameDot is npos and substr takes the whole name, with an empty
  // extension. So "*.*" matches MAKEFILE, and "*.C" sees a.tar.c as "a.tar" and "c".
  std::size_t nameDot = hostName.rfind('.');
  std::string_view name = hostName.substr(0, nameDot);
  std::string_view extension =
      nameDot == std::string_view::npos ? std::string_view() : hostName.substr(nameDot + 1);
  return MatchPart(mask.substr(0, maskDot), name) && MatchPart(mask.substr(maskDot + 1), extension);
}

std::vector<std::string> FindFiles(std::string_view dosMask) {
  std::size_t cut = dosMask.find_last_of("\\/");
  // In "D:*.C" the colon ends the directory part, leaving "D:" and the mask "*.C".
  if (cut == std::string_view::npos && dosMask.size() >= 2 && dosMask[1] == ':') cut = 1;
  std::string directory =
      cut == std::string_view::npos ? std::string() : std::string(dosMask.substr(0, cut + 1));
  std::string_view mask = cut == std::string_view::npos ? dosMask : dosMask.substr(cut + 1);
  if (mask.empty()) mask = "*.*";
  std::vector<std::string> names;
  // The added "." turns an empty directory part into ".", "D:" into "D:." and "SRC\" into "SRC\.",
  // where SRC is no longer the last component and so must be a directory.
  HostName dir = MapDosName(directory + ".", false);
  if (!dir.valid || dir.device != HostDevice::None) return names;
  for (const std::string& name : DirectoryEntries(dir.path)) {
    if (name[0] == '.' || !MatchesMask(mask, name)) continue;
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file is listed too; an entry that cannot
    // be examined is skipped.
    if (stat(JoinPath(dir.path, name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    names.push_back(name);
  }
  return names;
}

namespace {

// The resolved host directory of a drive's root; empty when there is none.
std::string ResolvedDriveRoot(char letter) {
  std::string root = DriveRoot(letter);
  char resolved[4096];
  // getcwd answers a path without symbolic links, so the root must be resolved likewise before the
  // two are compared as text.
  if (root.empty() || !realpath(root.c_str(), resolved)) return {};
  return resolved;
}

// cwd as a name on the drive with that root ("X:\A\B"), or empty when cwd
// is not inside it.
std::string NameOnDrive(const std::string& cwd, char letter, const std::string& root) {
  // The "/" test after the prefix keeps root /work from holding /workshop.
  bool inside = root == "/" || cwd == root ||
                (cwd.size() > root.size() && cwd.compare(0, root.size(), root) == 0 &&
                 cwd[root.size()] == '/');
  if (root.empty() || !inside) return {};
  // With root /work on D:, /work/src/lib leaves "/src/lib" and gives "D:\src\lib"; /work itself
  // gives "D:\".
  std::string rest = cwd.substr(root == "/" ? 1 : root.size());
  if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return std::string(1, letter) + ":\\" + rest;
}

std::string CurrentHostDirectory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

}  // namespace

std::string CurrentDosDirectory() {
  std::string cwd = CurrentHostDirectory();
  if (cwd.empty()) return ".";
  // The drive whose root holds the current directory most closely.
  std::string best, bestRoot;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string root = ResolvedDriveRoot(letter);
    std::string name = NameOnDrive(cwd, letter, root);
    // With C: at "/" and D: at /work, the directory /work/src is named on D:, the longer root. For
    // equal roots the strict comparison keeps the earlier letter.
    if (!name.empty() && (best.empty() || root.size() > bestRoot.size())) {
      best = name;
      bestRoot = root;
    }
  }
  // When no drive holds the directory, as can happen once C: is given a root of its own, the host
  // path is answered instead.
  return best.empty() ? cwd : best;
}

std::string CurrentDirectoryOnDrive(char letter) {
  std::string cwd = CurrentHostDirectory();
  if (cwd.empty()) return {};
  return NameOnDrive(cwd, letter, ResolvedDriveRoot(letter));
}

bool ChangeDirectory(std::string_view dosName, std::string& error) {
  HostName name = MapDosName(dosName, false);
  if (!name.valid) {
    error = name.error;
    return false;
  }
  // MapDosName also accepts an ordinary file here; chdir refuses it. For a device chdir is not
  // called, so errno says nothing and ENOTDIR is used.
  if (name.device != HostDevice::None || chdir(name.path.c_str()) != 0) {
    error = std::strerror(name.device != HostDevice::None ? ENOTDIR : errno);
    return false;
  }
  return true;
}

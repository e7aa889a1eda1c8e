/*
 * Builds a list of candidate directories from the environment and the running program's own path,
 * then searches them in that order for a support file. The list is made afresh on each search, so
 * nothing is shared between calls. MapDosName does the lookup inside a directory, which gives it
 * case-insensitive matching.
 */
#include "common/datadir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "common/dosname.h"
#include "common/environment.h"

namespace {

// The host path of the running program, from /proc/self/exe.
std::string ProgramPath() {
  char buffer[4096];
  // readlink writes no terminating zero, so the returned length sets the end of the string.
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::string DataDirectoryOf(std::string_view program) {
  const std::string_view buildTree = TARN_BUILD_DIR;
  // The "/" test keeps /src/build from claiming a program in /src/build2.
  if (program.size() > buildTree.size() && program.substr(0, buildTree.size()) == buildTree &&
      program[buildTree.size()] == '/') {
    return TARN_DATA_DIR_BUILD;
  }
  std::size_t slash = program.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(program.substr(0, slash)) + "/../share/tarn";
}

std::vector<std::string> DataDirectories() {
  std::vector<std::string> directories;
  for (std::string dir : {GetEnvironment("TARN_DATA"), DataDirectoryOf(ProgramPath())}) {
    if (dir.empty()) continue;
    if (std::find(directories.begin(), directories.end(), dir) != directories.end()) continue;
    directories.push_back(dir);
  }
  return directories;
}

std::string FindDataFile(std::string_view dosName) {
  std::size_t cut = dosName.find_last_of("\\/:");
  std::string_view last = cut == std::string_view::npos ? dosName : dosName.substr(cut + 1);
  if (last.empty()) return {};
  for (const std::string& dir : DataDirectories()) {
    // A relative directory is taken from the current directory; the name
    // handed back must still be a host path beginning with "/".
    std::string base = dir;
    if (base[0] != '/') {
      char* full = realpath(base.c_str(), nullptr);
      if (!full) continue;
      base = full;
      free(full);
    }
    // Only an existing name is valid here; a device name such as NUL is passed over.
    HostName name = MapDosName(base + "/" + std::string(last), false);
    if (!name.valid || name.device != HostDevice::None) continue;
    struct stat info {};
    if (stat(name.path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return name.path;
  }
  return {};
}

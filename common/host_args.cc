/*
 * Tells Linux-style argument lists from DOS-style ones by their spelling and one stat call, and
 * derives output names by swapping a path's extension.
 */
#include "common/host_args.h"

#include <sys/stat.h>

bool IsHostFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsHostCommandLine(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (!arg.empty() && arg[0] == '-') return true;
  }
  if (args.empty() || !IsHostFile(args[0])) return false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].find('/') != std::string::npos) return false;
  }
  return true;
}

std::string HostExtension(const std::string& name, const std::string& extension) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  // A dot in a directory name or at the start of the last component does not count: `a.b/c` and
  // `.asm` keep their text and gain the extension.
  if (dot == std::string::npos || dot <= start) return name + extension;
  return name.substr(0, dot) + extension;
}

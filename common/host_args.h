// Linux-style command lines, which astarn, lodgen and cmtcheck read beside
// their DOS-style ones. One rule decides which style a line is in, so that
// the same words mean the same to every program.
#pragma once

#include <string>
#include <vector>

// True when path names an existing regular file (symbolic links followed).
bool IsHostFile(const std::string& path);

// True when the arguments are read the Linux way: one of them starts with
// "-", or the first names an existing file and no later one holds a "/".
// A "/" after the file is a DOS option (`prog.asm /L`, `prog 1000/A`), so
// such a line stays DOS-style even when its first word is a host name.
bool IsHostCommandLine(const std::vector<std::string>& args);

// A host path with the extension of its last component replaced by
// `extension` (added when it has none); a leading dot is no extension.
std::string HostExtension(const std::string& name, const std::string& extension);

// The directories of the toolkit's support files (message file, processor
// descriptions, help file), tried after a program's own search has failed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// In order: $TARN_DATA when set, then the data directory that belongs to the
// running program (DataDirectoryOf the program's own path). Host paths.
std::vector<std::string> DataDirectories();
// The data directory of a program at the host path `program`: the build
// tree's data directory when the program lies inside the build tree, else
// ../share/tarn beside the directory that holds the program, wherever the
// toolkit was installed.
std::string DataDirectoryOf(std::string_view program);
// The support file named by its last component (case-insensitive) in the
// first data directory that holds it, as a name that MapDosName and the file
// functions accept (a host path beginning with "/"); empty when none has it.
std::string FindDataFile(std::string_view dosName);

// DOS file names on the host: drives, "\" paths, case-insensitive lookup,
// devices and wildcard searches.
//
//   X:        the directory named by TARN_DRIVE_X; C: is "/" when unset and
//             the current drive; other letters without a variable do not exist
//   \NAME     from the root of the drive (C: when no drive is written)
//   NAME      relative to the current directory
//   /host/..  a name beginning with "/" is a host path, taken from "/"
//
// Every component is looked up case-insensitively: an exact match wins, else
// the first case-insensitive match in name order. A name that does not exist
// yet gets its last component in lower case. "README." names README. The
// device names NUL, CON, PRN and LPT1 (with or without ":" and in any
// directory, extensions ignored, as DOS does) are recognised.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class HostDevice {
  None,     // an ordinary file
  Nul,      // /dev/null
  Con,      // standard input / standard output
  Printer,  // PRN, LPT1: see TARN_PRINTER in files.h
};

struct HostName {
  std::string path;                      // host path; empty for devices
  HostDevice device = HostDevice::None;  // a device instead of a file
  bool valid = false;                    // false: see error
  bool exists = false;                   // the last component was found
  std::string error;                     // why the name cannot be used
};

// Maps a DOS name to a host path. For reading (forCreate false) the file must
// exist. For creating, every directory must exist; an existing file keeps its
// host name, a new one gets its last component in lower case.
HostName MapDosName(std::string_view dosName, bool forCreate);

// Where the last component of a name starts: after its last "\", "/" or ":".
std::size_t FileNameStart(std::string_view name);

// The DOS device named by dosName (HostDevice::None for a file name).
HostDevice DeviceOfName(std::string_view dosName);

// DOS wildcard match of one host file name (case-insensitive). "*" matches
// any run, "?" one character or none at the end of the part. A mask with a
// "." matches name and extension (split at the last ".") separately, so
// "*.*" matches everything and "README." only names without an extension; a
// mask without "." matches the whole name.
bool MatchesMask(std::string_view mask, std::string_view hostName);

// Normal files (regular files whose names do not begin with ".") in the
// directory of dosMask matching its last component, as they stand on the
// host, in name order. Empty when the directory does not exist.
std::vector<std::string> FindFiles(std::string_view dosMask);

// The current directory as a DOS name ("C:\HOME\USER" style, host spelling).
std::string CurrentDosDirectory();
// The current directory as a name on drive `letter` ("D:\\SRC"); empty when
// the current directory is not on that drive. Drives may share directories
// (D: inside C:), so a program that knows its drive asks for that one.
std::string CurrentDirectoryOnDrive(char letter);

// Changes the current directory to a DOS directory name.
bool ChangeDirectory(std::string_view dosName, std::string& error);

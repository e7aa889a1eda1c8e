// Files written so that no text is ever lost: an output goes to a private
// temporary beside the file it is named after and takes that file's place
// only when it is complete and on the disk; a work file has no name at all;
// a file that is rewritten is checked to be still the version that was read.
// And where a file lies, for the rule of which files a program may rewrite.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files.h"

// One version of a file: its device and inode, size and modification time.
struct FileStamp {
  bool valid = false;
  bool regular = false;  // a regular file (not a device, a FIFO, ...)
  uint64_t device = 0, inode = 0, size = 0;
  int64_t seconds = 0, nanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of an input that is still open (a regular file read in blocks);
// not valid for a file read whole at its open or a device.
FileStamp StampOfInput(const InputFile& file);

// Creates the output named `name` (a DOS name or a host path, as
// CreateOutputFile reads it). A regular file, or a new one, is written to a
// private temporary (a unique hidden name, mode 0600) in the directory of the
// named file, or of the file a symbolic link names; PlaceOutput puts it in
// the file's place. A device name (NUL, CON, PRN) and an existing file that
// is not a regular file (a device, a FIFO) are opened and written as they
// stand: never renamed over or removed. A directory is no output (EISDIR),
// nor is a file that may not be written.
bool CreatePrivateOutput(OutputFile& file, std::string_view name);
// The same for a copy that is to replace the existing file `original`:
// written to a private temporary beside it, named `copyName` in messages.
// Whether the original may be written is asked only when it is replaced.
bool CreateReplacementCopy(OutputFile& file, std::string_view original, std::string_view copyName);

enum class Placement {
  Placed,      // the new text has the name; when the directory could not be
               // synced after the rename, file.failed and file.error say so
  NotWritten,  // the text could not be written whole: the temporary is gone
  NotPlaced,   // the named file may not be replaced or the rename failed:
               // the temporary is gone, the named file as it was
  Changed,     // the named file is not the version expected: nothing was
               // renamed; the complete temporary stays for MoveOutput
};

// Brings a private temporary to the disk: the rest of its bytes written,
// the named file's mode, and owner and group where permitted, given to it,
// synced and closed. Nothing is renamed. False (temporary removed, error
// set) when that failed. Other outputs are closed as they are.
bool SettleOutput(OutputFile& file);
// Settles an output (when that was not done) and puts a private temporary
// in the place of its named file by one rename, then syncs the directory.
// With `expected`, the named file is locked (an advisory lock, held for the
// rename) and must still be that version, else the answer is Changed.
Placement PlaceOutput(OutputFile& file, const FileStamp* expected = nullptr);
// Puts the settled temporary of a Changed placement under `name` instead
// (replacing a regular file of that name). False with file.error when that
// failed; the temporary is removed then.
bool MoveOutput(OutputFile& file, std::string_view name);
// Discards what was written: an output still open, or the settled
// temporary of a Changed placement. False with file.error on failure.
bool DiscardOutput(OutputFile& file);
// Discards what was written and removes the regular file the output is
// named after: the output is not to exist after the run. A device or FIFO
// is left alone. False with file.error when the file could not be removed.
bool DeleteOutput(OutputFile& file);
// Whether a file of this name could be created: its directory exists, and
// it is no directory itself. False with the reason in `error`.
bool CanCreateFile(std::string_view name, std::string& error);

// A work file: a temporary file without any name, in TMPDIR (else /tmp),
// gone with the process. `name` is only what messages call it.
bool CreateWorkFile(OutputFile& file, std::string_view name);
// Ends the writing of a work file and opens it for reading from its start,
// in blocks. False with in.error when a write, the close or the seek failed.
bool ReadWorkFile(OutputFile& out, InputFile& in);

// The absolute path of an existing file or directory with every symbolic
// link, "." and ".." resolved; empty when it does not exist.
std::string RealHostPath(const std::string& path);
// The host path of a DOS directory name (or a host path), resolved as
// RealHostPath does; empty when it is no directory.
std::string RealDirectoryPath(std::string_view name);
// Whether a resolved path lies inside a resolved directory (at any depth).
bool IsInsideDirectory(const std::string& path, const std::string& directory);

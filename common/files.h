// Checked file work on DOS names. Every failure is returned with the host's
// error text; nothing here ends the program.
//
// Printer (PRN, LPT1): TARN_PRINTER names a file or device to append to, or
// "|command" to pipe to; the default is "|lpr".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "common/dosname.h"

struct InputFile {
  std::string name;      // DOS name as given
  std::string hostPath;  // host path opened (empty for devices)
  std::string data;      // the whole file, or read in blocks: the block being read
  std::size_t pos = 0;   // next byte to read in data
  bool open = false;     // opened and not closed
  std::string lineEnd;   // "\r\n" or "\n": the first line end in the file
                         // ("\r\n" when there is none)
  bool lineCut = false;  // the last line read was longer than its maximum
  // The end of the last line read: "\r\n", "\n", or "" at the end of the file.
  std::string_view lastLineEnd;
  uint32_t linesRead = 0;  // lines read so far
  std::string error;       // host error text of the last failure
  // Read in blocks: the file stays open until its close; data ends with
  // the whole last line read plus what follows it in its block.
  int fd = -1;
  bool ended = true;    // no byte left behind data (always so when read whole)
  bool failed = false;  // a read failed after the open; error says why
};

// How a regular file is read: whole at its open, or a block at a time, so
// that memory does not grow with the file (devices are always read whole).
enum class InputReading { Whole, InBlocks };

// Opens a file (or CON, NUL) and reads it whole, or its first block.
bool OpenInputFile(InputFile& file, std::string_view dosName,
                   InputReading reading = InputReading::Whole);
// The same for a host path taken as it stands (a Linux-style command line):
// no case-insensitive lookup, no device names.
bool OpenHostInputFile(InputFile& file, const std::string& hostPath,
                       InputReading reading = InputReading::Whole);
// Reads the next line without its line end (CR LF or a bare LF; a lone CR is
// an ordinary character). A line longer than maxLength is cut to maxLength,
// the rest skipped, and lineCut set. False at the end of the file.
bool ReadTextLine(InputFile& file, std::string& line, std::size_t maxLength);
// NextTextLine where the next line is not whole in data or ends its block.
bool NextTextLineFromBlocks(InputFile& file, std::string_view& line);
// The same without a copy or a cut: the line stays valid until the next read
// from the file, its rewind or its close. False at the end of the file, or
// when a read failed (failed and error set). Inline for the usual case, a
// whole line ahead in data that is not the last of a block with more to come.
inline bool NextTextLine(InputFile& file, std::string_view& line) {
  const char* first = file.data.data() + file.pos;
  const std::size_t left = file.data.size() - file.pos;
  if (file.pos < file.data.size()) {
    const auto* lf = static_cast<const char*>(std::memchr(first, '\n', left));
    if (lf && (lf + 1 != first + left || file.ended)) {
      const bool cr = lf > first && lf[-1] == '\r';
      file.lastLineEnd = cr ? std::string_view("\r\n") : std::string_view("\n");
      line = std::string_view(first, static_cast<std::size_t>(lf - cr - first));
      file.pos += static_cast<std::size_t>(lf + 1 - first);
      ++file.linesRead;
      return true;
    }
  }
  return NextTextLineFromBlocks(file, line);
}
// Reads the file again from its start. False when that failed (error set).
bool RewindInputFile(InputFile& file);
// Up to `count` bytes at the read position; answers how many were read.
std::size_t ReadBytes(InputFile& file, char* buffer, std::size_t count);
inline bool AtEndOfFile(const InputFile& file) {
  return file.pos >= file.data.size() && file.ended;
}
void CloseInputFile(InputFile& file);
// The whole content of a file at once.
bool ReadWholeFile(std::string_view dosName, std::string& data, std::string& error);

// What a file is on disk: enough to tell later whether it changed, and to
// give a file that replaces it (or a copy of it) the same attributes.
struct FileStatus {
  bool exists = false;   // a regular file was there (false: none, or a device)
  std::string hostPath;  // the file looked at
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;  // the last change of its text, ns since the epoch
  uint32_t mode = 0;       // permission bits (07777)
  uint32_t owner = 0;
  uint32_t group = 0;
  uint32_t links = 0;  // how many names the file has (hard links)
};

// The status of the file a DOS name (or a host path as it stands) names.
FileStatus StatusOfFile(std::string_view dosName);
FileStatus StatusOfHostFile(const std::string& hostPath);
// Whether the file on disk is still the one `before` describes: the same
// file, of the same size, with the same time of its last change.
bool SameFileState(const FileStatus& before, const FileStatus& now);

struct OutputFile {
  std::string name;                      // DOS name as given
  std::string hostPath;                  // host path of the file made
  std::string tempPath;                  // replacing: the temporary file written
  HostDevice device = HostDevice::None;  // device written instead of a file
  int fd = -1;                           // file, device or pipe
  FILE* pipe = nullptr;                  // printer command
  std::string buffer;                    // bytes not yet written
  bool open = false;                     // created and not closed
  bool regular = false;                  // a regular file, removed when it fails
  bool failed = false;                   // a write failed; error holds why
  std::string error;                     // host error text of the first failure
  // Replacing, set by the create: the file has other names (hard links), so
  // the close writes the complete copy over it in place.
  bool inPlace = false;
  // Replacing, set by the caller before the close:
  FileStatus like;         // when it exists: the new file takes its mode, owner and group
  bool mustBeNew = false;  // the close fails (EEXIST) rather than take an existing name
};

// Creates (truncates) a file, or opens CON, NUL or the printer.
//
// With replaceAtClose the file is replaced safely, the one way every file
// the toolkit rewrites is replaced (see ReplaceFileText for the whole of it
// in one call):
// - The bytes go to a private temporary file beside the target (a unique
//   hidden name, mode 0600 while it is written). CloseOutputFile syncs it,
//   gives it the target's mode, owner and group (where the host permits;
//   `like` names another file to take them from) and extended attributes,
//   renames it over the target and syncs the directory. Until that rename
//   the old file is untouched; when anything fails the temporary file is
//   removed and the old file stays as it was, the reason in `error`.
// - A symbolic link is followed: the link stays, the file it names is
//   replaced. A file that may not be written is not replaced either.
// - A target with other names (hard links, `inPlace`): once the complete
//   copy is synced beside it, its bytes are written over the file in place,
//   so every name sees the new text, and the copy is removed. The room is
//   reserved first, so a full disk fails before the old text is touched.
//   Should writing in place still fail, the complete copy is renamed over
//   this name (the other names may then hold a cut text) and the close
//   fails with the reason.
// - A target that is not a regular file (a device, a FIFO) is opened and
//   written as it stands: never read back, renamed over or removed.
// - `mustBeNew`: the name is taken only when no file has it (never over
//   one); the close fails with EEXIST otherwise.
// A new file gets the usual mode (0666 less the umask) unless `like` says.
bool CreateOutputFile(OutputFile& file, std::string_view dosName, bool replaceAtClose = false);
// The same at a host path as it stands (no lookup, no device names).
bool CreateHostOutputFile(OutputFile& file, const std::string& hostPath,
                          bool replaceAtClose = false);
// Buffered write; false once any write failed.
bool WriteOutput(OutputFile& file, std::string_view bytes);
bool WriteOutputByte(OutputFile& file, char byte);
// Flushes and closes (and puts a replacement in place). False when anything
// failed since the file was created; nothing is renamed then, and the
// temporary file, or the regular file written, is removed: no cut file stays
// under a name. With syncToDisk the text is on the disk before the close
// answers (a replacement always is, and so is its directory).
bool CloseOutputFile(OutputFile& file, bool syncToDisk = false);
// Closes and removes what was written (a replacement leaves the old file).
bool DiscardOutputFile(OutputFile& file);

// The choices of a replacement made in one call.
struct ReplaceOptions {
  FileStatus like;            // see OutputFile::like
  bool mustBeNew = false;     // see OutputFile::mustBeNew
  bool hostPathName = false;  // the name is a host path taken as it stands
};
// Replaces the file's whole text by `bytes` (CreateOutputFile with
// replaceAtClose, the write, CloseOutputFile). False with the host's reason
// in `error`; the old file is then as it was.
bool ReplaceFileText(std::string_view name, std::string_view bytes, std::string& error,
                     const ReplaceOptions& options = {});
// Whether an existing file of that DOS name is the file `open` writes,
// under whatever spelling of its name.
bool IsOpenOutput(const OutputFile& open, std::string_view dosName);

bool FileExists(std::string_view dosName);  // an existing regular file
bool FileSize(std::string_view dosName, uint64_t& size, std::string& error);
bool DeleteFile(std::string_view dosName, std::string& error);
// Gives an existing file a second name `to` (a hard link: the same file, no
// copy; a symbolic link is followed); fails when `to` exists. errorCode tells why it failed (EPERM,
// EXDEV ... where the file system has no such links).
bool LinkFile(std::string_view from, std::string_view to, std::string& error, int& errorCode);
// Renames; fails when `to` exists already (as DOS does).
bool RenameFile(std::string_view from, std::string_view to, std::string& error);
// Renames `from` over `to` in one step: `to` keeps its host name and its
// permissions; the text is never without a name. `to` need not exist. The
// directory is synced after the rename, so the new name survives a power loss;
// `from` must have been synced by its writer (CloseOutputFile with syncToDisk).
bool ReplaceFile(std::string_view from, std::string_view to, std::string& error);
// Free bytes on the file system of a DOS name (a drive, directory or file).
bool FreeDiskBytes(std::string_view dosName, uint64_t& freeBytes, std::string& error);

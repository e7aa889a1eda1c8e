// Opening, loading and saving the text of a window slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files.h"
#include "editor/editor_state.h"

// Result codes of the file operations.
inline constexpr int FileOk = 0;
inline constexpr int FileNotSaved = 4;
inline constexpr int FileBufferFull = 98;
inline constexpr int FileFailed = 1;

// A file opened for loading. A file larger than any buffer is not read.
struct OpenedFile {
  InputFile file;
  int64_t size = 0;
  bool tooLarge = false;
  FileStatus status;  // the file as it was just before it was read
};

// Opens `name` for reading; a name without a dot tries the slot's three
// extensions in order and keeps the one that opened (after a total failure,
// the third). `name` is changed accordingly.
bool OpenWithDefaultExtensions(const WindowSlot& slot, std::string& name, OpenedFile& opened);
// The buffer size for a file of `fileSize` bytes (-1: no such file) with
// `freeBytes` of memory: 0 when there is no memory at all.
int32_t ChooseCapacity(int64_t fileSize, uint64_t freeBytes);
// Reads the open file into the slot's buffer (already allocated) with the
// line-end conversion; on failure the buffer is released, the message shown
// and the code returned.
int LoadFile(Editor& editor, WindowSlot& slot, OpenedFile& opened);
// Writes the current window's text to its file, keeping the old one as
// NAME.BAK; returns 0 on success (and notes the file saved as the one on
// disk). A file changed on disk since it was read is overwritten only when
// the user says so. The old file is never removed or cut before the new text
// is complete on disk: whatever fails, it stays as it was.
int SaveFile(Editor& editor);
// Writes `bytes` as the whole text of the file, replacing an existing one
// only once they are complete on disk (CreateOutputFile with
// replaceAtClose). Answers nullptr, or the message of the failure ("Create
// error! " or "Write error! ") with the system's reason in `reason`.
const char* WriteWholeFile(std::string_view name, std::string_view bytes, std::string& reason);
// The file name with ".BAK" for everything from its first dot.
std::string BackupName(std::string_view fileName);
// Converts line ends of bytes as read into text for a buffer of `capacity`
// bytes. False when the converted text does not fit.
bool ConvertLineEnds(std::string& bytes, LineEndMode mode, int32_t capacity);

// The object module as a stream of bytes. A module can be many megabytes
// (one line per 32 code bytes), so a file is read in blocks and never held
// whole; a test hands the module over as a string. A position can be marked
// and read again: the reader checks each record before it acts on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ObjectInput {
  std::string block;    // bytes read and not all consumed
  std::size_t pos = 0;  // next byte of block
  int fd = -1;          // file being read; -1 when block is everything
  bool ownsFd = false;  // fd was opened here (not standard input)
  bool open = false;
  std::string error;        // host error text of the last failure
  uint64_t blockStart = 0;  // stream offset of block[0]
  bool seekable = false;    // a regular file: a rewind seeks back
  bool marked = false;      // bytes from `mark` on can be read again
  uint64_t mark = 0;
};

// Input taken from memory.
ObjectInput ObjectInputFromText(std::string_view text);

// Opens a DOS name (or the device CON or NUL) for reading. False with
// `error` set when there is no such file or it cannot be read.
bool OpenObjectInput(ObjectInput& input, std::string_view dosName);
// The same for a host path as it stands ("-" is standard input).
bool OpenObjectInputPath(ObjectInput& input, const std::string& hostPath);

// The next byte (0..255), -1 at the end, -2 when reading failed (error set).
inline int NextInputByte(ObjectInput& input);

// Reads the next block; false at the end or on failure (error set).
bool RefillObjectInput(ObjectInput& input);

// Remembers the position of the next byte for RewindObjectInput. A file is
// sought back to it; other input keeps the bytes from the mark on in memory.
void MarkObjectInput(ObjectInput& input);
// Back to the mark; false with `error` set when that fails.
bool RewindObjectInput(ObjectInput& input);

// False when closing failed.
bool CloseObjectInput(ObjectInput& input);

inline int NextInputByte(ObjectInput& input) {
  if (input.pos >= input.block.size()) {
    if (!RefillObjectInput(input)) return input.error.empty() ? -1 : -2;
  }
  return static_cast<unsigned char>(input.block[input.pos++]);
}

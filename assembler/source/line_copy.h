// Copying a line into LineBuffer: shared by SetLine and the line reader,
// which copies most lines of a file in chunks of its own.
#pragma once

#include <cstring>

#include "assembler/state/assembler.h"

// Copies n bytes, n at most kLineMax - 2, in a few word moves that may overlap:
// lines are short, and a byte loop or a string move costs more than the line.
inline void CopyLineText(unsigned char* to, const char* from, size_t n) {
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n != 0) {
    to[0] = static_cast<unsigned char>(from[0]);
    to[n / 2] = static_cast<unsigned char>(from[n / 2]);
    to[n - 1] = static_cast<unsigned char>(from[n - 1]);
  }
}

// Ends the line of n characters in LineBuffer with CR LF and puts CR behind
// it up to position dirty, the last one the copy or an earlier line wrote.
inline void EndLine(Assembler& as, size_t n, int dirty) {
  const int end = static_cast<int>(n) + 2;
  as.LineBuffer[end - 1] = '\r';
  as.LineBuffer[end] = '\n';
  // Whole 16-byte stores stay inside the padding.
  static constexpr unsigned char kCrs[16] = {'\r', '\r', '\r', '\r', '\r', '\r', '\r', '\r',
                                             '\r', '\r', '\r', '\r', '\r', '\r', '\r', '\r'};
  static_assert(sizeof(LineArray) >= kLineMax + 16 + sizeof kCrs);
  std::memcpy(&as.LineBuffer[end + 1], kCrs, 16);
  for (int pos = end + 17; pos <= dirty; pos += 16) std::memcpy(&as.LineBuffer[pos], kCrs, 16);
  as.LineEnd = end;
  as.ScanPos = 1;
}

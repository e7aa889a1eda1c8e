// The MUFOM object module (ASCII form) as the assembler writes it.
#pragma once

#include <cstdint>

#include "assembler/state/object_state.h"

struct Assembler;

void WriteObjectRecord(Assembler& as, ObjectRecordKind kind);
// Appends one code byte (pass 2, no error counted yet); flushes when full.
void AppendObjectByte(Assembler& as, uint8_t b);
// Appends n (at least 1) code bytes when they leave the record short of full
// (the usual case, no record to write); false, with nothing appended, otherwise.
inline bool AppendObjectBytesUnfilled(ObjectWriter& w, const uint8_t* bytes, int n) {
  const int count = w.ObjectCount;
  if (count + n >= static_cast<int>(sizeof w.ObjectBuffer)) return false;
  uint8_t* to = w.ObjectBuffer + count;
  if (n <= 4) {
    // Nearly every instruction: four copies whose positions cover 0..n-1
    // for any n from 1 to 4 (some of them twice), without a branch on n.
    const int second = n > 1, third = n >> 1, last = n - 1;
    to[0] = bytes[0];
    to[second] = bytes[second];
    to[third] = bytes[third];
    to[last] = bytes[last];
  } else {
    for (int i = 0; i < n; ++i) to[i] = bytes[i];
  }
  w.ObjectCount = count + n;
  return true;
}
void ResetObjectWriter(ObjectWriter& w);

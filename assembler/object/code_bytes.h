// Code bytes: every byte of code passes EmitByte, which advances the location
// counter, feeds the listing line and, in pass 2, the object writer.
#pragma once

#include <cstdint>

struct Assembler;

void EmitByte(Assembler& as, uint8_t b);
// The same as EmitByte for each of n bytes, in one step where it can.
void EmitBytes(Assembler& as, const uint8_t* bytes, int n);
// ExprValue in n bytes, in the byte order of the processor.
void EmitValue(Assembler& as, int n);
// The size suffix .8, .16 or .32 at ScanPos: its size in bytes, 0 when none.
int ParseSizeSuffix(Assembler& as);
// The .RANGE slot of a size of 1, 2 or 4 bytes.
inline int RangeSlot(int n) {
  return n == 1 ? 0 : n == 2 ? 1 : 2;
}
// Error 5 unless ExprValue lies in the .RANGE of size n.
void CheckRange(Assembler& as, int n);
// Resets the per-pass state of the location counters and data directives.
void ResetLocationState(Assembler& as);

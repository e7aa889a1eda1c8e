// EmitByte, the one path of every code byte: it advances the location
// counter, feeds the listing line and, in pass 2, the object writer.
#include "assembler/object/code_bytes.h"

#include "assembler/io/errors.h"
#include "assembler/object/object_writer.h"
#include "assembler/state/assembler.h"

void ResetLocationState(Assembler& as) {
  as.ByteCountdown = as.MauBytes;
  SetLocationCounter(as, 0);
  for (Value& counter : as.LocationCounters) counter = 0;
  as.LocationIndex = 0;
  as.RangeMin[0] = -256, as.RangeMax[0] = 255;
  as.RangeMin[1] = -65536, as.RangeMax[1] = 65535;
  as.RangeMin[2] = INT32_MIN, as.RangeMax[2] = INT32_MAX;
  as.RangeCheckOn = false;
}

void EmitByte(Assembler& as, uint8_t b) {
  uint32_t location = LocationCounter(as);
  const bool collect = !as.SecondPass && as.opt.ObjectOn;
  if (collect && location < as.LowAddress) as.LowAddress = location;
  if (--as.ByteCountdown <= 0) {
    as.ByteCountdown = as.MauBytes;
    SetLocationCounter(as, ++location);
    if (location == 0) ReportError(as, 20);
  }
  if (as.SecondPass) {
    if (as.opt.ListingOn) {
      if (as.LineCodeCount < 32) {
        as.LineCode[as.LineCodeCount++] = b;
      } else {
        as.ListCodeOverflow = true;
      }
    }
    if (as.opt.ObjectOn && as.ErrorCount == 0) AppendObjectByte(as, b);
  }
  if (collect && location > as.HighAddress) as.HighAddress = location;
}

namespace {

void ListBytes(Assembler& as, const uint8_t* bytes, int n) {
  for (int i = 0; i < n; ++i) {
    if (as.LineCodeCount < 32) {
      as.LineCode[as.LineCodeCount++] = bytes[i];
    } else {
      as.ListCodeOverflow = true;
    }
  }
}

// Bytes that fill the record: a full record takes its address from the
// location counter, which stands behind the byte that filled it.
[[gnu::noinline]] void AppendFillingBytes(Assembler& as, const uint8_t* bytes, int n,
                                          uint32_t location) {
  for (int i = 0; i < n; ++i) {
    SetLocationCounter(as, location + static_cast<uint32_t>(i) + 1);
    AppendObjectByte(as, bytes[i]);
  }
}

// Pass 2 of EmitBytes, the location counter already behind the bytes.
inline void AppendObjectBytes(Assembler& as, const uint8_t* bytes, int n, uint32_t location) {
  if (as.opt.ObjectOn && as.ErrorCount == 0 && !AppendObjectBytesUnfilled(as.object, bytes, n)) {
    AppendFillingBytes(as, bytes, n, location);
  }
}

// Kept apart so that the usual case saves no registers for the call.
[[gnu::noinline]] void ListAndAppendBytes(Assembler& as, const uint8_t* bytes, int n,
                                          uint32_t location) {
  ListBytes(as, bytes, n);
  AppendObjectBytes(as, bytes, n, location);
}

[[gnu::noinline]] void EmitBytesOneByOne(Assembler& as, const uint8_t* bytes, int n) {
  for (int i = 0; i < n; ++i) EmitByte(as, bytes[i]);
}

}  // namespace

void EmitBytes(Assembler& as, const uint8_t* bytes, int n) {
  uint32_t location = LocationCounter(as);
  // One byte per address unit and no wrap past the top of the address
  // space: the location counter simply moves by n (the usual case).
  if (as.MauBytes != 1 || as.ByteCountdown != 1 || n <= 0 || location > UINT32_MAX - uint32_t(n)) {
    return EmitBytesOneByOne(as, bytes, n);
  }
  const uint32_t end = location + static_cast<uint32_t>(n);
  SetLocationCounter(as, end);
  if (as.SecondPass) {
    if (as.opt.ListingOn) return ListAndAppendBytes(as, bytes, n, location);
    return AppendObjectBytes(as, bytes, n, location);
  }
  if (as.opt.ObjectOn) {
    if (location < as.LowAddress) as.LowAddress = location;
    if (end > as.HighAddress) as.HighAddress = end;
  }
}

void EmitValue(Assembler& as, int n) {
  const uint32_t value = static_cast<uint32_t>(as.ExprValue);
  uint8_t bytes[4];
  for (int i = 0; i < n; ++i) {
    int shift = as.MsbFirst ? 8 * (n - 1 - i) : 8 * i;
    bytes[i] = static_cast<uint8_t>(value >> shift);
  }
  EmitBytes(as, bytes, n);
}

int ParseSizeSuffix(Assembler& as) {
  if (CurrentCharAt(as) != '.') return 0;  // the usual end of the suffixes
  // Digits never stand behind the line end, where CR is read.
  const unsigned char first = CharAt(as, as.ScanPos + 1), second = CharAt(as, as.ScanPos + 2);
  int size = 0, length = 0;
  if (first == '1' && second == '6') {
    size = 2, length = 3;
  } else if (first == '3' && second == '2') {
    size = 4, length = 3;
  } else if (first == '8') {
    size = 1, length = 2;
  }
  bool allowed = (size == 1 && as.MauBytes == 1) || (size == 2 && as.MauBytes <= 2) ||
                 (size == 4 && 4 % as.MauBytes == 0);
  if (size == 0 || !allowed) return 0;
  as.ScanPos += length;
  return size;
}

void CheckRange(Assembler& as, int n) {
  int slot = RangeSlot(n);
  if (as.ExprValue < as.RangeMin[slot] || as.ExprValue > as.RangeMax[slot]) ReportError(as, 5);
}

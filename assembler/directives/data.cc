// EmitByte, the one path of every code byte, and the data directives.
#include <string>

#include "assembler/directives/directive_handlers.h"
#include "assembler/directives/directives.h"
#include "assembler/driver/assembler.h"
#include "assembler/expr/expression.h"
#include "assembler/source/scanner.h"

namespace {

int RangeSlot(int n) {
  return n == 1 ? 0 : n == 2 ? 1 : 2;
}

// Evaluates a data value. A symbol still undefined in pass 2 (error 31)
// gives the value 0 and is emitted all the same, as pass 1 did, so the
// addresses behind the line stay those that pass 1 gave the labels.
bool EvaluateDataValue(Assembler& as, int width, int options) {
  if (EvaluateExpression(as, width, options)) return true;
  if (!as.SecondPass || as.ExprError != 31) return false;
  as.ExprValue = 0;
  as.ExprLowByte = 0;
  return true;
}

// Collects the bytes of a string operand: "" is a quote, << is "<", <expr>
// is a byte value. Answers false after an error.
bool CollectString(Assembler& as, std::string& bytes) {
  if (!MatchChar(as, '"')) {
    ReportError(as, 22);
    return false;
  }
  while (bytes.size() < 128) {
    unsigned char c = CurrentCharAt(as);
    if (c == '"') {
      ++as.ScanPos;
      if (!MatchChar(as, '"')) return true;
      bytes += '"';
    } else if (c == '<') {
      ++as.ScanPos;
      if (MatchChar(as, '<')) {
        bytes += '<';
      } else {
        if (EvaluateDataValue(as, 8, 0x19)) bytes += static_cast<char>(as.ExprLowByte);
        if (!MatchChar(as, '>')) {
          ReportError(as, 22);
          return false;
        }
      }
    } else {
      bytes += static_cast<char>(c);
      ++as.ScanPos;
    }
    if (as.ScanPos >= as.LineEnd) {
      ReportError(as, 22);
      return false;
    }
  }
  // More than 128 bytes: the rest of the string is not taken.
  ReportError(as, 22);
  return false;
}

void EmitString(Assembler& as, std::string bytes) {
  while (bytes.size() % static_cast<size_t>(as.MauBytes) != 0) bytes += '\0';
  for (char b : bytes) EmitByte(as, static_cast<uint8_t>(b));
}

void StringDirective(Assembler& as, bool lengthFirst, bool zeroEnd, bool evenLength) {
  std::string bytes;
  if (!CollectString(as, bytes)) return;
  if (lengthFirst) bytes.insert(bytes.begin(), static_cast<char>(bytes.size()));
  if (zeroEnd) bytes += '\0';
  if (evenLength && bytes.size() % 2 != 0) bytes += '\0';
  EmitString(as, bytes);
}

}  // namespace

uint32_t LocationCounter(const Assembler& as) {
  return static_cast<uint32_t>(as.ApcSymbol ? as.ApcSymbol->value : 0);
}

void SetLocationCounter(Assembler& as, uint32_t value) {
  if (as.ApcSymbol) as.ApcSymbol->value = static_cast<Value>(value);
}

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

void DataStatement(Assembler& as) {
  int sizes[33];
  int count = 0;
  for (int read = 0; read < 34; ++read) {
    int size = ParseSizeSuffix(as);
    if (size == 0) break;
    if (count < 33) sizes[count++] = size;
  }
  if (count == 0) {
    ReportError(as, 22);
    return;
  }
  RequireBlank(as);
  for (int i = 0;; i = (i + 1) % count) {
    const int size = sizes[i];
    const bool usable = EvaluateDataValue(as, 8 * size, 0x18);
    if (usable) {
      if (as.RangeCheckOn) CheckRange(as, size);
      EmitValue(as, size);
    }
    if (!SkipComma(as) || !usable) break;
  }
}

void DirectiveData(Assembler& as) {
  DataStatement(as);
}

void DirectiveAscii(Assembler& as) {
  StringDirective(as, false, false, false);
}
void DirectiveAsciz(Assembler& as) {
  StringDirective(as, false, true, false);
}
void DirectiveAscize(Assembler& as) {
  StringDirective(as, false, true, true);
}
void DirectiveString(Assembler& as) {
  StringDirective(as, true, false, false);
}

void DirectiveFill(Assembler& as) {
  const int n = ParseSizeSuffix(as);
  if (n == 0) {
    ReportError(as, 22);
    return;
  }
  RequireBlank(as);
  if (!EvaluateExpression(as, 32, 0x15)) return;
  const Value count = as.ExprValue;
  if (count < 0) {
    ReportError(as, 21);
    return;
  }
  if (!SkipComma(as)) {
    ReportError(as, 22);
    return;
  }
  if (!EvaluateDataValue(as, 8 * n, 0x18)) return;
  if (as.RangeCheckOn) CheckRange(as, n);
  // A fill that would run past the end of the address space is refused
  // whole rather than emitting billions of bytes first.
  const uint64_t units =
      (uint64_t{static_cast<uint32_t>(count)} * n + as.MauBytes - 1) / as.MauBytes;
  if (uint64_t{LocationCounter(as)} + units > 0xFFFFFFFFu) {
    ReportError(as, 20);
    return;
  }
  for (Value i = 0; i < count; ++i) EmitValue(as, n);
}

void DirectiveBlk(Assembler& as) {
  as.ListShowsValue = true;
  int sum = 0;
  while (int size = ParseSizeSuffix(as)) sum += size;
  if (sum == 0) {
    ReportError(as, 22);
    return;
  }
  RequireBlank(as);
  if (!EvaluateExpression(as, 32, 0x15)) return;
  int64_t product = int64_t{as.ExprValue} * (sum / as.MauBytes);
  if (product < INT32_MIN || product > INT32_MAX) {
    ReportError(as, 21);
    return;
  }
  as.ExprValue = static_cast<Value>(product);
  uint64_t moved = uint64_t{LocationCounter(as)} + static_cast<uint32_t>(as.ExprValue);
  SetLocationCounter(as, static_cast<uint32_t>(moved));
  if (moved > 0xFFFFFFFFu) {
    ReportError(as, 21);
  } else {
    WriteObjectRecord(as, ObjFlushBreak);
  }
}

void DirectiveRange(Assembler& as) {
  const int n = ParseSizeSuffix(as);
  if (n == 0) {
    ReportError(as, 22);
    return;
  }
  RequireBlank(as);
  if (!EvaluateExpression(as, 8 * n, 0x18)) return;
  if (!SkipComma(as)) {
    ReportError(as, 22);
    return;
  }
  as.RangeMin[RangeSlot(n)] = as.ExprValue;
  as.RangeCheckOn = true;
  if (EvaluateExpression(as, 8 * n, 0x18)) as.RangeMax[RangeSlot(n)] = as.ExprValue;
}

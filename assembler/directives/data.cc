// The data directives.
#include <string>

#include "assembler/directives/directive_handlers.h"
#include "assembler/directives/directives.h"
#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/object/code_bytes.h"
#include "assembler/object/object_writer.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

namespace {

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
    // The closing quote returns before this test, so reaching the line end here means the string
    // was not closed.
    if (as.ScanPos >= as.LineEnd) {
      ReportError(as, 22);
      return false;
    }
  }
  // More than 128 bytes: the rest of the string is not taken.
  ReportError(as, 22);
  return false;
}

// Pads with zero bytes to whole units: with MauBytes 2, three bytes become four.
void EmitString(Assembler& as, std::string bytes) {
  while (bytes.size() % static_cast<size_t>(as.MauBytes) != 0) bytes += '\0';
  for (char b : bytes) EmitByte(as, static_cast<uint8_t>(b));
}

// The order of the steps fixes the layout. The length byte is taken before the terminator and
// padding, so it counts only the string's own bytes. The even test comes after the terminator:
// "AB" becomes three bytes and is padded to four, while "ABC" has four already.
void StringDirective(Assembler& as, bool lengthFirst, bool zeroEnd, bool evenLength) {
  std::string bytes;
  if (!CollectString(as, bytes)) return;
  if (lengthFirst) bytes.insert(bytes.begin(), static_cast<char>(bytes.size()));
  if (zeroEnd) bytes += '\0';
  if (evenLength && bytes.size() % 2 != 0) bytes += '\0';
  EmitString(as, bytes);
}

}  // namespace

// The sizes are used in turn and start over when the values outnumber them: .8.16 with 1,2,3 emits
// an 8-bit, a 16-bit and an 8-bit value.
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
    // An unusable value ends the statement; the values in front of it have been emitted already.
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
  // The fill value is evaluated into the same ExprValue, so the count has to be saved first.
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
  // One check is enough, because each copy emits the same value.
  if (as.RangeCheckOn) CheckRange(as, n);
  // A fill that would run past the end of the address space is refused
  // whole rather than emitting billions of bytes first.
  const uint64_t units =
      (uint64_t{static_cast<uint32_t>(count)} * n + as.MauBytes - 1) / as.MauBytes;
  // The units are rounded up and added in 64 bits, so the sum cannot wrap: three bytes with
  // MauBytes 2 take 2 units, which at 0xFFFFFFFE gives 0x100000000 and error 20.
  if (uint64_t{LocationCounter(as)} + units > 0xFFFFFFFFu) {
    ReportError(as, 20);
    return;
  }
  for (Value i = 0; i < count; ++i) EmitValue(as, n);
}

// Reserves space by moving the counter, without emitting values. The sizes are added up first, so
// .BLK.8.16 10 with MauBytes 1 moves it by 3 * 10 = 30.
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
  // The product is formed in 64 bits so that one outside the 32-bit range is caught before it is
  // narrowed.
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
  // Both bounds come back in ExprValue, so the lower one must be stored before the upper one is
  // read. Bounds are kept per size, but RangeCheckOn is a single flag: once set, DataStatement and
  // .FILL call CheckRange whatever the size.
  as.RangeMin[RangeSlot(n)] = as.ExprValue;
  as.RangeCheckOn = true;
  if (EvaluateExpression(as, 8 * n, 0x18)) as.RangeMax[RangeSlot(n)] = as.ExprValue;
}

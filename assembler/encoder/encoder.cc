// The interpreter of the encoding programs: finds a mnemonic in the loaded
// processor table, runs its program over the operand text and emits the
// output groups of the code buffer.
#include "assembler/encoder/encoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "assembler/encoder/encoding_ops.h"
#include "assembler/encoder/processor_table.h"
#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/object/code_bytes.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

constexpr int kMaxCalls = 6;
constexpr int kGatherWidth = 8;
// A program only jumps forward and calls nest at most six deep, so it always
// ends; this bound turns a table that calls itself in a wide tree into an
// error instead of a wait.
constexpr long kStepBudget = 100000;

// A faulty table: something points outside the table or the code buffer.
struct TableFault {};

enum class Exit { kEnd, kFatal };

// DecodedAction::fast of an action that touches a byte outside the code buffer.
constexpr uint8_t kActFault = kActionCodeCount;

struct Run {
  // A constructor, so that the call stack is left unset: zeroing the whole
  // state at every statement costs more than the rest of a short program.
  Run(Assembler& assembler, std::vector<uint8_t>& table) : as(assembler), t(table) {}

  Assembler& as;
  std::vector<uint8_t>& t;
  // The table's bytes and size, read once: the table does not change size
  // while a statement is encoded, and its bytes are read dozens of times per
  // statement.
  const uint8_t* tableBytes = t.data();
  size_t tableSize = t.size();
  // T[7], read once the header is known to be in the table.
  unsigned actionBytes = 0;
  // B[1]..B[34]; B[0] is never used. The bytes behind let a group of up to
  // kGatherWidth bytes be copied as one word.
  uint8_t b[kCodeBufferSize + 1 + kGatherWidth] = {};
  int committed = 0;
  int remembered = 0;
  uint8_t base1 = 0, base2 = 0;
  uint16_t match = 0;
  uint8_t accHi = 0, accLo = 0;
  int slotOverride = 8;
  uint8_t touched = 0;  // the groups whose count byte an action may have written
  // The calling steps: their offsets, and their indices in
  // DecodedTable::Steps (0 when looked up by offset).
  unsigned stack[kMaxCalls];
  uint32_t stackLinks[kMaxCalls];
  int depth = 0;
  bool exprTest = false;
  int pending = 0;
  int pendingPos = 0;
  DecodedTable* d = nullptr;           // set once the table is decoded
  const DecodedStep* steps = nullptr;  // d->Steps.data()

  uint8_t T(unsigned off) const {
    if (off >= tableSize) throw TableFault{};
    return tableBytes[off];
  }
  // T[off] and T[off + 1].
  void Pair(unsigned off, uint8_t& first, uint8_t& second) const {
    if (off + 1 >= tableSize) throw TableFault{};
    first = tableBytes[off];
    second = tableBytes[off + 1];
  }
  uint8_t& B(int i) {
    if (i < 1 || i > kCodeBufferSize) throw TableFault{};
    return b[i];
  }
  // First byte of group `slot` (after its count). The group offsets lie in
  // the header, which AssembleInstruction has found inside the table.
  int GroupPos(int slot) {
    if (slot < 0 || slot > 7) throw TableFault{};
    return d->GroupOffsets[slot] + 1;
  }
  unsigned char Char(int pos) const { return UpcaseTable[CharAt(as, pos)]; }
};

// Byte i of the code buffer: checked where the position comes from a slot
// override, plain where the decoded position was checked with the action.
template <bool kChecked>
uint8_t& Byte(Run& r, int i) {
  if constexpr (kChecked) return r.B(i);
  return r.b[i];
}

bool IsDelimiter(unsigned char c) {
  switch (c) {
    case ';':
    case '\r':
    case '\\':
    case ' ':
    case '\t':
    case '%':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '.':
    case ':':
    case '|':
    case '}':
      return true;
    default:
      return false;
  }
}

// Matches one name of the list at q starting at `pos`; on success gives the
// value and the position behind the name. Unchecked, it reads a list that
// was found whole inside the table when it was decoded.
template <bool kChecked = true>
bool MatchName(Run& r, unsigned q, int pos, uint16_t& value, int& end) {
  auto T = [&r](unsigned off) { return kChecked ? r.T(off) : r.tableBytes[off]; };
  for (;;) {
    int at = pos;
    int rangeOffset = 0;
    for (;;) {
      uint8_t c = T(q);
      if (c == 0) return false;
      if (c == 1) {
        if (IsDelimiter(CharAt(r.as, at))) {
          value = static_cast<uint16_t>(T(q + 1) + rangeOffset);
          end = at;
          return true;
        }
        q += 2;
        break;
      }
      unsigned char ch = r.Char(at);
      if (c == ch) {
        ++q;
        ++at;
        continue;
      }
      uint8_t next = T(q + 1);
      if ((c & 0x80) && (next & 0x80) && ch >= (c & 0x7F) && ch <= (next & 0x7F)) {
        rangeOffset = ch - (c & 0x7F);
        q += 2;
        ++at;
        continue;
      }
      while (T(q) != 1) {
        if (T(q) == 0) return false;
        ++q;
      }
      q += 2;
      break;
    }
  }
}

void SetBit(Run& r, unsigned v) {
  uint8_t& byte = v < 8 ? r.accLo : r.accHi;
  uint8_t bit = static_cast<uint8_t>(1u << (v & 7));
  if (byte & bit) ReportError(r.as, 47);
  byte |= bit;
}

// Something other than a comma, a blank or the statement end after "|".
bool SomethingFollows(Run& r) {
  unsigned char c = CharAt(r.as, r.as.ScanPos);
  return c != ',' && !IsBlankChar(c) && !IsStatementEndChar(c);
}

bool RegisterSet(Run& r, unsigned list, bool joined) {
  Assembler& as = r.as;
  r.accHi = r.accLo = 0;
  for (;;) {
    uint16_t v;
    int end;
    if (!MatchName(r, list, r.committed, v, end)) break;
    as.ScanPos = end;
    if (CharAt(as, as.ScanPos) == '|') {
      SetBit(r, v);
      ++as.ScanPos;
      if (!SomethingFollows(r)) {
        ReportError(as, 47);
        break;
      }
      r.committed = as.ScanPos;
      continue;
    }
    if (joined) {
      SetBit(r, v);
      // A name of no characters (only a damaged list has one) ends the set:
      // it would match again at the same place, for ever.
      if (as.ScanPos == r.committed) break;
      r.committed = as.ScanPos;
      continue;
    }
    if (MatchKeyword(as, "..")) {
      r.committed = as.ScanPos;
      uint16_t w;
      if (!MatchName(r, list, r.committed, w, end)) {
        ReportError(as, 47);
        break;
      }
      as.ScanPos = end;
      if (v >= w) {
        ReportError(as, 47);
        break;
      }
      for (unsigned k = v; k <= w; ++k) SetBit(r, k);
      if (CharAt(as, as.ScanPos) == '|') {
        ++as.ScanPos;
        if (!SomethingFollows(r)) {
          ReportError(as, 47);
          break;
        }
        r.committed = as.ScanPos;
        continue;
      }
      break;
    }
    r.committed = as.ScanPos;
    SetBit(r, v);
    break;
  }
  unsigned char c = CharAt(as, as.ScanPos);
  return (r.accHi | r.accLo) != 0 && (c == ',' || IsBlankChar(c) || IsStatementEndChar(c));
}

bool Evaluate(Run& r, int width, int options) {
  if (width < 1 || width > 32) throw TableFault{};
  r.exprTest = true;
  return EvaluateExpression(r.as, width, options);
}

// Scans from the committed position to the next comma or statement end for
// the upper-case string s.
bool Ahead(Run& r, const uint8_t* s, size_t n) {
  for (int pos = r.committed;; ++pos) {
    unsigned char c = CharAt(r.as, pos);
    if (c == ',' || IsStatementEndChar(c)) return false;
    size_t k = 0;
    while (k < n && r.Char(pos + static_cast<int>(k)) == s[k]) ++k;
    if (k == n) return true;
  }
}

bool CharRange(Run& r, unsigned arg, bool consume) {
  Assembler& as = r.as;
  unsigned char ch = r.Char(as.ScanPos);
  uint8_t lo = r.T(arg), hi = r.T(arg + 1);
  if (ch < lo || ch > hi) return false;
  as.ExprValue = static_cast<int16_t>(static_cast<uint16_t>(ch * 256 + (ch - lo)));
  as.ExprLowByte = static_cast<uint8_t>(ch - lo);
  if (consume) r.committed = ++as.ScanPos;
  return true;
}

bool PerformTest(Run& r, const DecodedStep& step) {
  Assembler& as = r.as;
  as.ScanPos = r.committed;
  const uint8_t arg = step.arg;
  const int known = step.knownOption;
  switch (step.kind) {
    case kDecodedNameList: {
      uint16_t v;
      int end;
      if (step.list != 0) {
        // Entries the first character cannot begin fail at once: the search
        // starts at the first that it may begin.
        const DecodedList& list = r.d->Lists[step.list - 1];
        const unsigned q = list.firstEntry[r.Char(r.committed)];
        if (q == 0 || !MatchName<false>(r, q, r.committed, v, end)) return false;
      } else if (!MatchName(r, step.where, r.committed, v, end)) {
        return false;
      }
      r.match = v;
      as.ScanPos = r.committed = end;
      return true;
    }
    case kDecodedKeyword: {
      int pos = r.committed;
      unsigned q = step.where;
      uint8_t c;
      while ((c = r.T(q)) != 0 && c == r.Char(pos)) ++q, ++pos;
      if (c != 0) return false;
      as.ScanPos = r.committed = pos;
      return true;
    }
    case kTestAlways:
      return true;
    case kTestPeekChar:
      return r.Char(as.ScanPos) == arg;
    case kTestChar:
      if (r.Char(as.ScanPos) != arg) return false;
      r.committed = ++as.ScanPos;
      return true;
    case kTestExpr:
      return Evaluate(r, arg, EXPR_NO_RELATION | known);
    case kTestExprSigned:
      return Evaluate(r, arg, EXPR_NO_RELATION | EXPR_ONES_COMPLEMENT | known);
    case kTestLowMaskZero:
      return (as.ExprLowByte & arg) == 0;
    case kTestExprRelative:
      return Evaluate(r, arg, EXPR_NO_RELATION | EXPR_PC_RELATIVE | EXPR_ONES_COMPLEMENT | known);
    case kTestGroupEmpty:
      return r.B(r.GroupPos(arg)) == 0;
    case kTestBlank:
      if (!IsBlankChar(CharAt(as, as.ScanPos))) return false;
      SkipBlanks(as);
      r.committed = as.ScanPos;
      return true;
    case kTestLowInRange:
      return (arg & 0x0F) <= as.ExprLowByte && as.ExprLowByte <= (arg >> 4);
    case kTestLowEquals:
      return as.ExprLowByte == arg;
    case kTestRegisterSet:
      return RegisterSet(r, arg, known != 0);
    case kTestValueEquals:
      return r.T(arg) == ((as.ExprValue >> 8) & 0xFF) && r.T(arg + 1u) == as.ExprLowByte;
    case kTestStatementEnd:
      SkipBlanks(as);
      return AtStatementEnd(as);
    case kTestLowBelow:
      return as.ExprLowByte < arg;
    case kTestCharAhead: {
      uint8_t c = arg;
      return Ahead(r, &c, 1);
    }
    case kTestStringAhead: {
      uint8_t s[256];
      size_t n = 0;
      while (r.T(arg + static_cast<unsigned>(n)) != 0) {
        if (n == sizeof s) throw TableFault{};
        s[n] = r.T(arg + static_cast<unsigned>(n));
        ++n;
      }
      return Ahead(r, s, n);
    }
    case kTestCharRange:
      return CharRange(r, arg, true);
    case kTestExprRange: {
      bool fits = Evaluate(r, r.T(arg), EXPR_NO_RELATION | known);
      return fits && r.T(arg + 1u) <= as.ExprLowByte && as.ExprLowByte <= r.T(arg + 2u);
    }
    case kTestPeekCharRange:
      return CharRange(r, arg, false);
    case kTestSelection: {
      unsigned s = r.T(arg) & r.as.proc.ProcSelection;
      return r.T(arg + 2u) == 0 ? s == r.T(arg + 1u) : s >= r.T(arg + 1u);
    }
    default:
      throw TableFault{};
  }
}

// sh(x): x shifted by (arg & 15), to the left when arg >= 127.
uint16_t Shift(uint16_t x, uint8_t arg) {
  int n = arg & 15;
  return static_cast<uint16_t>(arg >= 127 ? x << n : x >> n);
}

void AddToAcc(Run& r, uint16_t v) {
  r.accHi = static_cast<uint8_t>(r.accHi + (v >> 8));
  r.accLo = static_cast<uint8_t>(r.accLo + (v & 0xFF));
}

template <bool kChecked>
void StoreAcc(Run& r, int pos, uint8_t arg, bool add) {
  uint8_t x = r.accLo, y = r.accHi;
  if (arg >= 0xC0 || (arg == 0 && r.as.MsbFirst)) std::swap(x, y);
  int m = arg & 3;
  if (m == 2) y = x;
  if (add) {
    x = static_cast<uint8_t>(x + Byte<kChecked>(r, pos));
    y = static_cast<uint8_t>(y + Byte<kChecked>(r, pos + 1));
  }
  if (m != 2) Byte<kChecked>(r, pos) = x;
  if (m != 1) Byte<kChecked>(r, pos + 1) = y;
}

// The characters a scan looks at beside the one it looks for: the
// statement ends, the comma and the quote.
constexpr std::array<bool, 256> kScanStops = [] {
  std::array<bool, 256> stops{};
  for (unsigned char c : {';', '\r', '\\', ',', '"'}) stops[c] = true;
  return stops;
}();

// Action 29: scan control and processor values; `mode` is the slot of the
// action's operation byte. False on a bad selector.
template <bool kChecked>
bool ScanAction(Run& r, int mode, uint8_t arg, int pos) {
  Assembler& as = r.as;
  if (arg < 0x80) {
    if (mode > 1) return false;
    r.remembered = as.ScanPos;
    int at = as.ScanPos;
    for (;; ++at) {
      const unsigned char c = CharAt(as, at);
      if (UpcaseTable[c] == arg) break;
      if (!kScanStops[c]) continue;
      if (IsStatementEndChar(c) || (mode == 1 && c == ',')) break;
      if (c == '"') {  // a quoted character is passed over
        if (CharAt(as, at + 1) == '"') {
          at += 1;
        } else if (!IsStatementEndChar(CharAt(as, at + 1)) && CharAt(as, at + 2) == '"') {
          at += 2;
        }
      }
    }
    as.ScanPos = r.committed = at;
    return true;
  }
  if (arg == 0x80) {
    as.ScanPos = r.committed = r.remembered;
    return true;
  }
  uint32_t v = static_cast<uint32_t>(as.proc.ProcValues[(arg >> 3) & 3]) << (arg & 7);
  switch ((arg >> 5) & 3) {
    case 1:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Byte<kChecked>(r, pos) + (v & 0xFF));
      return true;
    case 2:
      AddToAcc(r, static_cast<uint16_t>(v & 0xFFFF));
      return true;
    case 3:
      as.ExprValue = static_cast<Value>(v);
      as.ExprLowByte = static_cast<uint8_t>(v & 0xFF);
      return true;
    default:
      return false;
  }
}

uint8_t Reverse8(uint8_t x) {
  uint8_t y = 0;
  for (int i = 0; i < 8; ++i) y = static_cast<uint8_t>(y << 1 | ((x >> i) & 1));
  return y;
}

// Runs one action at `pos`, its group's first byte; false when the table
// asks for a fatal stop. Unchecked, it runs the decoded code at the decoded
// position, whose bytes were checked when the step was decoded.
template <bool kChecked>
bool RunAction(Run& r, const DecodedAction& action, int pos) {
  Assembler& as = r.as;
  const uint8_t arg = action.arg;
  switch (kChecked ? action.code : action.fast) {
    case kActCount:
      Byte<kChecked>(r, pos - 1) = arg;
      break;
    case kActSlot:
      r.slotOverride = arg;
      break;
    case kActMoveBytes: {
      int n = arg & 7;
      if constexpr (kChecked) r.B(pos + n);  // range check
      if (arg >= 128) {
        for (int k = n; k >= 1; --k) Byte<kChecked>(r, pos + k) = Byte<kChecked>(r, pos + k - 1);
      } else {
        for (int k = 0; k < n; ++k) Byte<kChecked>(r, pos + k) = Byte<kChecked>(r, pos + k + 1);
      }
      break;
    }
    case kActBase:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(r.base1 + arg);
      if (as.proc.SecondBaseByte) Byte<kChecked>(r, pos + 1) = r.base2;
      break;
    case kActByte:
      Byte<kChecked>(r, pos) = arg;
      break;
    case kActCopyGroup:
      Byte<kChecked>(r, pos) = Byte<kChecked>(r, r.GroupPos(arg));
      break;
    case kActMatch:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(r.match + arg);
      break;
    case kActValue: {
      int n = arg & 0x3F;
      int64_t v = as.ExprValue;
      if (n == 1) {  // the common case: one byte, whatever the order
        Byte<kChecked>(r, pos) = static_cast<uint8_t>(v);
        break;
      }
      bool msb = arg >= 0xC0 || as.MsbFirst;
      for (int k = 0; k < n; ++k) {
        int shift = 8 * (msb ? n - 1 - k : k);
        Byte<kChecked>(r, pos + k) =
            static_cast<uint8_t>(shift >= 64 ? (v < 0 ? 0xFF : 0) : (v >> shift));
      }
      break;
    }
    case kActAccLoadByte: {
      uint16_t x = Shift(Byte<kChecked>(r, pos), arg);
      r.accHi = static_cast<uint8_t>(x >> 8);
      r.accLo = static_cast<uint8_t>(x);
      break;
    }
    case kActAccShift: {
      uint16_t x = Shift(static_cast<uint16_t>(r.accHi << 8 | r.accLo), arg);
      r.accHi = static_cast<uint8_t>(x >> 8);
      r.accLo = static_cast<uint8_t>(x);
      break;
    }
    case kActAccSet:
      r.accHi = 0;
      r.accLo = arg;
      break;
    case kActLowShifted:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Shift(as.ExprLowByte, arg));
      break;
    case kActMatchShifted:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Shift(r.match, arg));
      break;
    case kActAccStore:
      StoreAcc<kChecked>(r, pos, arg, false);
      break;
    case kActBaseAdd:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Byte<kChecked>(r, pos) + r.base1 + arg);
      if (as.proc.SecondBaseByte)
        Byte<kChecked>(r, pos + 1) = static_cast<uint8_t>(Byte<kChecked>(r, pos + 1) + r.base2);
      break;
    case kActAdd:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Byte<kChecked>(r, pos) + arg);
      break;
    case kActAddMatch:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Byte<kChecked>(r, pos) + r.match + arg);
      break;
    case kActAddMatchShifted:
      Byte<kChecked>(r, pos) = static_cast<uint8_t>(Byte<kChecked>(r, pos) + Shift(r.match, arg));
      break;
    case kActAccAdd:
      r.accLo = static_cast<uint8_t>(r.accLo + arg);
      break;
    case kActAccStoreAdd:
      StoreAcc<kChecked>(r, pos, arg, true);
      break;
    case kActAccAddByte:
      AddToAcc(r, Shift(Byte<kChecked>(r, pos), arg));
      break;
    case kActAccAddLow:
      AddToAcc(r, Shift(as.ExprLowByte, arg));
      break;
    case kActAccAddMatch:
      AddToAcc(r, Shift(r.match, arg));
      break;
    case kActAddLowShifted:
      Byte<kChecked>(r, pos) =
          static_cast<uint8_t>(Byte<kChecked>(r, pos) + Shift(as.ExprLowByte, arg));
      break;
    case kActAddNext:
      Byte<kChecked>(r, pos + 1) = static_cast<uint8_t>(Byte<kChecked>(r, pos + 1) + arg);
      break;
    case kActValueOp: {
      int32_t v = static_cast<int16_t>(static_cast<uint16_t>(r.accHi << 8 | r.accLo));
      uint32_t x = static_cast<uint32_t>(as.ExprValue);
      switch (arg) {
        case 0:
          x += static_cast<uint32_t>(v);
          break;
        case 1:
          x -= static_cast<uint32_t>(v);
          break;
        case 2: {
          int64_t prod = static_cast<int64_t>(as.ExprValue) * v;
          if (prod > INT32_MAX) prod = INT32_MAX;
          if (prod < INT32_MIN) prod = INT32_MIN;
          x = static_cast<uint32_t>(prod);
          break;
        }
        case 3:
          x &= static_cast<uint32_t>(v);
          break;
        case 4:
          x = LocationCounter(as);
          break;
        default:
          throw TableFault{};
      }
      as.ExprValue = static_cast<Value>(x);
      as.ExprLowByte = static_cast<uint8_t>(x & 0xFF);
      break;
    }
    case kActOr:
      Byte<kChecked>(r, pos) |= arg;
      break;
    case kActAnd:
      Byte<kChecked>(r, pos) &= arg;
      break;
    case kActScan:
      if (!ScanAction<kChecked>(r, action.slot, arg, pos)) return false;
      break;
    case kActReverse:
      if (arg == 0) {
        uint8_t hi = r.accHi;
        r.accHi = Reverse8(r.accLo);
        r.accLo = Reverse8(hi);
      } else {
        r.accLo = Reverse8(r.accLo);
      }
      break;
    case kActPcOffset:
      r.t[kHdrPcOffset] = r.accLo;
      break;
    case kActFault:
    default:
      throw TableFault{};
  }
  return true;
}

void ReportPending(Run& r) {
  r.as.ScanPos = r.committed = r.pendingPos;
  ReportError(r.as, r.pending);
}

DecodedAction DecodeAction(const DecodedTable& d, uint8_t op, uint8_t arg) {
  const uint8_t slot = op & 7;
  const uint8_t code = static_cast<uint8_t>(op >> 3);
  return {code, slot, arg, static_cast<uint8_t>(d.GroupOffsets[slot] + 1), code, 0};
}

// Checks the bytes of the code buffer an action touches at its decoded
// position and notes the group counts it may write there. Run without a
// slot override, it then needs no check of its own: one that reaches
// outside the buffer becomes the fault marker, which faults when it runs.
void ClassifyAction(const DecodedTable& d, bool secondBase, DecodedAction& a) {
  const int pos = a.pos;
  int lo = pos, hi = pos;  // the bytes touched
  bool touches = true, writes = true;
  switch (a.code) {
    case kActCount:
      lo = hi = pos - 1;
      break;
    case kActMoveBytes:
      hi = pos + (a.arg & 7);
      break;
    case kActBase:
    case kActBaseAdd:
      if (secondBase) hi = pos + 1;
      break;
    case kActCopyGroup:  // reads the first byte of group arg, when there is one
      if (a.arg <= 7 && d.GroupOffsets[a.arg] + 1 > kCodeBufferSize) lo = 0;  // outside
      break;
    case kActValue:
      if ((a.arg & 0x3F) == 0) touches = false;
      hi = pos + (a.arg & 0x3F) - 1;
      break;
    case kActAccStore:
      if ((a.arg & 3) == 2) lo = pos + 1;
      if ((a.arg & 3) != 1) hi = pos + 1;
      break;
    case kActAccStoreAdd:
      hi = pos + 1;
      break;
    case kActAddNext:
      lo = hi = pos + 1;
      break;
    case kActAccLoadByte:
    case kActAccAddByte:
      writes = false;
      break;
    case kActScan:
      touches = a.arg > 0x80 && ((a.arg >> 5) & 3) == 1;
      break;
    case kActSlot:
    case kActAccShift:
    case kActAccSet:
    case kActAccAdd:
    case kActAccAddLow:
    case kActAccAddMatch:
    case kActValueOp:
    case kActReverse:
    case kActPcOffset:
      touches = false;
      break;
    default:  // B[pos] alone
      break;
  }
  if (!touches) return;
  if (lo < 1 || hi > kCodeBufferSize) {
    a.fast = kActFault;
    return;
  }
  if (!writes) return;
  for (int j = 0; j < 8; ++j) {
    if (lo <= d.GroupOffsets[j] && d.GroupOffsets[j] <= hi)
      a.groups |= static_cast<uint8_t>(1u << j);
  }
}

// The bytes of the code buffer an action reads or writes at its decoded
// position, as bits of B's indices; all of them when that is not known.
uint64_t BytesTouched(const DecodedTable& d, bool secondBase, const DecodedAction& a) {
  constexpr uint64_t kAll = ~uint64_t{0};
  if (a.fast == kActFault) return kAll;
  auto span = [](int lo, int n) { return n <= 0 ? 0 : ((uint64_t{1} << n) - 1) << lo; };
  const int pos = a.pos;
  switch (a.code) {
    case kActCount:
      return span(pos - 1, 1);
    case kActMoveBytes:
      return span(pos, (a.arg & 7) + 1);
    case kActBase:
    case kActBaseAdd:
      return span(pos, secondBase ? 2 : 1);
    case kActCopyGroup:
      return a.arg <= 7 ? span(pos, 1) | span(d.GroupOffsets[a.arg] + 1, 1) : kAll;
    case kActValue:
      return span(pos, a.arg & 0x3F);
    case kActAccStore:
    case kActAccStoreAdd:
      return span(pos, 2);
    case kActAddNext:
      return span(pos + 1, 1);
    case kActSlot:
      return kAll;
    case kActAccShift:
    case kActAccSet:
    case kActAccAdd:
    case kActAccAddLow:
    case kActAccAddMatch:
    case kActValueOp:
    case kActReverse:
    case kActPcOffset:
      return 0;
    default:  // B[pos] alone
      return span(pos, 1);
  }
}

// Takes out of the step's actions the writes that give the same bytes
// whenever in the step they run: those of constants (count, byte), the base
// (fixed for the statement) and the expression value while no earlier action
// may change it. Each is taken only when no earlier action touches its bytes
// and no slot override comes before it; done first, they leave B as the
// actions in order would. The others are appended to the decoded list as
// the step's rest.
void SplitFixedWrites(DecodedTable& d, bool secondBase, DecodedStep& step) {
  auto constant = [](const DecodedAction& a) {
    return (a.code == kActCount || a.code == kActByte) && a.fast != kActFault;
  };
  auto where = [](const DecodedAction& a) { return a.code == kActCount ? a.pos - 1 : a.pos; };
  const uint32_t first = step.firstAction, end = first + step.actionCount;
  int lowest = kCodeBufferSize;
  for (uint32_t i = first; i < end && d.Actions[i].code != kActSlot; ++i) {
    if (constant(d.Actions[i])) lowest = std::min(lowest, where(d.Actions[i]));
  }
  step.constantAt = static_cast<uint8_t>(lowest);
  uint8_t mask[8] = {}, bytes[8] = {};
  uint64_t earlier = 0;  // the bytes touched by the actions so far
  bool valueChanged = false;
  step.firstRest = static_cast<uint32_t>(d.Actions.size());
  for (uint32_t i = first; i < end; ++i) {
    const DecodedAction a = d.Actions[i];
    const uint64_t touched = BytesTouched(d, secondBase, a);
    const bool clear = (earlier & touched) == 0 && a.fast != kActFault;
    const int at = where(a) - lowest;
    if (constant(a) && clear && at >= 0 && at < 8) {
      mask[at] = 0xFF;
      bytes[at] = a.arg;
    } else if (a.code == kActBase && clear && step.baseAt == 0) {
      step.baseAt = a.pos;
      step.baseArg = a.arg;
    } else if (a.code == kActValue && clear && !valueChanged && step.valueAt == 0 &&
               ((a.arg & 0x3F) == 1 || (a.arg & 0x3F) == 2)) {
      step.valueAt = a.pos;
      step.valueArg = a.arg;
    } else {
      d.Actions.push_back(a);
      ++step.restCount;
    }
    earlier |= touched;
    if (a.code == kActValueOp || (a.code == kActScan && a.arg > 0x80)) valueChanged = true;
  }
  std::memcpy(&step.constantMask, mask, 8);
  std::memcpy(&step.constantBytes, bytes, 8);
}

// True when the name list at q ends inside the table: every byte a search
// of it may read lies there.
bool ListInTable(const std::vector<uint8_t>& t, unsigned q) {
  const size_t size = t.size();
  for (size_t e = q;;) {
    while (e < size && t[e] > 1) ++e;  // a name
    if (e >= size) return false;
    if (t[e] == 0) return true;
    if (e + 1 >= size) return false;  // the value behind the name's end mark
    e += 2;
  }
}

// The index + 1 of the decoded list at q, decoded at its first use; 0 for a
// list that leaves the table or that an action may rewrite (it covers T[3]),
// which is searched as it stands each time.
uint16_t DecodeList(DecodedTable& d, const std::vector<uint8_t>& t, unsigned q) {
  for (const auto& [at, index] : d.ListAt) {
    if (at == q) return index;
  }
  uint16_t index = 0;
  if (q > kHdrPcOffset && ListInTable(t, q)) {
    DecodedList& list = d.Lists.emplace_back();
    std::fill(std::begin(list.firstEntry), std::end(list.firstEntry), uint16_t{0});
    auto mayBegin = [&list](unsigned ch, size_t e) {
      if (list.firstEntry[ch] == 0) list.firstEntry[ch] = static_cast<uint16_t>(e);
    };
    for (size_t e = q; t[e] != 0;) {
      const uint8_t c = t[e];
      if (c == 1) {  // an empty name: any character may follow it
        for (unsigned ch = 0; ch < 256; ++ch) mayBegin(ch, e);
      } else {
        mayBegin(c, e);
        if ((c & 0x80) && (t[e + 1] & 0x80)) {
          for (unsigned ch = c & 0x7F; ch <= (t[e + 1] & 0x7Fu); ++ch) mayBegin(ch, e);
        }
      }
      while (t[e] > 1) ++e;
      if (t[e] == 0) break;
      e += 2;
    }
    index = static_cast<uint16_t>(d.Lists.size());
  }
  d.ListAt.emplace_back(static_cast<uint16_t>(q), index);
  return index;
}

// Reads the step at `at`: op and argument, then the action area and the flow
// word behind them (the area and flow word of a call are those the call
// returns to). Actions are copied into the decoded list unless the step
// covers T[3], which an action may rewrite: those are read at run time.
void DecodeStep(DecodedTable& d, const std::vector<uint8_t>& t, bool secondBase,
                unsigned actionBytes, unsigned at, DecodedStep& step) {
  step = DecodedStep{};
  if (at + 1 >= t.size()) return;
  const uint8_t code = t[at];
  step.arg = t[at + 1];
  step.where = static_cast<uint16_t>((code & 0x3F) << 8 | step.arg);
  if (code >= kStepTest) {
    step.kind = code & 0x3F;
    if (step.kind >= kTestKnownFlag) {
      step.kind -= kTestKnownFlag;
      step.knownOption = EXPR_KNOWN_PASS1;
    }
  } else if (code >= kStepKeyword) {
    step.kind = kDecodedKeyword;
  } else if (code >= kStepNameList) {
    step.kind = kDecodedNameList;
    step.list = DecodeList(d, t, step.where);
  } else {
    step.kind = kDecodedCall;
  }
  const unsigned flow = at + 2 + actionBytes;
  if (flow + 1 >= t.size()) return;
  const uint8_t f = t[flow], g = t[flow + 1];
  step.ok = (f >> 4) & 3;
  step.fail = f >> 6;
  step.next = flow + 2;
  step.target = flow + 2u * static_cast<unsigned>((f & 0x0F) << 8 | g);
  if (at <= kHdrPcOffset) {
    step.actionCount = kActionsInTable;
    return;
  }
  step.firstAction = static_cast<uint32_t>(d.Actions.size());
  for (unsigned i = 0; i < actionBytes / 2u; ++i) {
    const uint8_t op = t[at + 2 + 2 * i], arg = t[at + 3 + 2 * i];
    if (op >> 3 == kActEnd) break;
    DecodedAction action = DecodeAction(d, op, arg);
    ClassifyAction(d, secondBase, action);
    step.groups |= action.groups;
    d.Actions.push_back(action);
    ++step.actionCount;
  }
  SplitFixedWrites(d, secondBase, step);
}

// Steps that can be kept: inside the table and clear of T[3].
bool Cacheable(const Run& r, unsigned at) {
  return at > kHdrPcOffset && at < r.tableSize;
}

// Decodes the step at `at` and every step it leads to that is not decoded
// yet, then links them. Decoding reads bytes only; the faults it finds are
// markers that count only when a step is run.
void DecodeFrom(Run& r, unsigned at) {
  DecodedTable& d = *r.d;
  const size_t first = d.Steps.size();
  std::vector<unsigned> pending{at};
  while (!pending.empty()) {
    const unsigned next = pending.back();
    pending.pop_back();
    if (!Cacheable(r, next) || d.StepIndex[next] != 0) continue;
    DecodedStep step;
    DecodeStep(d, r.t, r.as.proc.SecondBaseByte, r.actionBytes, next, step);
    d.StepIndex[next] = static_cast<uint32_t>(d.Steps.size());
    d.Steps.push_back(step);
    if (step.kind == kDecodedOutside) continue;
    if (step.kind == kDecodedCall) pending.push_back(step.where);
    if (step.ok != kFlowOutside) {
      pending.push_back(step.next);
      pending.push_back(step.target);
    }
  }
  auto link = [&](unsigned to) { return Cacheable(r, to) ? d.StepIndex[to] : 0u; };
  for (size_t i = first; i < d.Steps.size(); ++i) {
    DecodedStep& step = d.Steps[i];
    if (step.kind == kDecodedOutside) continue;
    if (step.kind == kDecodedCall) step.callStep = link(step.where);
    if (step.ok != kFlowOutside) {
      step.nextStep = link(step.next);
      step.targetStep = link(step.target);
    }
  }
  r.steps = d.Steps.data();
}

// The decoded step at `at`. A step at the start of the table covers T[3]
// and is decoded anew each time; the others once per table.
const DecodedStep& StepAt(Run& r, unsigned at) {
  if (!Cacheable(r, at)) {
    DecodeStep(*r.d, r.t, r.as.proc.SecondBaseByte, r.actionBytes, at, r.d->UncachedStep);
    return r.d->UncachedStep;
  }
  if (r.d->StepIndex[at] == 0) DecodeFrom(r, at);
  return r.steps[r.d->StepIndex[at]];
}

// The first byte of the group an action works on: that of the slot
// override when one is set.
int ActionPos(Run& r, const DecodedAction& action) {
  return r.slotOverride < 8 ? r.GroupPos(r.slotOverride) : action.pos;
}

// Runs the action area of a step; false when the table asks for a fatal stop.
// Without a slot override the actions run at their decoded, checked
// positions; from an override on, each is placed and checked as it runs, and
// every group is looked at when the output is gathered.
bool RunActions(Run& r, const DecodedStep& step, unsigned at) {
  if (step.actionCount == kActionsInTable) {
    r.touched = 0xFF;
    for (unsigned i = 0; i < r.actionBytes / 2u; ++i) {
      uint8_t op, arg;
      r.Pair(at + 2 + 2 * i, op, arg);
      if (op >> 3 == kActEnd) break;
      const DecodedAction action = DecodeAction(*r.d, op, arg);
      if (!RunAction<true>(r, action, ActionPos(r, action))) return false;
    }
    return true;
  }
  const DecodedAction* actions = &r.d->Actions[step.firstAction];
  unsigned count = step.actionCount;
  unsigned i = 0;
  if (r.slotOverride >= 8) {
    r.touched |= step.groups;
    uint64_t bytes;
    std::memcpy(&bytes, r.b + step.constantAt, 8);
    bytes = (bytes & ~step.constantMask) | step.constantBytes;
    std::memcpy(r.b + step.constantAt, &bytes, 8);
    if (step.baseAt != 0) {
      r.b[step.baseAt] = static_cast<uint8_t>(r.base1 + step.baseArg);
      if (r.as.proc.SecondBaseByte) r.b[step.baseAt + 1] = r.base2;
    }
    if (step.valueAt != 0) {
      const auto v = static_cast<uint32_t>(r.as.ExprValue);
      if ((step.valueArg & 0x3F) == 1) {
        r.b[step.valueAt] = static_cast<uint8_t>(v);
      } else {
        const bool msb = step.valueArg >= 0xC0 || r.as.MsbFirst;
        r.b[step.valueAt] = static_cast<uint8_t>(msb ? v >> 8 : v);
        r.b[step.valueAt + 1] = static_cast<uint8_t>(msb ? v : v >> 8);
      }
    }
    actions = &r.d->Actions[step.firstRest];
    count = step.restCount;
    for (; i < count; ++i) {
      const DecodedAction& action = actions[i];
      if (action.code == kActSlot) {
        r.slotOverride = action.arg;
        if (r.slotOverride < 8) {
          ++i;
          break;
        }
        continue;
      }
      if (!RunAction<false>(r, action, action.pos)) return false;
    }
    if (i == count) return true;
  }
  r.touched = 0xFF;
  for (; i < count; ++i) {
    if (!RunAction<true>(r, actions[i], ActionPos(r, actions[i]))) return false;
  }
  return true;
}

// Runs the program from the step at `at` (`link`: its index, or 0).
// Returns kFatal after a fatal error was reported.
Exit RunProgram(Run& r, unsigned at, uint32_t link) {
  Assembler& as = r.as;
  long budget = kStepBudget;
  for (;;) {
    if (--budget < 0) throw TableFault{};
    const DecodedStep* step = &r.steps[link];
    if (step->kind >= kDecodedCall &&
        (step->kind != kDecodedLookup || (step = &StepAt(r, at))->kind >= kDecodedCall)) {
      if (step->kind == kDecodedOutside) throw TableFault{};
      if (r.depth == kMaxCalls) {
        ReportError(as, 111);
        return Exit::kFatal;
      }
      r.stack[r.depth] = at;
      r.stackLinks[r.depth++] = link;
      at = step->where;
      link = step->callStep;
      continue;
    }
    r.exprTest = false;
    bool matched = PerformTest(r, *step);
    for (;;) {  // step completion; a return comes back here with the caller's step
      if (!matched && r.exprTest && step->fail == kFailError) {
        if (r.pending == 0) {
          r.pending = as.ExprError != 0 ? as.ExprError : 21;
          r.pendingPos = r.committed;
        }
        matched = true;
      }
      if (matched) {
        if (step->actionCount != 0 && !RunActions(r, *step, at)) {
          ReportError(as, 101);
          return Exit::kFatal;
        }
        switch (step->ok) {
          case kOkEnd:
            if (r.pending != 0) ReportPending(r);
            return Exit::kEnd;
          case kOkComma:
            if (!SkipComma(as)) {
              if (r.pending != 0) {
                ReportPending(r);
              } else {
                ReportError(as, 42);
              }
              return Exit::kEnd;
            }
            break;
          case kOkJump:
            break;
          case kOkReturn:
            goto caller;
          default:
            throw TableFault{};  // the flow word lies outside
        }
        at = step->target;  // jump, after a comma too
        link = step->targetStep;
        r.committed = as.ScanPos;
        break;
      }
      switch (step->fail) {
        case kFailNext:
          at = step->next;
          link = step->nextStep;
          break;
        case kFailFatal:
          ReportError(as, 101);
          return Exit::kFatal;
        case kFailError:
          as.ScanPos = r.committed;
          ReportError(as, 41);
          return Exit::kEnd;
        case kFailReturn:
          goto caller;
        default:
          throw TableFault{};  // the flow word lies outside
      }
      break;  // the next step
    caller:
      if (r.depth == 0) {
        ReportError(as, 111);
        return Exit::kFatal;
      }
      --r.depth;
      at = r.stack[r.depth];
      link = r.stackLinks[r.depth];
      step = link != 0 ? &r.steps[link] : &StepAt(r, at);
      if (matched) r.committed = as.ScanPos;
      // the caller's action area and flow word
    }
  }
}

// The first 8 characters of a name, packed into one word.
uint64_t PackedName(const uint8_t* name, int length) {
  uint64_t packed = 0;
  for (int k = 0; k < length && k < 8; ++k) packed |= static_cast<uint64_t>(name[k]) << (8 * k);
  return packed;
}

// The same for a name in the name buffer, which always holds 8 bytes or
// more: one load, the bytes behind the name masked off.
static_assert(kNameMax >= 8);
uint64_t PackedNameOfBuffer(const uint8_t* name, int length) {
  if constexpr (std::endian::native != std::endian::little) return PackedName(name, length);
  uint64_t packed;
  std::memcpy(&packed, name, 8);
  return length >= 8 ? packed : packed & ((uint64_t{1} << (8 * length)) - 1);
}

uint64_t MnemonicKey(uint64_t packed, int length) {
  return (packed ^ static_cast<uint64_t>(length)) * 0x9E3779B97F4A7C15ull >> 32;
}

constexpr uint32_t kSlotRewritable = 1u << 24;

// A slot holds the entry offset + 1 in bits 15-0 and the length in 23-16.
// Mnemonics are a few characters long: a plain loop beats a call to memcmp.
bool SlotMatches(const std::vector<uint8_t>& t, uint32_t slot, const uint8_t* name, int length) {
  if (static_cast<int>(slot >> 16 & 0xFF) != length) return false;
  const uint8_t* entry = &t[(slot & 0xFFFF) - 1];
  for (int k = 0; k < length; ++k) {
    if (entry[k] != name[k]) return false;
  }
  return true;
}

// Fills the lookup from the mnemonic lists, each walked in order; a name
// already present keeps its first entry, as a search of its list finds it.
// Makes room for the steps, which are decoded when they first run.
void DecodeTable(EncoderState& p) {
  const std::vector<uint8_t>& t = p.ProcessorTable;
  p.Decoded = std::make_unique<DecodedTable>();
  DecodedTable& d = *p.Decoded;
  for (int j = 0; j < 8; ++j) d.GroupOffsets[j] = t[kHdrGroups + static_cast<unsigned>(j)];
  d.StepIndex.assign(t.size(), 0);
  d.Steps.emplace_back().kind = kDecodedLookup;
  int shortest = TableByte(t, kHdrShortest), longest = TableByte(t, kHdrLongest);
  std::vector<uint32_t> entries;
  for (int len = shortest; len <= longest && len > 0; ++len) {
    size_t at = TableWord(t, kHdrIndex + 2u * static_cast<unsigned>(len - shortest));
    MnemonicEntry e;
    while (ReadMnemonicEntry(t, at, len, e)) {
      entries.push_back(static_cast<uint32_t>(len) << 16 | static_cast<uint32_t>(at + 1));
      at = e.next;
    }
  }
  size_t size = 16;
  while (size < entries.size() * 2) size *= 2;
  d.MnemonicSlots.assign(size, 0);
  d.MnemonicNames.assign(size, 0);
  d.MnemonicPrograms.assign(size, 0);
  for (uint32_t entry : entries) {
    const uint8_t* name = &t[(entry & 0xFFFF) - 1];
    int len = static_cast<int>(entry >> 16);
    if ((entry & 0xFFFF) - 1 <= kHdrPcOffset) entry |= kSlotRewritable;
    const uint64_t packed = PackedName(name, len);
    for (size_t i = MnemonicKey(packed, len) & (size - 1);; i = (i + 1) & (size - 1)) {
      if (d.MnemonicSlots[i] == 0) {
        d.MnemonicSlots[i] = entry;
        d.MnemonicNames[i] = packed;
        size_t q = (entry & 0xFFFF) - 1 + static_cast<size_t>(len);
        const uint8_t base1 = t[q++];
        const uint8_t base2 = p.SecondBaseByte ? t[q++] : 0;
        d.MnemonicPrograms[i] = TableWord(t, q) << 16 | static_cast<uint32_t>(base2 << 8 | base1);
        break;
      }
      if (SlotMatches(t, d.MnemonicSlots[i], name, len)) break;
    }
  }
}

constexpr size_t kNoMnemonic = SIZE_MAX;

// The slot of the first list entry for the name, or kNoMnemonic.
size_t FindMnemonic(const DecodedTable& d, const std::vector<uint8_t>& t, const char* name,
                    int length) {
  const uint8_t* n = reinterpret_cast<const uint8_t*>(name);
  const uint64_t packed = PackedNameOfBuffer(n, length);
  const uint32_t sized = static_cast<uint32_t>(length) << 16;
  size_t mask = d.MnemonicSlots.size() - 1;
  for (size_t i = MnemonicKey(packed, length) & mask;; i = (i + 1) & mask) {
    uint32_t slot = d.MnemonicSlots[i];
    if (slot == 0) return kNoMnemonic;
    // The packed characters decide, unless the name is longer or rewritable.
    if ((slot & 0xFF0000) != sized) continue;
    if (length <= 8 && (slot & kSlotRewritable) == 0) {
      if (d.MnemonicNames[i] == packed) return i;
    } else if (SlotMatches(t, slot, n, length)) {
      return i;
    }
  }
}

}  // namespace

void AssembleInstruction(Assembler& as) {
  std::vector<uint8_t>& t = as.proc.ProcessorTable;
  Run r{as, t};
  uint8_t code[8 * kCodeBufferSize + kGatherWidth];
  int n = 0;
  try {
    int length = static_cast<int>(as.NameBuffer.size());
    int shortest = r.T(kHdrShortest), longest = r.T(kHdrLongest);
    r.actionBytes = t[kHdrActionBytes];  // the header is inside the table
    if (longest <= 8 && length > 8) length = 8;
    if (length < shortest || length > longest) {
      ReportError(as, 43);
      return;
    }
    r.committed = r.remembered = as.ScanPos;
    if (!as.proc.Decoded) DecodeTable(as.proc);
    r.d = as.proc.Decoded.get();
    r.steps = r.d->Steps.data();
    const size_t i = FindMnemonic(*r.d, t, as.NameBuffer.data(), length);
    if (i == kNoMnemonic) {
      ReportError(as, 44);
      return;
    }
    const uint32_t slot = r.d->MnemonicSlots[i];
    unsigned program;
    if ((slot & kSlotRewritable) == 0) {
      const uint32_t entry = r.d->MnemonicPrograms[i];
      r.base1 = static_cast<uint8_t>(entry);
      r.base2 = static_cast<uint8_t>(entry >> 8);
      program = entry >> 16;
    } else {  // read as it stands
      size_t q = (slot & 0xFFFF) - 1 + static_cast<size_t>(length);
      r.base1 = t[q++];
      r.base2 = as.proc.SecondBaseByte ? t[q++] : 0;
      program = TableWord(t, q);
    }
    if (as.proc.WordAlign && (LocationCounter(as) & 1u) != 0) EmitByte(as, 0);
    // The first step by its index when it was decoded before.
    const uint32_t link = Cacheable(r, program) ? r.d->StepIndex[program] : 0;
    if (RunProgram(r, program, link) == Exit::kFatal) return;
    // The groups in order, gathered and checked before any byte is emitted.
    // The group offsets were checked (1..34) when the table was loaded.
    // A group is copied as one word first, whatever its count.
    const uint8_t* offsets = r.d->GroupOffsets;
    for (unsigned groups = r.touched; groups != 0; groups &= groups - 1) {
      const int g = offsets[std::countr_zero(groups)];
      const int count = r.b[g];
      if (g + count > kCodeBufferSize) throw TableFault{};
      std::memcpy(code + n, r.b + g + 1, kGatherWidth);
      if (count > kGatherWidth) std::memcpy(code + n, r.b + g + 1, static_cast<size_t>(count));
      n += count;
    }
  } catch (const TableFault&) {
    ReportError(as, 101);
    return;
  }
  if (n != 0) EmitBytes(as, code, n);
  if (as.ByteCountdown != as.MauBytes) {
    for (int k = as.ByteCountdown; k > 0; --k) EmitByte(as, 0);
  }
}

// The instruction set of the encoding programs in a processor table: step
// kinds, test kinds, action codes and flow words. The encoder, the description
// compiler and the table dumper all take their numbers and names from here.
//
// A step is laid out as
//
//   +------+------+---------------------------+--------+--------+
//   |  op  | arg  | action area (T[7] bytes)  |   F    |   G    |
//   +------+------+---------------------------+--------+--------+
//
//   op 0x00-0x3F  call a sub-program at (op & 0x3F) << 8 | arg; the action
//                 area and flow word are those after the return position
//   op 0x40-0x7F  name-list test, list at (op & 0x3F) << 8 | arg
//   op 0x80-0xBF  keyword test, zero-terminated string at (op & 0x3F) << 8 | arg
//   op 0xC0-0xFF  test kind op & 0x3F with the argument arg
//
// An action is two bytes: op = code << 3 | slot, arg. The flow word:
//
//   F: 7 6 | 5 4 | 3 2 1 0     G: 7 ... 0
//      fail  ok    jump offset bits 11-8, then G = bits 7-0, counted in words
//                  forward from the flow word's own position
#pragma once

#include <cstdint>
#include <string_view>

// Step classes by the top two bits of op.
inline constexpr uint8_t kStepCall = 0x00;
inline constexpr uint8_t kStepNameList = 0x40;
inline constexpr uint8_t kStepKeyword = 0x80;
inline constexpr uint8_t kStepTest = 0xC0;

// Test kinds (op & 0x3F). "The character" is the character at the scan
// position, upper-cased; "low" is the low byte of the last expression value.
// A kind + 32 is the same test with "known in pass 1" added to its expression
// evaluation (for kRegisterSet: register names written without separators).
enum TestKind : uint8_t {
  kTestAlways = 0,         // -            always matches
  kTestPeekChar = 1,       // char        the character equals arg; not consumed
  kTestChar = 2,           // char        the character equals arg; consumed, committed
  kTestExpr = 3,           // width       expression (options 0x01) fits arg bits
  kTestExprSigned = 4,     // width       expression (0x09: negatives by ones' complement)
  kTestLowMaskZero = 5,    // mask        (low AND arg) = 0
  kTestExprRelative = 6,   // width       PC-relative expression (0x0B) fits arg bits
  kTestGroupEmpty = 7,     // group       the first byte of group arg is 0
  kTestBlank = 8,          // -            a blank or tab; blanks skipped and committed
  kTestLowInRange = 9,     // hi<<4|lo    lo <= low <= hi
  kTestLowEquals = 10,     // value       low = arg
  kTestRegisterSet = 11,   // offset      register set from the name list at T[arg]
  kTestValueEquals = 12,   // offset      bits 15-8 of the value = T[arg], low = T[arg+1]
  kTestStatementEnd = 13,  // -            only blanks before the end of the statement
  kTestLowBelow = 14,      // value       low < arg
  kTestCharAhead = 15,     // char        arg occurs before the next comma or the end
  kTestStringAhead = 16,   // offset      the string at T[arg] occurs before them
  kTestCharRange = 17,     // offset      T[arg] <= character <= T[arg+1]; consumed;
                           //             value = char*256 + (char - T[arg]), low = char - T[arg]
  kTestExprRange = 18,     // offset      expression of T[arg] bits with T[arg+1] <= low <= T[arg+2]
  kTestPeekCharRange = 19,  // offset      as kTestCharRange, nothing consumed
  kTestSelection = 20,      // offset      s = T[arg] AND selection: s = T[arg+1] when T[arg+2]
                            //             is 0, else s >= T[arg+1]
  kTestKindCount = 21,
};
inline constexpr uint8_t kTestKnownFlag = 32;  // the +32 forms

// Action codes (op >> 3); pos is the first byte of the slot's group in the
// code buffer B; sh(x) shifts x by (arg & 15), left when arg >= 127, else right.
enum ActionCode : uint8_t {
  kActEnd = 0,               // -           end of the action area
  kActCount = 1,             // n           count of the slot's group = arg
  kActSlot = 2,              // group       slot override = arg (8 = none)
  kActMoveBytes = 3,         // dir|n       move B[pos..pos+n] up (arg >= 128) or down by one
  kActBase = 4,              // add         B[pos] = base1 + arg (and B[pos+1] = base2)
  kActByte = 5,              // byte        B[pos] = arg
  kActCopyGroup = 6,         // group       B[pos] = first byte of group arg
  kActMatch = 7,             // add         B[pos] = match value + arg
  kActValue = 8,             // order|n     n bytes of the expression value, MSB first when
                             //             arg >= 0xC0 or the byte order says so
  kActAccLoadByte = 9,       // shift       accumulator = sh(B[pos])
  kActAccShift = 10,         // shift       accumulator = sh(accumulator)
  kActAccSet = 11,           // byte        accumulator = arg
  kActLowShifted = 12,       // shift       B[pos] = low byte of sh(low)
  kActMatchShifted = 13,     // shift       B[pos] = low byte of sh(match value)
  kActAccStore = 14,         // mode        store the accumulator into B[pos], B[pos+1]
  kActBaseAdd = 15,          // add         B[pos] += base1 + arg (and B[pos+1] += base2)
  kActAdd = 16,              // add         B[pos] += arg
  kActAddMatch = 17,         // add         B[pos] += match value + arg
  kActAddMatchShifted = 18,  // shift    B[pos] += low byte of sh(match value)
  kActAccAdd = 19,           // add         accumulator low byte += arg
  kActAccStoreAdd = 20,      // mode        store the accumulator, adding to the bytes there
  kActAccAddByte = 21,       // shift       accumulator += sh(B[pos])
  kActAccAddLow = 22,        // shift       accumulator += sh(low)
  kActAccAddMatch = 23,      // shift       accumulator += sh(match value)
  kActAddLowShifted = 24,    // shift      B[pos] += low byte of sh(low)
  kActAddNext = 25,          // add         B[pos+1] += arg
  kActValueOp = 26,          // op          value +=, -=, *=, AND= accumulator (0-3), = location (4)
  kActOr = 27,               // mask        B[pos] |= arg
  kActAnd = 28,              // mask        B[pos] &= arg
  kActScan = 29,             // sel         < 0x80 skip to a character; 0x80 go back;
                             //             > 0x80 use a processor value
  kActReverse = 30,          // 0|1         reverse the accumulator's 16 bits (0) or low byte
  kActPcOffset = 31,         // -           T[3] = accumulator low byte
  kActionCodeCount = 32,
};

// Flow word actions (bits 5-4 on success, bits 7-6 on failure).
enum FlowOnSuccess : uint8_t { kOkEnd = 0, kOkComma = 1, kOkJump = 2, kOkReturn = 3 };
enum FlowOnFailure : uint8_t { kFailNext = 0, kFailFatal = 1, kFailError = 2, kFailReturn = 3 };

// Names used by the description language; the index is the code.
inline constexpr std::string_view kTestKindNames[kTestKindCount] = {
    "always", "peek",  "char",   "expr",      "sexpr",     "lowmask0",  "rel",
    "group0", "blank", "lowin",  "loweq",     "regset",    "valueeq",   "end",
    "lowlt",  "ahead", "sahead", "charrange", "exprrange", "peekrange", "variant"};

inline constexpr std::string_view kActionNames[kActionCodeCount] = {
    "stop",       "count",     "slot",        "move",     "base",       "byte",    "copy",
    "match",      "value",     "accload",     "accshift", "accset",     "low",     "matchsh",
    "store",      "baseadd",   "add",         "addmatch", "addmatchsh", "accadd",  "storeadd",
    "accaddbyte", "accaddlow", "accaddmatch", "addlow",   "addnext",    "valueop", "or",
    "and",        "scan",      "reverse",     "pcoffset"};

inline constexpr std::string_view kOkNames[4] = {"end", "comma", "jump", "return"};
inline constexpr std::string_view kFailNames[4] = {"next", "fatal", "error", "return"};

// The processor description in force and the settings taken from it. One
// instance lives in the assembler state for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// An action of a step as the interpreter runs it: its code, the slot of its
// operation byte, its argument and the first byte of that slot's group.
// `fast` is the code as run at `pos` (no slot override): the fault marker
// when a byte it touches there lies outside the code buffer, checked once.
// `groups` has bit j set when it may write the count byte of group j there.
struct DecodedAction {
  uint8_t code, slot, arg, pos;
  uint8_t fast, groups;
};

// DecodedStep::kind beside the test kinds (0-63, those past the known kinds
// fault when they run), and DecodedStep::ok/fail when the flow word lies
// outside the table.
inline constexpr uint8_t kDecodedNameList = 64;
inline constexpr uint8_t kDecodedKeyword = 65;
inline constexpr uint8_t kDecodedCall = 66;
inline constexpr uint8_t kDecodedOutside = 67;  // op and arg lie outside the table
inline constexpr uint8_t kDecodedLookup = 68;   // Steps[0]: a step looked up by its offset
inline constexpr uint8_t kFlowOutside = 4;
// DecodedStep::actionCount of a step whose actions are read from the table
// each time it runs.
inline constexpr uint16_t kActionsInTable = 0xFFFF;

// A step of an encoding program, read once from the table. A part of the
// step that lies outside the table is marked, not refused: the fault counts
// only when the interpreter reaches that part, as it would reading the bytes.
// The fields the interpreter reads at every step come first.
struct DecodedStep {
  uint8_t kind = kDecodedOutside;  // the test kind without the "known" flag, or the above
  uint8_t arg = 0;
  uint8_t knownOption = 0;                         // the evaluation option of the "known" forms
  uint8_t ok = kFlowOutside, fail = kFlowOutside;  // the flow word's actions
  uint8_t groups = 0;                              // the union of its actions' groups
  uint16_t actionCount = 0;                        // actions before the end marker
  uint32_t firstAction = 0;                        // index of the first in DecodedTable::Actions
  // The same actions as run without a slot override: the writes of
  // constants that no earlier action of the step touches are taken out and
  // done first, at once, as the 8 bytes of B from `constantAt` masked by
  // `constantMask`; so are one base write and one value write of 1 or 2
  // bytes (their positions, 0 = none, and arguments).
  uint16_t restCount = 0;
  uint8_t constantAt = 1;
  uint8_t baseAt = 0, baseArg = 0, valueAt = 0, valueArg = 0;
  uint32_t firstRest = 0;
  uint64_t constantMask = 0, constantBytes = 0;
  // The steps at `next`, `target` and a call's `where` as indices in
  // DecodedTable::Steps, so that a program runs from step to step without a search;
  // 0 for a step that is looked up by its offset each time.
  uint32_t nextStep = 0, targetStep = 0, callStep = 0;
  uint32_t next = 0, target = 0;  // the step behind this one; the jump target
  uint16_t where = 0;             // the offset of a call, name list or keyword
  uint16_t list = 0;              // a name list's index + 1 in DecodedTable::Lists, 0 = none
};

// A name list that lies whole inside the table, clear of T[3]: where its
// search can start for each first character (the offset of the first entry
// that character may begin, 0 when none may).
struct DecodedList {
  uint16_t firstEntry[256];
};

// What the encoder derives from the loaded table, kept while it is in force.
struct DecodedTable {
  // Lookup of the mnemonic index: open addressing on (length, first 8
  // characters). A slot holds the offset of a list entry + 1 in bits 15-0
  // (0 = empty), the length in bits 23-16 and bit 24 for an entry whose name
  // an action may rewrite (it covers T[3]); beside it the first 8 characters
  // of the name, packed. Only the first entry of a name is kept.
  std::vector<uint32_t> MnemonicSlots;
  std::vector<uint64_t> MnemonicNames;
  // Beside each slot not marked rewritable, what its entry holds behind the
  // name: base1 in bits 7-0, base2 in 15-8, the program start in 31-16.
  std::vector<uint32_t> MnemonicPrograms;
  // The steps decoded so far, with the steps they lead to: per table offset
  // the index of its step (0 = not yet), and the steps' actions. Steps[0] is
  // no step of the table: reached by a link, it has the step looked up.
  std::vector<uint32_t> StepIndex;
  std::vector<DecodedStep> Steps;
  std::vector<DecodedAction> Actions;
  std::vector<DecodedList> Lists;
  std::vector<std::pair<uint16_t, uint16_t>> ListAt;  // (list offset, index + 1 in Lists)
  DecodedStep UncachedStep;      // a step among the first bytes or outside, decoded each time
  uint8_t GroupOffsets[8] = {};  // T[8..15]: where each output group starts in B
};

struct EncoderState {
  bool ProcessorLoaded = false;
  std::string ProcessorFileName;        // the file as it was found
  std::vector<uint8_t> ProcessorTable;  // the loaded table; empty before .PROC
  bool SecondBaseByte = false;          // mnemonic entries carry base2
  bool WordAlign = false;               // instructions start at even addresses
  int AddressUnits = 2;                 // address size for the object module
  uint16_t ProcSelection = 0;           // variant selection (8 bits used)
  int32_t ProcValues[4] = {};
  // The table decoded for the encoder; made at the first instruction after a
  // table is loaded, dropped when another is loaded.
  std::unique_ptr<DecodedTable> Decoded;
};

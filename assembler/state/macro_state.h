// The state of the macro processor: stored macro bodies, the call frames of
// the expansions in progress, the macro variables and the listing options.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct Symbol;

// The low 16 bits of a macro symbol's value are its state word:
//
//   15 ........ 8  7  6  5        4       3  2         1              0
//  | data width  | -  - | REPLACE | ACTIVE | - | COMPLETE | LOCALS_CLOSED | OPEN |
//
// The data width (8, 16 or 32) is used by system-call macros only.
constexpr uint16_t MAC_OPEN = 0x0001;
constexpr uint16_t MAC_LOCALS_CLOSED = 0x0002;
constexpr uint16_t MAC_COMPLETE = 0x0004;
constexpr uint16_t MAC_ACTIVE = 0x0010;
constexpr uint16_t MAC_REPLACE = 0x0020;

constexpr int kMacroStorage = 4096;  // bytes of one macro body
constexpr int kMacroParams = 9;      // parameters 0 to 8
constexpr int kMacroLocals = 8;      // local names 1 to 8
constexpr int kMacroLevels = 10;     // nested calls
constexpr int kFrameText = 127;      // parameter texts of one call
constexpr int kMacroVariables = 10;  // %V0 to %V9
constexpr int kVariableMax = 255;    // characters of one macro variable

// One macro's stored body. bodyText holds, in order: the default of
// parameter 0 (at offset 0), the defaults of parameters 1 to 8, the local
// names, then the body lines, each ended by a CR byte. Index 0 of the local
// arrays is unused so that local name i sits at index i.
struct MacroDescriptor {
  std::vector<unsigned char> bodyText;  // its own block: the pass-1 length rounded up to 8
  uint16_t callCount = 0;
  uint16_t bodyStart = 0;
  uint16_t bodyLength = 0;
  uint16_t defaultStart[kMacroParams] = {};
  uint8_t defaultLength[kMacroParams] = {};
  uint16_t localStart[kMacroLocals + 1] = {};
  uint16_t localNumber[kMacroLocals + 1] = {};
  uint8_t localLength[kMacroLocals + 1] = {};
};

// One nesting level of calls, made when the level is first reached and
// reused by every later call at that level.
struct MacroFrame {
  MacroFrame* next = nullptr;                        // frame of the next deeper level
  std::array<unsigned char, kFrameText + 1> text{};  // 1-based: text[1..127]
  uint8_t start[kMacroParams] = {};                  // position of parameter i in text
  uint8_t length[kMacroParams] = {};                 // 0: empty
  MacroDescriptor* callerDescriptor = nullptr;       // saved at a nested call from this level
  uint16_t given = 0;                                // bit i: parameter i was written in the call
  uint16_t callerReadPos = 0;
  Symbol* callerSymbol = nullptr;
  int condDepth = 0;
  int listNesting = 0, listActive = 0;
};

struct MacroState {
  // --- per pass ---
  bool InMacroDefinition = false;
  bool SkipMacroDefinition = false;  // a refused definition is skipped to its .ENDMACRO
  bool MacroExpanding = false;       // lines come from a macro body
  int MacroLevel = 0;                // 0 to 10
  uint32_t MacroCallCount = 0;
  uint16_t LocalNameCounter = 0;
  uint16_t MacroReadPos = 0;                     // offset in the body of the level in progress
  MacroDescriptor* CurrentDescriptor = nullptr;  // level in progress
  Symbol* CurrentMacro = nullptr;
  MacroFrame* CurrentFrame = nullptr;
  std::array<std::string, kMacroVariables> MacroVariables;
  // .LAYOUTMACRO options
  bool ListExpansion = false;
  bool ExpansionErrorsOnly = false;
  bool StoreComments = false;
  bool CompressExpansion = false;
  bool ReplaceInstructions = false;
  // the definition being stored
  Symbol* DefiningSymbol = nullptr;
  MacroDescriptor* DefiningDescriptor = nullptr;
  int StoredLength = 0;

  // --- whole run ---
  uint32_t MacroDefinitionCount = 0;
  uint32_t MacroFrameCount = 0;
  std::deque<MacroDescriptor> descriptors;  // never freed: symbols point into it
  std::deque<MacroFrame> frames;            // frames[i] is level i + 1
  std::vector<unsigned char> MacroScratch;  // pass 1 collects a body here
};

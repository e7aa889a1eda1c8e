// The whole state of one assembler run. Every routine of the assembler takes
// this struct by reference; a test makes a fresh one for each assembly.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/state/asm_files.h"
#include "assembler/state/encoder_state.h"
#include "assembler/state/macro_state.h"
#include "assembler/state/object_state.h"
#include "assembler/state/symbols.h"
#include "common/console.h"

constexpr int kLineMax = 127;     // LineBuffer: a line cut to 125 characters plus CR LF
constexpr int kNameMax = 32;      // significant characters of a name
constexpr int kFileNameMax = 80;  // file names and directory lists
constexpr int kCondMax = 32;      // .IF nesting

// The name last scanned, upcased: at most kNameMax characters kept in place,
// so that scanning a name needs no allocation and no capacity checks.
struct NameText {
  char text[kNameMax] = {};
  int length = 0;

  size_t size() const { return static_cast<size_t>(length); }
  bool empty() const { return length == 0; }
  void clear() { length = 0; }
  const char* data() const { return text; }
  char operator[](size_t i) const { return text[i]; }
  std::string_view view() const { return {text, size()}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  // Longer text is cut to kNameMax characters, as a scanned name is.
  NameText& operator=(std::string_view s) {
    length = static_cast<int>(s.size() < kNameMax ? s.size() : kNameMax);
    if (length != 0) std::memcpy(text, s.data(), size());
    return *this;
  }
  friend bool operator==(const NameText& a, std::string_view b) { return a.view() == b; }
};

// 256 bytes: a position read through a byte index always lies inside.
using LineArray = std::array<unsigned char, 256>;
constexpr LineArray CrFilledLine() {
  LineArray line{};
  line.fill('\r');
  return line;
}

// Option flags of the command line.
struct AsmOptions {
  bool AnnotateSource = false;
  bool ObjectOn = false;
  bool ListingOn = false;
  bool SymbolFileOn = false;
  bool SymbolsWithAddresses = false;
  bool SymbolsExclude0 = false;
  bool SymbolsExclude1 = false;
  bool SymbolsExclude2 = false;
  bool SymbolsExclude3 = false;
  bool XrefOn = false;
  bool ErrorFileOn = false;
  bool AsmCopyOn = false;
  bool TraceLines = false;
  bool WaitOnError = false;
  bool KeepRefSymbols = false;
};

struct PredefinedValue {
  std::string name;
  Value value = 0;
};

// Thrown by ReportError for a fatal error after the files were settled; the
// program entry turns it into exit code 4.
struct FatalStop {
  int number;
};

// Thrown when the command line cannot be used (an unknown option, a missing
// argument); its message is out, nothing was created, and the exit code is 1.
struct UsageStop {};

// What a run tells the tools around it: GNU-style diagnostic lines on
// standard error, and the make rule of the files it read.
struct ToolReport {
  bool GnuDiagnostics = false;    // --diagnostics=gnu or TARN_DIAGNOSTICS=gnu
  std::string DepsFile;           // --deps: the make rule goes here
  std::vector<std::string> Read;  // host paths of the files read, in order, once each
  // Where the current line stands: the file it was read from, and its line
  // number as the file will read after the run (in an annotated copy that
  // replaces the file, its line in the copy). A line from a macro body
  // stands at the line of the call.
  const InputFile* TextInput = nullptr;
  int32_t TextLine = 0;
  // A line from a macro body: the macro and the line of its body.
  std::string MacroName;
  int32_t MacroBodyLine = 0;
  // The symbol of the last expression that was undefined, forward or
  // multiply defined (pass 2): an error 30 or 31 concerns it.
  std::string ConcernedName;
  std::string ErrorName;  // the name the error of the current line concerns
};

struct Assembler {
  // --- host ---
  Console* console = nullptr;  // keyboard and console output

  // --- line buffer and scanner ---
  // 1-based: LineBuffer[1..LineEnd] holds the line with its CR LF; every
  // position behind LineEnd reads as CR so a scan always stops. Position 0
  // and every element behind LineEnd hold CR, so that reading a position
  // needs no test against LineEnd (SetLine keeps them so). A line takes at
  // most kLineMax + 1 elements: the rest is CR padding for CharAt.
  LineArray LineBuffer = CrFilledLine();
  int LineEnd = 0;
  int ScanPos = 1;
  NameText NameBuffer;
  unsigned char CurrentChar = 0;
  int DigitValue = 0;
  int CommentPos = 0;
  // The line as it stands in its file, not cut to the buffer: the annotated
  // copies keep it whole, so a long line survives the replacement. It views
  // the input's buffer, valid until the next read from that file.
  std::string_view FileLine;
  std::string_view FileLineEnd;  // its own line end, "" when the file ended without one

  // --- command line and files ---
  AsmOptions opt;
  std::string CurrentFileName;
  std::string SourceName, InsertName, XrefName;
  std::string SupportDirs, InsertDirs, EnvDirs;
  bool EnvDirsPresent = false;
  int SearchFailed = 0;
  std::vector<PredefinedValue> PredefinedValues;
  AsmFiles files;
  bool HostNames = false;  // the command line was read the Linux way: host paths
  ToolReport report;

  // --- pass state ---
  bool SecondPass = true;
  int32_t LineNumber = 0;
  uint32_t ErrorCount = 0;
  uint16_t LineError = 0;
  int ErrorColumn = 0;
  bool Processing = true;
  bool EndSeen = false;
  uint16_t LocalBlock = 0;
  int ProgressCountdown = 100;
  bool ConsoleAtLineStart = true;
  Value ListAddress = 0;
  bool ListShowsValue = false;
  bool ListThisLine = true;
  bool LabelOnLine = false;
  bool LineFromMacro = false;
  bool SourceChanged = false;
  bool InsertChanged = false;
  bool RunCompleted = false;
  bool OutputFailed = false;  // an output could not be written whole: exit code 4
  bool MacroDirectiveSeen = false;
  int32_t StartTime = 0;
  bool ErrorFileActive = false;  // error file written in this pass

  // statistics
  uint32_t InsertCount = 0, RefCount = 0;
  uint32_t IfCount = 0, ElseCount = 0, EndifCount = 0;
  uint32_t BinarySize = 0;

  // --- insert files ---
  bool InsertActive = false;
  bool InsertAnnotated = false;
  bool InsertAtEnd = false;
  int SavedCondDepth = 0, SavedListNesting = 0, SavedListActive = 0;

  // --- error messages ---
  std::vector<unsigned char> MessageTable;
  bool MessageTableTried = false;

  // --- symbols ---
  SymbolTable symbols;
  Symbol* ApcSymbol = nullptr;
  MacroDescriptor* PredefinedMarker = nullptr;

  // --- date and time ---
  std::string YearText, MonthText, DayText, HourText, MinuteText, SecondText;
  Value SysDate = 0, SysTime = 0;

  // --- expression evaluator ---
  Value ExprStack[16] = {};
  int ExprDepth = 0;
  Value ExprValue = 0;
  uint16_t ExprError = 0;
  uint8_t ExprAttributes = 0;
  uint8_t ExprLowByte = 0;
  Value RelativeBase = 0;
  int Radix = 10;

  // --- location counter and data ---
  int MauBytes = 1;
  int ByteCountdown = 1;
  Value LocationCounters[8] = {};
  int LocationIndex = 0;
  uint32_t LowAddress = 0xFFFFFFFF, HighAddress = 0;
  Value StartAddress = 0;
  bool StartGiven = false;
  bool MsbFirst = true;
  Value RangeMin[3] = {}, RangeMax[3] = {};  // sizes 1, 2, 4
  bool RangeCheckOn = false;

  // --- conditional assembly and listing control ---
  bool CondStack[kCondMax + 1] = {true};
  int CondDepth = 0;
  bool Assembling = true;
  int ListNesting = 0, ListActive = 0;
  bool ListIfResult = false;
  int PageLength = 60;
  int LinesOnPage = 0;
  bool LeadingZeros = true;
  std::string TitleText, ChapterText;  // 29 characters each

  // --- listing ---
  int AddressBytes = 2;
  unsigned char LineCode[32] = {};
  int LineCodeCount = 0;
  bool ListCodeOverflow = false;

  // --- subsystems with their own state ---
  EncoderState proc;
  MacroState macro;
  ObjectWriter object;
};

// Character at a 1-based position of LineBuffer; CR behind the line end
// (the buffer holds CR there) and before the line (-128..0 index the padding).
// A scan stops at the CR behind the line long before a position wraps.
inline unsigned char CharAt(const Assembler& as, int pos) {
  return as.LineBuffer[static_cast<uint8_t>(pos)];
}
inline unsigned char CurrentCharAt(const Assembler& as) {
  return CharAt(as, as.ScanPos);
}

// Location counter in address units (the value of APC).
inline uint32_t LocationCounter(const Assembler& as) {
  return static_cast<uint32_t>(as.ApcSymbol ? as.ApcSymbol->value : 0);
}
inline void SetLocationCounter(Assembler& as, uint32_t value) {
  if (as.ApcSymbol) as.ApcSymbol->value = static_cast<Value>(value);
}

// The line as text, without its CR LF.
std::string LineText(const Assembler& as);
// The line as written to files: its text followed by CR LF.
std::string LineWithEnd(const Assembler& as);

// Console output through the host layer.
void WriteConsoleText(Assembler& as, std::string_view text);
void ConsoleLineEnd(Assembler& as);  // a line end only when not at a line start

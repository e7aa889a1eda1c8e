// The option table of every program of the toolkit (options.h reads them).
// The same short letter may mean different things to different programs
// (astarn -I is an insert directory, lodgen -I Intel HEX); each such option
// has its long form, and the manual pages list the letters shared this way.
#pragma once

#include <span>

#include "common/options.h"

enum class AstarnOption {
  Listing,
  Xref,
  Symbols,
  SymbolLetters,
  ErrorFile,
  Copy,
  Output,
  NoObject,
  ReadOnly,
  Define,
  Trace,
  Include,
  Support,
  Wait,
  KeepRefSymbols,
  Deps,
  MakeDeps,
  Diagnostics,
};

enum class LodgenOption {
  Offset,
  Mask,
  Fill,
  LineLength,
  Binary,
  Hex,
  Intel,
  Tos,
  Srec,
  Exe,
  Stack,
  Data,
  Header,
  NoHeader,
  Output,
  Unsorted,
  Verbose,
  WordLetters,
  WordSwap,
  WordMirror,
  WrapByte,
};

enum class CmtcheckOption {
  NoWait,
};

// The editor's options exist only in the DOS style.
enum class QwedOption {
  SystemOutput,
  Retrace,
  Filter,
  CrOnly,
  LfOnly,
  Extensions,
  EscString,
};

extern const ProgramOptions kAstarnOptions;
extern const ProgramOptions kLodgenOptions;
extern const ProgramOptions kCmtcheckOptions;
extern const ProgramOptions kTarnpcOptions;
extern const ProgramOptions kTarndumpOptions;
extern const ProgramOptions kQwedOptions;
extern const ProgramOptions kTarnmenuOptions;

// Every program's table, for the manual pages and their tests.
std::span<const ProgramOptions* const> AllProgramOptions();

// The table of the program named so; nullptr for none.
const ProgramOptions* FindProgramOptions(const char* program);

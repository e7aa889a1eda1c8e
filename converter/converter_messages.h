// LODGEN's messages: the console text of a run, its progress marks, and the
// numbered failures that end it with the output begun removed.
#pragma once

#include <string_view>

#include "converter/converter_state.h"

// Thrown to end the run; RunConverter turns it into the exit code.
struct ConverterStop {
  int exitCode = 0;
};

// The numbered message (empty for numbers without one).
std::string_view ConverterMessage(int n);

// Reports error n, closes the input, removes the output begun and ends the
// run with exit code 1.
[[noreturn]] void ConverterFail(ConverterRun& run, int n);

// An address that S-records of the chosen type (1 or 2) cannot carry: says
// which address and which types can, and ends the run as ConverterFail does.
[[noreturn]] void ConverterAddressFail(ConverterRun& run, uint32_t address, int sRecordType);

// A failed file or console operation: reports it and ends the run with a
// non-zero exit code, the output begun removed.
[[noreturn]] void ConverterIoFail(ConverterRun& run, std::string_view what);

// A failed run: the input is closed ("Input close error" when that fails) and
// the output begun is removed, so that no partial file passes for a result.
void AbandonConverterFiles(ConverterRun& run);

// Console text; progress marks still pending go out first.
void ConsoleText(ConverterRun& run, std::string_view text);
// One progress mark. Marks go out in small groups: one write per mark would
// cost more than the conversion of a large module.
void ProgressMark(ConverterRun& run, char mark);
void FlushProgressMarks(ConverterRun& run);

// Runs single statements through the encoder with a given table, as pass 2
// of an assembly with a listing: the bytes come from the listing line.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/directives/directives.h"
#include "assembler/encoder/encoder.h"
#include "assembler/encoder/processor_table.h"
#include "assembler/source/predefined.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/console.h"
#include "processors/description.h"

inline std::vector<uint8_t> Compile(const std::string& description) {
  CompileResult r = CompileDescription(description, "test.tpd");
  for (const std::string& e : r.errors) ADD_FAILURE() << e;
  return r.table;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<uint8_t> ShippedTable(const std::string& name) {
  std::vector<uint8_t> t;
  EXPECT_EQ(LoadProcessorTable(ReadFile(std::string(TARN_DATA_DIR) + "/" + name), t), 0);
  return t;
}

struct Outcome {
  std::string bytes;  // hex
  int error = 0;      // first error of the line, 0 = none
  int fatal = 0;      // a fatal error stopped the run
  int column = 0;     // where the error was reported
};

struct EncoderHarness {
  Console console = ScriptedConsole("");
  Assembler as;

  explicit EncoderHarness(std::vector<uint8_t> table) {
    as.console = &console;
    as.SecondPass = true;
    as.opt.ListingOn = true;
    as.MessageTableTried = true;  // numbers are enough here
    EnterPredefinedSymbols(as);   // APC, the location counter
    EncoderState& p = as.proc;
    p.ProcessorTable = std::move(table);
    p.ProcessorLoaded = true;
    const std::vector<uint8_t>& t = p.ProcessorTable;
    p.SecondBaseByte = (t[kHdrFlags] & kFlagSecondBase) != 0;
    p.WordAlign = (t[kHdrFlags] & kFlagWordAlign) != 0;
    p.ProcSelection = t[t[kHdrVariants]];
    as.MauBytes = t[kHdrBitsPerUnit] == 0 ? 1 : t[kHdrBitsPerUnit] / 8;
    as.ByteCountdown = as.MauBytes;
    ResetProcessorValues(as);
  }

  // One statement: the mnemonic, blanks, the operands.
  Outcome Run(const std::string& statement) {
    SetLine(as, statement);
    as.ScanPos = 1;
    SkipBlanks(as);
    ScanName(as);
    SkipBlanks(as);
    as.LineCodeCount = 0;
    as.LineError = 0;
    Outcome o;
    try {
      AssembleInstruction(as);
    } catch (const FatalStop& stop) {
      o.fatal = stop.number;
    }
    static const char* hex = "0123456789ABCDEF";
    for (int k = 0; k < as.LineCodeCount; ++k) {
      o.bytes += hex[as.LineCode[k] >> 4];
      o.bytes += hex[as.LineCode[k] & 15];
    }
    o.error = as.LineError;
    o.column = as.ErrorColumn;
    return o;
  }
};

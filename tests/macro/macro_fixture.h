// A fresh assembler in which macros are defined and called through the
// macro processor's own entry points, without source files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/macro/macro.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/console.h"

struct ExpandedLine {
  std::string text;
  int error = 0;
};

class MacroFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    as.console = &console;
    ClearSymbolTable(as.symbols);
    as.SecondPass = false;
    ResetMacroPass(as);
  }

  // Puts a statement line into the buffer with the scan behind its
  // directive name and the blanks after it, as the dispatcher leaves it.
  void PrepareDirective(const std::string& line) {
    SetLine(as, line);
    SkipBlanks(as);
    MatchChar(as, '.');
    ScanName(as);
    SkipBlanks(as);
  }

  // Defines a macro in pass 1: the .MACRO line, the body lines (a
  // .LOCALMACRO line is run as the directive) and .ENDMACRO.
  void Define(const std::string& header, const std::vector<std::string>& body) {
    as.LineError = 0;
    PrepareDirective(header);
    DirectiveMacro(as);
    for (const std::string& line : body) {
      if (line.find(".LOCALMACRO") != std::string::npos) {
        PrepareDirective(line);
        DirectiveLocalmacro(as);
      } else {
        SetLine(as, line);
        StoreMacroLine(as);
      }
    }
    PrepareDirective(".ENDMACRO");
    DirectiveEndmacro(as);
  }

  // Calls a macro as the statement loop does and returns the error of the
  // call line; the call line as rewritten stays in LineBuffer.
  int StartCall(const std::string& line) {
    as.SecondPass = true;
    as.LineError = 0;
    as.LabelOnLine = false;
    as.ListThisLine = true;
    SetLine(as, line);
    SkipBlanks(as);
    ScanName(as);
    if (MatchChar(as, ':')) {
      as.LabelOnLine = true;
      SkipBlanks(as);
      ScanName(as);
    }
    SkipBlanks(as);
    LookupSymbol(as);
    EXPECT_FALSE(as.symbols.SymbolMissing) << line;
    ExpandMacroCall(as);
    return as.LineError;
  }

  // The remaining lines of the expansion after substitution.
  std::vector<ExpandedLine> Drain() {
    std::vector<ExpandedLine> lines;
    while (NextMacroLine(as)) {
      as.LineError = 0;
      SubstituteTextFunctions(as);
      lines.push_back({LineText(as), as.LineError});
    }
    return lines;
  }

  std::vector<ExpandedLine> Call(const std::string& line) {
    StartCall(line);
    return Drain();
  }

  Console console = ScriptedConsole("");
  Assembler as;
};

// A fresh assembler with the predefined symbols, in pass 1 unless a test
// says otherwise, and helpers to evaluate a line and define symbols.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assembler/expr/expression.h"
#include "assembler/source/predefined.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/console.h"

class ExprTest : public ::testing::Test {
 protected:
  void SetUp() override {
    as.console = &console;
    EnterPredefinedSymbols(as);
    as.SecondPass = false;
  }

  bool Eval(std::string_view text, int width = 32, int options = 0) {
    SetLine(as, text);
    as.ScanPos = 1;
    as.LineError = 0;
    return EvaluateExpression(as, width, options);
  }

  // Defines a symbol the way a statement does, in the current pass.
  Symbol* Define(const std::string& name, Value value, int kind) {
    as.NameBuffer = name;
    EnterSymbol(as);
    if (kind == KindAddress) {
      const Value apc = as.ApcSymbol->value;
      as.ApcSymbol->value = value;
      DefineSymbol(as, kind);
      as.ApcSymbol->value = apc;
    } else {
      as.ExprValue = value;
      as.ExprError = 0;
      DefineSymbol(as, kind);
    }
    return as.symbols.CurrentSymbol;
  }

  Symbol* Find(const std::string& name) { return FindSymbol(as.symbols, name); }

  // The text behind the expression, where ScanPos stopped.
  std::string Rest() {
    std::string rest;
    for (int p = as.ScanPos; CharAt(as, p) != '\r'; ++p) rest += static_cast<char>(CharAt(as, p));
    return rest;
  }

  Console console = ScriptedConsole("");
  Assembler as;
};

// One expression with everything defined: its value or its error.
struct ValueCase {
  const char* text;
  Value value;    // when error is 0
  int error = 0;  // ExprError after the evaluation
};

inline std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
  return os << c.text;
}

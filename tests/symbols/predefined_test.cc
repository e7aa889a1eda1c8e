/*
 * Checks what EnterPredefinedSymbols leaves in a new Assembler: the symbols it enters, how names
 * from the command line override them, and the run-wide settings it resets. A test fills in the
 * console and the other inputs before the call, because the call works from them, and then looks
 * at the symbol table or the fields. The last test goes on to evaluate an expression with the
 * symbols entered.
 */
#include "assembler/source/predefined.h"

#include <gtest/gtest.h>

#include <string>

#include "assembler/expr/expression.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/console.h"

namespace {

struct Expected {
  const char* name;
  Value value;
  uint8_t kind;
};

// Unlike EnterSymbol and LookupSymbol this leaves SYM_USED alone, so a test can compare the flags
// exactly after a search.
Symbol* Find(Assembler& as, const std::string& name) {
  return FindSymbol(as.symbols, name);
}

TEST(PredefinedSymbols, NamesValuesAndKinds) {
  Console console = ScriptedConsole("");
  Assembler as;
  as.console = &console;
  as.SysDate = 0x20010305;  // 5 March 2001
  as.SysTime = 0x90703;     // 09:07:03
  as.PredefinedValues = {{"DEBUG", 3}};
  EnterPredefinedSymbols(as);

  const Expected expected[] = {
      {"TRUE", -1, KindValue},         {"FALSE", 0, KindValue},
      {"APC", 0, KindAddress},         {"SYSDATE", 0x20010305, KindValue},
      {"SYSTIME", 0x90703, KindValue}, {"DEBUG", 3, KindValue},
  };
  for (const Expected& e : expected) {
    Symbol* s = Find(as, e.name);
    ASSERT_NE(s, nullptr) << e.name;
    EXPECT_EQ(s->value, e.value) << e.name;
    EXPECT_EQ(s->flags, SYM_DEFINED | e.kind) << e.name;  // in particular not used
    EXPECT_EQ(s->body, as.PredefinedMarker) << e.name;
  }
  // Without this check the body comparisons above would also pass if marker and bodies were all
  // null.
  EXPECT_NE(as.PredefinedMarker, nullptr);
  EXPECT_EQ(as.ApcSymbol, Find(as, "APC"));
  // The five built-in names and DEBUG.
  EXPECT_EQ(as.symbols.SymbolCount, 6);
  EXPECT_TRUE(as.SecondPass);  // the driver turns it to pass 1
}

TEST(PredefinedSymbols, CommandLineNamesReplacePredefinedOnes) {
  Console console = ScriptedConsole("");
  Assembler as;
  as.console = &console;
  as.PredefinedValues = {{"TRUE", 5}, {"APC", 7}, {"X", 1}, {"X", 2}};
  EnterPredefinedSymbols(as);
  EXPECT_EQ(Find(as, "TRUE")->value, 5);
  // The override also turns APC from an address into a plain value.
  EXPECT_EQ(Find(as, "APC")->flags, SYM_DEFINED | KindValue);
  EXPECT_EQ(Find(as, "X")->value, 2);  // the later one wins
  // TRUE and APC are replaced in place and the two X's share one symbol, so five built-in names
  // and X make 6.
  EXPECT_EQ(as.symbols.SymbolCount, 6);
}

TEST(PredefinedSymbols, RunWideDefaults) {
  Console console = ScriptedConsole("");
  Assembler as;
  as.console = &console;
  // Each field starts with a value other than the one expected below, so a pass proves that the
  // call reset it.
  as.proc.ProcessorLoaded = true;
  as.AddressBytes = 4;
  as.MsbFirst = false;
  as.PageLength = 0;
  as.MauBytes = 2;
  as.proc.WordAlign = true;
  as.proc.ProcSelection = 9;
  as.macro.MacroDefinitionCount = 4;
  as.BinarySize = 100;
  EnterPredefinedSymbols(as);
  EXPECT_FALSE(as.proc.ProcessorLoaded);
  EXPECT_EQ(as.AddressBytes, 2);
  EXPECT_TRUE(as.MsbFirst);
  EXPECT_EQ(as.PageLength, 60);
  EXPECT_EQ(as.MauBytes, 1);
  EXPECT_FALSE(as.proc.WordAlign);
  EXPECT_EQ(as.proc.ProcSelection, 0);
  EXPECT_EQ(as.macro.MacroDefinitionCount, 0u);
  EXPECT_EQ(as.BinarySize, 0u);
}

TEST(PredefinedSymbols, NotFalseIsTrue) {
  Console console = ScriptedConsole("");
  Assembler as;
  as.console = &console;
  EnterPredefinedSymbols(as);
  as.SecondPass = false;
  // FALSE is 0 and TRUE is -1, all bits set, so inverting every bit of one gives the other.
  SetLine(as, ".NOT. FALSE .EQ. TRUE");
  as.ScanPos = 1;
  EXPECT_TRUE(EvaluateExpression(as, 32, 0));
  EXPECT_EQ(as.ExprValue, -1);
}

}  // namespace

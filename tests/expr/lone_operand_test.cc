// A lone number, signed or not, or a lone name is taken without the levels
// of the full parse. The same text as the second operand of a sum "0+..."
// ("0-..." for a text that starts with its sign) always goes through them,
// with every result the same: value, error, attributes, where the scan
// stopped, the name scanned, the error marked on the line and the marks
// left on the symbols.
#include <string>
#include <string_view>

#include "assembler/source/predefined.h"
#include "assembler/source/symbol_table.h"
#include "tests/expr/expr_fixture.h"

namespace {

// An assembler as the fixture makes it, with the same symbols defined.
void Prepare(Assembler& a, Console& console) {
  a.console = &console;
  EnterPredefinedSymbols(a);
  a.SecondPass = false;
  a.LocalBlock = 3;
  auto define = [&](const std::string& name, Value value, uint8_t flags) {
    a.NameBuffer = name;
    EnterSymbol(a);
    a.symbols.CurrentSymbol->flags = flags;
    a.symbols.CurrentSymbol->value = value;
  };
  define("VAL", 5, SYM_DEFINED | KindValue);
  define("ADDR", 0x1234, SYM_DEFINED | KindAddress);
  define("TWICE", 2, SYM_DEFINED | SYM_MULTIPLE | KindValue);
  define("MAC", 0x12, SYM_DEFINED | KindMacro);
  define("3LOC", 0x40, SYM_DEFINED | KindAddress);
  define("H", 0x77, SYM_DEFINED | KindValue);
}

struct Outcome {
  bool result = false;
  Value value = 0;
  int error = 0;
  int attributes = 0;
  int lowByte = 0;
  std::string rest;
  std::string name;
  std::string concerned;
  int lineError = 0;
  int errorColumn = 0;
  int fatal = 0;
  std::string flags;  // of every symbol the texts name

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "result " << o.result << " value " << o.value << " error " << o.error
            << " attributes " << o.attributes << " low " << o.lowByte << " rest \"" << o.rest
            << "\" name \"" << o.name << "\" concerned \"" << o.concerned << "\" line error "
            << o.lineError << " column " << o.errorColumn << " fatal " << o.fatal << " flags "
            << o.flags;
}

// `shift` is the length of what stands in front of the text.
Outcome Evaluate(Assembler& a, const std::string& text, int shift, int width, int options) {
  SetLine(a, text);
  a.ScanPos = 1;
  a.LineError = 0;
  a.ErrorColumn = 0;
  Outcome o;
  try {
    o.result = EvaluateExpression(a, width, options);
  } catch (const FatalStop& stop) {
    o.fatal = stop.number;
  }
  o.value = a.ExprValue;
  o.error = a.ExprError;
  o.attributes = a.ExprAttributes;
  o.lowByte = a.ExprLowByte;
  for (int p = a.ScanPos; CharAt(a, p) != '\r'; ++p) o.rest += static_cast<char>(CharAt(a, p));
  o.name = std::string(std::string_view(a.NameBuffer));
  o.concerned = a.report.ConcernedName;
  o.lineError = a.LineError;
  o.errorColumn = a.ErrorColumn == 0 ? 0 : a.ErrorColumn - shift;
  for (const char* name : {"VAL", "ADDR", "TWICE", "MAC", "3LOC", "H", "NEW", "B"}) {
    const Symbol* s = FindSymbol(a.symbols, name);
    o.flags += s ? std::to_string(s->flags) + " " : "- ";
  }
  return o;
}

TEST(LoneOperandTest, EndsAndAgreesWithTheFullParse) {
  const char* operands[] = {"0",          "7",           "255",
                            "12345678",   "123456789",   "4294967295",
                            "4294967296", "99999999999", "00000000000000000009",
                            "12AB",       "0FF",         "1G",
                            "16'FF",      "8'9",         "2'101",
                            "10'",        "VAL",         "ADDR",
                            "TWICE",      "MAC",         "LOC$",
                            "H",          "H'1F",        "B'2",
                            "NEW",        "val",         "Addr",
                            "-1",         "+7",          "- 5",
                            "-0",         "-4294967295", "-12345678",
                            "+ VAL",      "-VAL",        "-",
                            "+"};
  const char* suffixes[] = {"",    " ",   ",X",  " ,X", "\t,Y", "+1",    " +1",     "-1",
                            " -1", "*2",  " *2", "/2",  "**2",  ".EQ.5", " .EQ. 5", ".",
                            " .",  "'",   " '",  ")",   " )",   "$",     " $",      ";c",
                            "\\x", " ;c", "(1)", " 1",  "G",    "$+1",   ".OR.8",   "+{"};
  const int optionSets[] = {0, EXPR_NO_RELATION, EXPR_PC_RELATIVE | EXPR_REPORT,
                            EXPR_KNOWN_PASS1 | EXPR_REPORT, EXPR_ONES_COMPLEMENT | EXPR_REPORT};
  Console consoleLone = ScriptedConsole(""), consoleFull = ScriptedConsole("");
  for (const int radix : {10, 16, 2}) {
    for (const bool secondPass : {false, true}) {
      Assembler lone, full;
      Prepare(lone, consoleLone);
      Prepare(full, consoleFull);
      for (Assembler* a : {&lone, &full}) {
        a->Radix = radix;
        a->SecondPass = secondPass;
      }
      for (const char* operand : operands) {
        for (const char* suffix : suffixes) {
          for (const int options : optionSets) {
            for (const int width : {8, 32}) {
              const std::string text = std::string(operand) + suffix;
              const std::string sum = text[0] == '-' || text[0] == '+' ? "0" : "0+";
              const Outcome expected =
                  Evaluate(full, sum + text, static_cast<int>(sum.size()), width, options);
              Outcome got = Evaluate(lone, text, 0, width, options);
              if (expected.error >= 1 && expected.error <= 7) {
                // A parse error leaves the first pending operand as the
                // value, which the leading 0 of the sum is.
                got.value = expected.value;
                got.lowByte = expected.lowByte;
              }
              ASSERT_EQ(got, expected)
                  << "\"" << text << "\" radix " << radix << " pass " << (secondPass ? 2 : 1)
                  << " options " << options << " width " << width;
            }
          }
        }
      }
    }
  }
}

// Where a lone operand stops, with the blanks behind it taken.
TEST_F(ExprTest, ALoneOperandStopsBehindItsBlanks) {
  Define("VAL", 5, KindValue);
  const struct {
    const char* text;
    Value value;
    const char* rest;
  } cases[] = {
      {"7", 7, ""},         {"  7 \t,X", 7, ",X"}, {"12345678;c", 12345678, ";c"},
      {"VAL ,Y", 5, ",Y"},  {"val)", 5, ")"},      {"4294967295 ,1", -1, ",1"},
      {"7 +1 ,X", 8, ",X"}, {"12G", 12, "G"},      {"7 \\ x", 7, "\\ x"},
      {"-1 ,X", -1, ",X"},  {"+ 7)", 7, ")"},      {"- 12345678", -12345678, ""},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Eval(c.text)) << c.text;
    EXPECT_EQ(as.ExprValue, c.value) << c.text;
    EXPECT_EQ(Rest(), c.rest) << c.text;
  }
}

}  // namespace

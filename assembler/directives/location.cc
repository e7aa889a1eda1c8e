// The directives that move the location counter or steer the program:
// .LOC .APC .ALIGN .EVEN .ODD .BASE .START .END .ERROR .MESSAGE.
#include <string>

#include "assembler/directives/directive_handlers.h"
#include "assembler/directives/directives.h"
#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/object/object_writer.h"
#include "assembler/reader/line_reader.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

namespace {

// Call it only after the counter has been set, because it reads the new value back for the
// listing.
void Moved(Assembler& as) {
  as.ListAddress = static_cast<Value>(LocationCounter(as));
  WriteObjectRecord(as, ObjFlushBreak);
}

// ExprValue ends as the number of units skipped, 0 or 1: .EVEN at 0x101 moves to 0x102 and gives
// 1.
void EvenOrOdd(Assembler& as, uint32_t wantedLowBit) {
  as.ListShowsValue = true;
  as.ExprValue = 0;
  if ((LocationCounter(as) & 1) == wantedLowBit) return;
  SetLocationCounter(as, LocationCounter(as) + 1);
  as.ExprValue = 1;
  // Stepping past 0xFFFFFFFF wraps to 0, which gives error 21 and no record.
  if (LocationCounter(as) == 0) {
    ReportError(as, 21);
  } else {
    Moved(as);
  }
}

// The text from ScanPos to the end of the statement.
std::string StatementText(Assembler& as) {
  int start = as.ScanPos;
  SkipToStatementEnd(as);
  std::string text;
  for (int i = start; i < as.ScanPos; ++i) text += static_cast<char>(CharAt(as, i));
  return text;
}

}  // namespace

void DirectiveLoc(Assembler& as) {
  as.ListShowsValue = true;
  if (!EvaluateExpression(as, 32, 0x15)) return;
  SetLocationCounter(as, static_cast<uint32_t>(as.ExprValue));
  Moved(as);
}

void DirectiveApc(Assembler& as) {
  as.ListShowsValue = true;
  if (!EvaluateExpression(as, 3, 0x15)) return;
  // The running counter goes back into its slot before LocationIndex changes; in the other order
  // it would overwrite the slot being selected. Leaving counter 0 at 0x120 for counter 2 and
  // coming back resumes at 0x120.
  as.LocationCounters[as.LocationIndex] = static_cast<Value>(LocationCounter(as));
  as.LocationIndex = as.ExprLowByte & 7;
  SetLocationCounter(as, static_cast<uint32_t>(as.LocationCounters[as.LocationIndex]));
  Moved(as);
}

void DirectiveAlign(Assembler& as) {
  as.ListShowsValue = true;
  if (!EvaluateExpression(as, 32, 0x15)) return;
  const uint32_t n = static_cast<uint32_t>(as.ExprValue);
  // For a power of two this rounds up: 0x1003 with n = 4 gives 0x1006 & 0xFFFFFFFC = 0x1004.
  SetLocationCounter(as, (LocationCounter(as) + n - 1) & (0u - n));
  Moved(as);
}

void DirectiveEven(Assembler& as) {
  EvenOrOdd(as, 0);
}
void DirectiveOdd(Assembler& as) {
  EvenOrOdd(as, 1);
}

void DirectiveBase(Assembler& as) {
  as.ListShowsValue = true;
  if (!EvaluateExpression(as, 5, 0x15)) return;
  const int base = as.ExprLowByte;
  if (base == 2 || base == 8 || base == 10 || base == 16) {
    as.Radix = base;
  } else {
    ReportError(as, 21);
  }
}

void DirectiveStart(Assembler& as) {
  as.ListShowsValue = true;
  if (!EvaluateExpression(as, 32, 0x11)) return;
  as.StartAddress = as.ExprValue;
  // The flag tells a start address of 0 from none at all.
  as.StartGiven = true;
}

void DirectiveEnd(Assembler& as) {
  EndDirective(as);
}

void DirectiveError(Assembler& as) {
  SkipToStatementEnd(as);
  ReportError(as, 47);
}

void DirectiveMessage(Assembler& as) {
  std::string text = StatementText(as);
  ConsoleLineEnd(as);
  WriteConsoleText(as, text + "\n");
  // The text ended in a newline; without the flag, a later .REF would put out another one before
  // its load message.
  as.ConsoleAtLineStart = true;
}

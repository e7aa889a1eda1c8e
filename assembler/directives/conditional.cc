// Conditional assembly (.IF .ELSE .ENDIF) and listing control (.LIST
// .ENDLIST .LISTIF .PAGE .TITLE .CHAP .LAYOUT).
#include <string>

#include "assembler/directives/directive_handlers.h"
#include "assembler/directives/directives.h"
#include "assembler/encoder/encoder.h"
#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/io/listing.h"
#include "assembler/object/object_writer.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

namespace {

// Sets TitleText or ChapterText from the rest of the statement.
void TitleOrChapter(Assembler& as, std::string& target, const char* word) {
  const int start = as.ScanPos;
  SkipToStatementEnd(as);
  // An empty operand keeps the earlier text and writes no record.
  if (as.ScanPos == start) return;
  std::string text;
  for (int i = start; i < as.ScanPos && text.size() < 29; ++i) {
    unsigned char c = CharAt(as, i);
    text += (c < 0x20 || c > 0x7E) ? ' ' : static_cast<char>(c);
  }
  // Once set, a text is exactly 29 characters, cut or padded, so title and chapter joined for the
  // contents entry keep fixed columns.
  text.resize(29, ' ');
  target = text;
  if (as.SecondPass) WriteObjectRecord(as, ObjTitle);
  if (as.opt.ListingOn && as.ListThisLine) {
    if (as.SecondPass) {
      as.LinesOnPage = 0;
      PageHeader(as);
    } else {
      WriteTocEntry(as, word, as.TitleText + as.ChapterText);
    }
  }
}

bool MacroExpanding(const Assembler& as) {
  return as.macro.MacroExpanding;
}

}  // namespace

// The CondStack slot at CondDepth tells whether lines at the current level are assembled, with the
// enclosing levels already taken into account. Assembling is a copy of that slot, so it has to be
// refreshed after a change of depth or slot.
void DirectiveIf(Assembler& as) {
  as.ListThisLine = as.ListIfResult;
  if (!MacroExpanding(as)) ++as.IfCount;
  bool condition = false;
  bool read = true;
  // In a skipped block the operand is not evaluated, so it can raise no error there. read stays
  // true and the level is still pushed, which keeps the matching .ENDIF paired.
  if (as.Assembling) {
    read = EvaluateExpression(as, 32, 0x1C);
    condition = read && as.ExprValue != 0;
  } else {
    SkipToStatementEnd(as);
  }
  if (as.CondDepth >= kCondMax) {
    ReportError(as, 14);
    as.CondDepth = 0;
  } else if (read) {
    ++as.CondDepth;
    // A true condition inside a skipped block gives true && false, so the inner block is skipped
    // too.
    as.CondStack[as.CondDepth] = condition && as.CondStack[as.CondDepth - 1];
  }
  as.Assembling = as.CondStack[as.CondDepth];
}

void DirectiveElse(Assembler& as) {
  as.ListThisLine = as.ListIfResult;
  if (!MacroExpanding(as)) ++as.ElseCount;
  if (as.CondDepth == 0) {
    ReportError(as, 14);
  } else {
    // The parent slot stops .ELSE from waking a block inside a skipped one: its own false becomes
    // true, and && false gives false.
    as.CondStack[as.CondDepth] = !as.CondStack[as.CondDepth] && as.CondStack[as.CondDepth - 1];
  }
  as.Assembling = as.CondStack[as.CondDepth];
  SkipToStatementEnd(as);
}

void DirectiveEndif(Assembler& as) {
  as.ListThisLine = as.ListIfResult;
  if (!MacroExpanding(as)) ++as.EndifCount;
  if (as.CondDepth == 0) {
    ReportError(as, 14);
  } else {
    --as.CondDepth;
  }
  as.Assembling = as.CondStack[as.CondDepth];
  SkipToStatementEnd(as);
}

// ListNesting counts the open .LIST levels, ListActive the outer ones that were true without a
// false one around them. With operands 1, 0, 1 the nesting goes 1, 2, 3 while ListActive stays at
// 1.
void DirectiveList(Assembler& as) {
  if (as.ListNesting >= 255) {
    ReportError(as, 15);
    return;
  }
  if (!EvaluateExpression(as, 32, 0x1C)) return;
  if (as.ListNesting == as.ListActive && as.ExprValue != 0) ++as.ListActive;
  ++as.ListNesting;
  as.ListThisLine = false;
}

void DirectiveEndlist(Assembler& as) {
  if (as.ListNesting == 0) {
    ReportError(as, 15);
  } else {
    // Only a level that was counted as active gives its count back, so this test must come before
    // ListNesting drops.
    if (as.ListNesting == as.ListActive) --as.ListActive;
    --as.ListNesting;
    as.ListThisLine = false;
  }
  SkipToStatementEnd(as);
}

void DirectiveListif(Assembler& as) {
  if (AtStatementEnd(as)) {
    as.ListIfResult = true;
  } else if (EvaluateExpression(as, 32, 0x1C)) {
    as.ListIfResult = as.ExprValue != 0;
    as.ListShowsValue = true;
  }
  if (as.opt.AsmCopyOn) as.ListIfResult = false;
}

void DirectivePage(Assembler& as) {
  bool wanted = true;
  if (!AtStatementEnd(as)) {
    // With PageLength 60 and 50 lines used, .PAGE 10 asks for a new page (60 >= 60) and .PAGE 9
    // does not.
    wanted = EvaluateExpression(as, 8, 0x15) &&
             (as.PageLength == 0 || as.LinesOnPage + as.ExprValue >= as.PageLength);
  }
  if (as.SecondPass && as.opt.ListingOn && as.ListThisLine && wanted) {
    as.LinesOnPage = 0;
    PageHeader(as);
  }
}

void DirectiveTitle(Assembler& as) {
  TitleOrChapter(as, as.TitleText, ".TITLE");
}
void DirectiveChap(Assembler& as) {
  TitleOrChapter(as, as.ChapterText, ".CHAP");
}

void DirectiveLayout(Assembler& as) {
  do {
    if (MatchKeyword(as, "HEX")) {
    } else if (MatchKeyword(as, "LENGTH")) {
      RequireBlank(as);
      as.ListShowsValue = true;
      if (!EvaluateExpression(as, 8, 0x15)) return;
      if (as.ExprValue >= 1 && as.ExprValue <= 9) {
        ReportError(as, 22);
      } else {
        as.PageLength = as.ExprValue;
      }
    } else if (MatchKeyword(as, "LEADING0")) {
      RequireBlank(as);
      if (MatchKeyword(as, "TRUE")) {
        as.LeadingZeros = true;
      } else if (MatchKeyword(as, "FALSE")) {
        as.LeadingZeros = false;
      } else {
        ReportError(as, 22);
      }
    } else if (MatchKeyword(as, "LSBFIRST")) {
      as.MsbFirst = false;
    } else if (MatchKeyword(as, "MSBFIRST")) {
      as.MsbFirst = true;
    } else if (MatchKeyword(as, "DEFFIRST")) {
      // Bit 0 of the third table byte chooses the order; without a processor, or with a shorter
      // table, it is MSB first.
      as.MsbFirst = !as.proc.ProcessorLoaded || as.proc.ProcessorTable.size() < 3 ||
                    (as.proc.ProcessorTable[2] & 1);
    } else {
      ReportError(as, 22);
      return;
    }
  } while (SkipComma(as));
}

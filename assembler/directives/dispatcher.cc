// The directive dispatcher: the 40 names and their handlers.
#include <string_view>

#include "assembler/directives/directive_handlers.h"
#include "assembler/directives/directives.h"
#include "assembler/directives/symbol_file.h"
#include "assembler/encoder/encoder.h"
#include "assembler/io/errors.h"
#include "assembler/macro/macro.h"
#include "assembler/reader/line_reader.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

namespace {

using Handler = void (*)(Assembler&);

// Rows are found by an exact name match in a linear search, so their order does not change the
// result, but a name repeated in a later row of the same table would never be reached.
struct DirectiveEntry {
  std::string_view name;
  Handler handler;
  bool takesLabel;   // a label may stand in front of it
  bool macroMarked;  // the line counts as a macro directive
};

// The names other than MACRO, ENDMACRO and LOCALMACRO.
constexpr DirectiveEntry kDirectives[] = {
    {"IF", DirectiveIf, false, false},
    {"APC", DirectiveApc, false, false},
    {"BLK", DirectiveBlk, true, false},
    {"END", DirectiveEnd, false, false},
    {"INS", InsertDirective, false, false},
    {"LOC", DirectiveLoc, false, false},
    {"ODD", DirectiveOdd, false, false},
    {"REF", RefDirective, false, false},
    {"BASE", DirectiveBase, false, false},
    {"CHAP", DirectiveChap, false, false},
    {"DATA", DirectiveData, true, false},
    {"ELSE", DirectiveElse, false, false},
    {"EVEN", DirectiveEven, false, false},
    {"FILL", DirectiveFill, true, false},
    {"LIST", DirectiveList, false, false},
    {"PAGE", DirectivePage, false, false},
    {"PROC", DirectiveProc, false, false},
    {"ALIGN", DirectiveAlign, false, false},
    {"ASCII", DirectiveAscii, true, false},
    {"ASCIZ", DirectiveAsciz, true, false},
    {"ENDIF", DirectiveEndif, false, false},
    {"ERROR", DirectiveError, false, false},
    {"RANGE", DirectiveRange, false, false},
    {"START", DirectiveStart, false, false},
    {"TITLE", DirectiveTitle, false, false},
    {"ASCIZE", DirectiveAscize, true, false},
    {"LAYOUT", DirectiveLayout, false, false},
    {"LISTIF", DirectiveListif, false, false},
    {"STRING", DirectiveString, true, false},
    {"ENDLIST", DirectiveEndlist, false, false},
    {"PROCSET", DirectiveProcset, false, false},
    {"PROCVAL", DirectiveProcval, false, false},
    {"MESSAGE", DirectiveMessage, false, false},
    {"SYSCALL", DirectiveSyscall, false, false},
    {"VARMACRO", DirectiveVarmacro, false, true},
    {"EXITMACRO", DirectiveExitmacro, false, true},
    {"LAYOUTMACRO", DirectiveLayoutmacro, false, true},
};

// Acted on also while a definition is being stored.
constexpr DirectiveEntry kDefinitionDirectives[] = {
    {"MACRO", DirectiveMacro, false, true},
    {"ENDMACRO", DirectiveEndmacro, false, true},
    {"LOCALMACRO", DirectiveLocalmacro, false, true},
};

// LabelOnLine works as a pending complaint. It is cleared up front for directives that take a
// label; if it is still set once the handler returns, error 16 follows. The handler has done its
// work by then, so the error does not hold it back.
void Run(Assembler& as, const DirectiveEntry& entry) {
  if (entry.takesLabel) as.LabelOnLine = false;
  entry.handler(as);
  if (entry.macroMarked) as.MacroDirectiveSeen = true;
  if (as.LabelOnLine) ReportError(as, 16);
}

}  // namespace

// Expects ScanPos just behind the dot. With fullSet false only the definition directives run, and
// other names pass without an error, since the line belongs to a definition being stored.
void DispatchDirective(Assembler& as, bool fullSet) {
  if (ScanName(as) > 0) {
    // Handlers start with ScanPos at their operand or size suffix.
    SkipBlanks(as);
    if (fullSet) {
      for (const DirectiveEntry& entry : kDirectives) {
        if (entry.name == as.NameBuffer) return Run(as, entry);
      }
    }
    // This table is searched in both modes, so .ENDMACRO is still acted on while a body is being
    // stored.
    for (const DirectiveEntry& entry : kDefinitionDirectives) {
      if (entry.name == as.NameBuffer) return Run(as, entry);
    }
  } else if (fullSet && IsDigit(as)) {
    // The bare size forms have no table row, so the label permission that Run grants through
    // takesLabel is granted here.
    as.LabelOnLine = false;
    --as.ScanPos;  // the sizes are read from the dot on: ".8.16"
    DataStatement(as);
    if (as.LabelOnLine) ReportError(as, 16);
    return;
  }
  if (fullSet) ReportError(as, 13);
}

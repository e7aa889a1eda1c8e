// Weak stand-ins for routines of subsystems that are still being built; the
// real definitions replace them at link time.
#include "assembler/driver/assembler.h"
#include "assembler/driver/symbol_files.h"
#include "assembler/encoder/encoder.h"
#include "assembler/macro/macro.h"

// Gives the assembler a do-nothing or error-reporting fallback for each routine below, so it links
// and runs without them. Hooks that have nothing to work on return quietly, while directives and
// instructions report an error where they are used. Only the two Reset routines change the
// assembler's state.
#define WEAK __attribute__((weak))

WEAK void ResetMacroPass(Assembler& as) {
  as.macro.InMacroDefinition = as.macro.SkipMacroDefinition = as.macro.MacroExpanding = false;
  as.macro.MacroLevel = 0;
  as.macro.MacroCallCount = 0;
}
WEAK void StoreMacroLine(Assembler&) {}
WEAK void ExpandMacroCall(Assembler&) {}
// StoreMacroLine keeps nothing, so there is never a line to hand out.
WEAK bool NextMacroLine(Assembler&) { return false; }
WEAK void SubstituteTextFunctions(Assembler&) {}
WEAK void DirectiveMacro(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveEndmacro(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveLocalmacro(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveExitmacro(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveVarmacro(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveLayoutmacro(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveSyscall(Assembler& as) { ReportError(as, 13); }
WEAK void WriteCrossReference(Assembler&) {}
WEAK void WriteSymbolFile(Assembler&) {}
WEAK void RefDirective(Assembler& as) { ReportError(as, 13); }
// The encoder reports the same 44 when FindMnemonic finds no entry, so here every instruction
// reads as an unknown mnemonic and emits no bytes.
WEAK void AssembleInstruction(Assembler& as) { ReportError(as, 44); }
WEAK void DirectiveProc(Assembler& as) { ReportError(as, 13); }
WEAK void DirectiveProcset(Assembler& as) { ReportError(as, 41); }
WEAK void DirectiveProcval(Assembler& as) { ReportError(as, 41); }
// The encoder reads this flag for byte order: a two-byte value action with argument 2 stores
// 0x1234 as 12 34, and as 34 12 were it false.
WEAK void ResetProcessorValues(Assembler& as) { as.MsbFirst = true; }

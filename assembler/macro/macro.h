// The macro processor: definitions, calls, expansion and text functions.
#pragma once

#include <string>

struct Assembler;

// Per-pass reset of all macro state (definitions and frames are kept).
void ResetMacroPass(Assembler& as);
// Stores the current line into the body of the macro being defined.
void StoreMacroLine(Assembler& as);
// Starts the expansion of CurrentSymbol: ScanPos stands behind the call's
// name (and the blanks after it). Rewrites the call line for the listing.
void ExpandMacroCall(Assembler& as);
// Fills LineBuffer with the next body line; false when the last level ended.
bool NextMacroLine(Assembler& as);
// Replaces parameters, variables, counters, local names and text functions
// in the macro line held in LineBuffer, then settles ".IF text=text".
void SubstituteTextFunctions(Assembler& as);

void DirectiveMacro(Assembler& as);
void DirectiveEndmacro(Assembler& as);
void DirectiveLocalmacro(Assembler& as);
void DirectiveExitmacro(Assembler& as);
void DirectiveVarmacro(Assembler& as);
void DirectiveLayoutmacro(Assembler& as);
void DirectiveSyscall(Assembler& as);

// Rescanning substitutions allowed in one line; a line that needs more
// (a parameter or variable whose text refers back to itself) is stopped
// with error 60.
constexpr int kSubstitutionLimit = 1000;
// Length to which a line may grow while it is being substituted; the result
// is cut to a source line's 125 characters (error 60 when anything is cut).
constexpr int kSubstitutionWorkMax = 1024;

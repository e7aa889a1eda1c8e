// GNU-style diagnostics on standard error (--diagnostics=gnu): where each
// line stands, and the lines for line errors and fatal errors.
#pragma once

struct Assembler;
struct AsmOutput;
struct InputFile;

// The current line was read from file (its latest line).
void NoteFileLine(Assembler& as, const InputFile& file);
// The current line was copied into an annotated copy that will replace its file.
void NoteCopiedLine(Assembler& as, const AsmOutput& copy);
// The current line came from the body of the macro being expanded.
void NoteMacroLine(Assembler& as);
// Error n is being recorded for the current line: the name it concerns.
void NoteErrorName(Assembler& as, int n);
// The line error of the current line (pass 2, as it is shown).
void ReportLineDiagnostic(Assembler& as);
// Fatal error n, before the run stops.
void ReportFatalDiagnostic(Assembler& as, int n);

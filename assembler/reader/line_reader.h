// The line reader: the next line from a macro body, the insert file or the
// main source; the .INS directive and the end of a source or insert file.
#pragma once

#include <string_view>

struct Assembler;

// Reads the next line from a macro body, the insert file or the main source;
// false when an expansion or insert file ended together with the source.
bool ReadLine(Assembler& as);
// The line as it stands in its file is longer than the line buffer holds and
// its cut-off part is more than blanks and a comment: it would assemble
// wrongly (error 11).
bool LineCutInStatement(std::string_view fileLine);
// The .INS directive.
void InsertDirective(Assembler& as);
void CloseInsert(Assembler& as);
// The end of the insert file: close it, run the checks of .END, go on with the source.
void EndInsertFile(Assembler& as);
// The checks of .END, at the end of the source or an insert file.
void EndDirective(Assembler& as);

// The symbol file: written at the end of a run, read back by .REF.
#pragma once

#include <string>

struct Assembler;
struct Symbol;

// Writes the symbol file at the end of the run and closes it.
void WriteSymbolFile(Assembler& as);
// The .REF directive: loads a symbol file in pass 1.
void RefDirective(Assembler& as);
// The symbol-file line of a symbol (with its CR LF), empty when the /S
// letters leave the symbol out.
std::string SymbolFileLine(const Assembler& as, const Symbol& symbol);

// The cross reference and the symbol file.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

struct Assembler;
struct Symbol;

// One line number of a symbol's cross-reference list; a symbol's list is in
// ascending order without duplicates.
struct XrefLine {
  XrefLine* next = nullptr;
  uint16_t line = 0;
};

constexpr int kXrefLineWidth = 78;

// Reads the .XRF file back, prints the cross-reference table at the end of
// the listing (creating the listing from the .XRF name when there is none)
// and deletes the .XRF file.
void WriteCrossReference(Assembler& as);
// Writes the symbol file at the end of the run and closes it.
void WriteSymbolFile(Assembler& as);
// The .REF directive: loads a symbol file in pass 1.
void RefDirective(Assembler& as);

// Inserts a line number into a symbol's list, making the node in `nodes`;
// answers whether a node was made.
bool InsertXrefLine(Symbol& symbol, uint16_t line, std::deque<XrefLine>& nodes);
// The symbol-file line of a symbol (with its CR LF), empty when the /S
// letters leave the symbol out.
std::string SymbolFileLine(const Assembler& as, const Symbol& symbol);

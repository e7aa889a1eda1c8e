// The cross reference: the line numbers of every symbol, printed as a table
// at the end of the listing.
#pragma once

#include <cstdint>
#include <deque>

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

// Inserts a line number into a symbol's list, making the node in `nodes`;
// answers whether a node was made.
bool InsertXrefLine(Symbol& symbol, uint16_t line, std::deque<XrefLine>& nodes);

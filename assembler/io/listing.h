// The listing file: statement lines, page headers, table of contents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Assembler;

void ListLine(Assembler& as);
void CountListingLine(Assembler& as);
void PageHeader(Assembler& as);
// Writes the word padded to 8 columns (and the line number with /X) and two
// blanks; the caller writes the text and calls FinishTocEntry.
void TocEntry(Assembler& as, std::string_view word);
void FinishTocEntry(Assembler& as);
// A whole entry in one call: TocEntry, the text, the line end.
void WriteTocEntry(Assembler& as, std::string_view word, std::string_view text);
// A value as k hex digits, leading zeros as blanks unless LeadingZeros (or force).
std::string HexField(const Assembler& as, uint32_t value, int digits, bool forceZeros = false);
void WriteListing(Assembler& as, std::string_view text);
void ListingLineEnd(Assembler& as);  // CR LF, counted on the page

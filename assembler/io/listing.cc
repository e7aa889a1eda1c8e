// The listing file: one line per listed statement in fixed columns (address,
// expansion mark, code or value, source from column 25 or 33), page headers
// and the table of contents of pass 1.
#include "assembler/io/listing.h"

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"

// Lays out listing lines and keeps the page count that triggers headers. ListLine builds each
// statement from fixed-width pieces, using HexField for numbers, and passes it to WriteListing;
// whoever writes a line end must also count it through CountListingLine. After the listing part,
// ListLine shows a pending line error, so the marker follows its source line.
std::string HexField(const Assembler& as, uint32_t value, int digits, bool forceZeros) {
  std::string s(static_cast<size_t>(digits), '0');
  // Digits are filled from the right and higher bits are dropped: 0x1234 in 2 digits gives "34".
  for (int i = digits - 1; i >= 0; --i, value >>= 4) s[i] = "0123456789ABCDEF"[value & 15];
  if (!as.LeadingZeros && !forceZeros) {
    // The last digit is left alone, so zero in 4 digits shows as three blanks and "0".
    for (int i = 0; i < digits - 1 && s[i] == '0'; ++i) s[i] = ' ';
  }
  return s;
}

void WriteListing(Assembler& as, std::string_view text) {
  WriteOutput(as, as.files.listing, text);
}

void ListingLineEnd(Assembler& as) {
  WriteListing(as, "\r\n");
  CountListingLine(as);
}

void CountListingLine(Assembler& as) {
  if (as.PageLength <= 0) return;
  if (++as.LinesOnPage >= as.PageLength) {
    // Reset before the header, which adds its own two lines: with PageLength 60, a printed header
    // leaves room for 58 more.
    as.LinesOnPage = 0;
    PageHeader(as);
  }
}

void PageHeader(Assembler& as) {
  if (!as.ListThisLine) return;
  WriteListing(as, "\f" + as.YearText + "/" + as.MonthText + "/" + as.DayText + " " + as.HourText +
                       ":" + as.MinuteText + ":" + as.SecondText + " " + as.TitleText +
                       as.ChapterText + "\r\n\r\n");
  as.LinesOnPage += 2;
}

void TocEntry(Assembler& as, std::string_view word) {
  std::string text(word);
  // Pads short words only; a word longer than 8 characters is kept whole.
  text.resize(std::max<size_t>(text.size(), 8), ' ');
  if (as.opt.XrefOn) {
    std::string number = std::to_string(as.LineNumber);
    text += std::string(number.size() < 6 ? 6 - number.size() : 0, ' ') + number;
  }
  WriteListing(as, text + "  ");
}

void FinishTocEntry(Assembler& as) {
  ListingLineEnd(as);
}

void WriteTocEntry(Assembler& as, std::string_view word, std::string_view text) {
  TocEntry(as, word);
  WriteListing(as, text);
  FinishTocEntry(as);
}

void ListLine(Assembler& as) {
  if (as.opt.ListingOn) {
    const int addressBytes = as.AddressBytes;
    std::string line;
    if (as.opt.XrefOn) {
      std::string number = std::to_string(as.LineNumber);
      line += std::string(number.size() < 6 ? 6 - number.size() : 0, ' ') + number + "  ";
    }
    // The pieces before the source add up to 24 columns for each address size: 2 bytes give 4
    // digits, 2 blanks, the mark and 17 for code; 4 bytes give 8 digits, the mark and 15. The line
    // number adds 8 more.
    line += HexField(as, static_cast<uint32_t>(as.ListAddress), 2 * addressBytes);
    if (addressBytes < 3) line += std::string(static_cast<size_t>((3 - addressBytes) * 2), ' ');
    line += as.macro.MacroExpanding ? '_' : ' ';
    const int fieldBytes = addressBytes >= 4 ? 7 : 8;
    const int fieldWidth = addressBytes >= 4 ? 14 : 16;
    const std::string indent(as.opt.XrefOn ? 32 : 24, ' ');
    if (as.ListShowsValue) {
      line += "  " + HexField(as, static_cast<uint32_t>(as.ExprValue), 8);
      line += std::string(addressBytes >= 4 ? 5 : 7, ' ');
    } else if (as.LineCodeCount <= fieldBytes && !as.ListCodeOverflow) {
      for (int i = 0; i < as.LineCodeCount; ++i) line += HexField(as, as.LineCode[i], 2, true);
      // Three code bytes in the 16-wide field take 6 digits and 11 blanks, including the
      // separator.
      line += std::string(static_cast<size_t>(fieldWidth - 2 * as.LineCodeCount + 1), ' ');
    } else {
      // The bytes stand alone on their line; the source follows below in its column.
      for (int i = 0; i < as.LineCodeCount; ++i) line += HexField(as, as.LineCode[i], 2, true);
      if (as.ListCodeOverflow) line += "-";
      WriteListing(as, line + "\r\n");
      CountListingLine(as);
      line = indent;
    }
    WriteListing(as, line + LineWithEnd(as));
    CountListingLine(as);
  }
  // Outside the ListingOn test, so errors are shown even when no listing is written.
  if (as.LineError != 0) ShowLineError(as);
}

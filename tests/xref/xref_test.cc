// The cross-reference table at the end of the listing.
#include <deque>
#include <string>

#include "assembler/directives/symbol_file.h"
#include "assembler/driver/cross_reference.h"
#include "assembler/state/assembler.h"
#include "tests/macro/program_runner.h"

namespace {

// Walks the chain from s.xrefLines and puts a space after each number, so an expected string ends
// in a space and a symbol with no lines gives an empty string.
std::string LineList(const Symbol& s) {
  std::string text;
  for (const XrefLine* l = s.xrefLines; l != nullptr; l = l->next) {
    text += std::to_string(l->line) + " ";
  }
  return text;
}

TEST(XrefLines, SortedWithoutDuplicates) {
  Symbol s;
  // The nodes are linked through next pointers, so they must not move as more are added; a deque
  // keeps references valid when it grows at its ends, which a vector does not.
  std::deque<XrefLine> nodes;
  // The order covers a first insert (5), a repeat (5, 3, 9), a new head (3, 1), a new tail (9) and
  // a middle insert (7). The three repeats must return false and take no node, which leaves 5 of
  // 8.
  const uint16_t lines[] = {5, 5, 3, 9, 7, 3, 1, 9};
  int made = 0;
  for (uint16_t line : lines) made += InsertXrefLine(s, line, nodes) ? 1 : 0;
  EXPECT_EQ(LineList(s), "1 3 5 7 9 ");
  EXPECT_EQ(made, 5);
  EXPECT_EQ(nodes.size(), 5u);
}

// The table part of a listing: from the column header to the end.
std::string TablePart(const std::string& listing) {
  const size_t start = listing.find("Name     Type Value    Lines");
  // Without this check, substr(npos) would throw; the marker makes the comparison fail with
  // readable text instead.
  return start == std::string::npos ? "<no table>" : listing.substr(start);
}

TEST(XrefTable, ColumnsKindsValuesAndMarks) {
  ScratchDir dir;
  dir.Write("LIB.REF", "FROMREF=16'42\n");
  std::string source =
      " .REF LIB\n"                                  // 1
      "X == 1\n"                                     // 2
      " .8 X,X\n"                                    // 3
      "LOOP: .8 FROMREF\n"                           // 4
      " .16 LOOP,LOOP\n"                             // 5
      " .MACRO M\n"                                  // 6
      " .8 1\n"                                      // 7
      " .ENDMACRO\n"                                 // 8
      " .SYSCALL.32 SYS\n"                           // 9
      "TWELVE_CHARS = APC\n"                         // 10
      " M\n"                                         // 11: the call, line 12 its expansion
      " .8 TRUE\n";                                  // 13
  for (int i = 0; i < 20; ++i) source += " .8 X\n";  // lines 14 to 33
  source += " .END\n";
  dir.Write("T.ASM", source);
  ProgramRun run = dir.Run("T/R/V/L/X");
  EXPECT_EQ(run.code, 0) << run.console;
  // The 31 is 26 references plus the 5 definitions that have a line number; .REF and ASTARN are
  // not counted.
  EXPECT_NE(run.console.find("Global Symbols/Xrefs: 8/31"), std::string::npos) << run.console;
  // A row holds nine numbers, the definition included, so the 22 lines of X split into 9, 9 and 4.
  EXPECT_EQ(TablePart(dir.Read("t.lst")),
            "Name     Type Value    Lines\n"
            "\n"
            "APC      Add           ASTARN    10\n"
            "FROMREF  Val        42   .REF     4\n"
            "LOOP     Add         2      4     5\n"
            "M        Mac                6    11\n"
            "SYS      Sys        20      9\n"
            "TRUE     Val  FFFFFFFF ASTARN    13\n"
            "TWELVE_CHARS\n"
            "         Val         7     10\n"
            "X        Set         1      2     3    14    15    16    17    18    19    20\n"
            "                           21    22    23    24    25    26    27    28    29\n"
            "                           30    31    32    33\n"
            "\n"
            "Global Symbols/Xrefs: 8/31\n");
  EXPECT_FALSE(dir.Exists("t.xrf"));
}

TEST(XrefTable, WithoutListingOptionTheListingHoldsOnlyTheTable) {
  ScratchDir dir;
  dir.Write("T.ASM", "A: .8 A\n .END\n");
  ProgramRun run = dir.Run("T/R/V/X");
  EXPECT_EQ(run.code, 0) << run.console;
  const std::string listing = dir.Read("t.lst");
  EXPECT_EQ(listing.substr(0, 1), "\f");
  EXPECT_NE(listing.find("cross reference table"), std::string::npos);
  EXPECT_EQ(TablePart(listing),
            "Name     Type Value    Lines\n\nA        Add         0      1\n\n"
            "Global Symbols/Xrefs: 1/1\n");
  EXPECT_FALSE(dir.Exists("t.xrf"));
}

TEST(XrefTable, PagesRepeatTheHeader) {
  ScratchDir dir;
  std::string source = " .LAYOUT LENGTH 10\n";
  for (int i = 0; i < 12; ++i) {
    source += 'S';
    source += std::to_string(10 + i);
    source += ": .8 0\n";
  }
  dir.Write("T.ASM", source + " .END\n");
  ProgramRun run = dir.Run("T/R/V/X");
  EXPECT_EQ(run.code, 0) << run.console;
  const std::string listing = dir.Read("t.lst");
  size_t headers = 0;
  for (size_t p = listing.find("Name     Type"); p != std::string::npos;
       p = listing.find("Name     Type", p + 1)) {
    ++headers;
  }
  // 4 header lines and 6 entries fill a page of 10 lines.
  EXPECT_EQ(headers, 3u) << listing;
}

}  // namespace

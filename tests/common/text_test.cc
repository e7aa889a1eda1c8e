/*
 * Checks the text helpers: case folding, cutting, number formatting and the change from code page
 * 437 to UTF-8. Two kinds of folding are kept apart, one by a table that turns accented letters
 * into plain capitals and one that touches ASCII letters alone.
 */
#include "common/text.h"

#include <gtest/gtest.h>

TEST(UpcaseTable, FoldsLettersOfCodePage437) {
  struct Case {
    int byte;
    int folded;
  } cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'{', '{'},   {'`', '`'},   {'0', '0'},
      {0x80, 'C'},  {0x81, 'U'},  {0x82, 'E'},  {0x8E, 'A'},  {0x99, 'O'},  {0x9F, 'F'},
      {0xA4, 'N'},  {0xA5, 'N'},  {0xA7, 'O'},  {0xA8, 0xA8}, {0xE0, 0xE0}, {0xE1, 'S'},
      {0xE2, 0xE2}, {0x7F, 0x7F}, {0xFF, 0xFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpcaseTable[static_cast<std::size_t>(c.byte)], c.folded) << "byte " << c.byte;
  }
  EXPECT_EQ(Upcase("\x82mission _a1"), "EMISSION _A1");
}

TEST(Text, CaseHelpersTouchOnlyAsciiLetters) {
  EXPECT_EQ(AsciiUpcase("prog.asm\x82"), "PROG.ASM\x82");
  EXPECT_EQ(AsciiLowercase("PROG.Asm\x90"), "prog.asm\x90");
  EXPECT_TRUE(EqualIgnoringCase("Prog.ASM", "pROG.asm"));
  EXPECT_FALSE(EqualIgnoringCase("prog.asm", "prog.as"));
  // The table folds 0x82 to E, but this comparison does not use such folding, so the two bytes
  // differ.
  EXPECT_FALSE(EqualIgnoringCase("\x82", "\x90"));
}

TEST(Text, CutText) {
  std::string text = "ABCDEF";
  // The result tells whether anything was cut; a text of exactly the limit is left whole.
  EXPECT_FALSE(CutText(text, 6));
  EXPECT_EQ(text, "ABCDEF");
  EXPECT_TRUE(CutText(text, 4));
  EXPECT_EQ(text, "ABCD");
  EXPECT_TRUE(CutText(text, 0));
  EXPECT_EQ(text, "");
}

TEST(Text, NumberFormatting) {
  // Hex text is cut to its low digits, whereas a decimal width is a minimum and lets longer
  // numbers through.
  EXPECT_EQ(HexText(0x3E05, 4), "3E05");
  EXPECT_EQ(HexText(0x3E05, 2), "05");
  EXPECT_EQ(HexText(0xA, 6), "00000A");
  EXPECT_EQ(HexText(0xDEADBEEF, 8), "DEADBEEF");
  EXPECT_EQ(DecimalText(42, 5), "   42");
  EXPECT_EQ(DecimalText(-42, 5), "  -42");
  EXPECT_EQ(DecimalText(123456, 3), "123456");
  EXPECT_EQ(DecimalText(0), "0");
  // This value has no positive counterpart in 64 bits, so plain negation would overflow.
  EXPECT_EQ(DecimalText(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(PadRight("AB", 4), "AB  ");
  EXPECT_EQ(PadRight("ABCDE", 4), "ABCDE");
}

TEST(Text, CodePage437Glyphs) {
  EXPECT_EQ(Cp437ToUtf8("caf\x82 \xB3\xC4\xDB 1\xF8"), "café │─█ 1°");
  EXPECT_EQ(Cp437ToUtf8("\t\r\n\x10"), "\t\r\n\x10");  // control bytes pass unchanged
  EXPECT_EQ(Cp437Glyph(16), "►");
  EXPECT_EQ(Cp437Glyph(17), "◄");
  EXPECT_EQ(Cp437Glyph(169), "⌐");
  EXPECT_EQ(Cp437Glyph(170), "¬");
  EXPECT_EQ(Cp437Glyph(250), "·");
  EXPECT_EQ(Cp437Glyph('A'), "A");
}

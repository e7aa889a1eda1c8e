// Fixed-length text, case folding and number formatting shared by all programs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Folding to capitals for code page 437 text: a-z give A-Z, the accented
// letters 0x80-0xA7 give their plain capitals, 0xE1 (sharp s) gives S.
constexpr std::array<unsigned char, 256> BuildUpcaseTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  constexpr std::string_view accented = "CUEAAAACEEEIIIAAEAAOOOUUYOUCLYPFAIOUNNAO";
  for (std::size_t i = 0; i < accented.size(); ++i) {
    table[0x80 + i] = static_cast<unsigned char>(accented[i]);
  }
  table[0xE1] = 'S';
  return table;
}

inline constexpr std::array<unsigned char, 256> UpcaseTable = BuildUpcaseTable();

inline constexpr std::string_view HexDigits = "0123456789ABCDEF";

inline char UpcaseChar(char c) {
  return static_cast<char>(UpcaseTable[static_cast<unsigned char>(c)]);
}

// The text with every character folded through UpcaseTable.
std::string Upcase(std::string_view text);

// Folds only a-z to A-Z (host names, keywords compared in plain ASCII).
std::string AsciiUpcase(std::string_view text);
std::string AsciiLowercase(std::string_view text);

// Plain ASCII comparison ignoring the case of a-z.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The text without the blanks at its start and end.
std::string TrimBlanks(std::string_view text);

// Keeps at most maxLength characters; answers whether anything was cut.
bool CutText(std::string& text, std::size_t maxLength);

// The low `digits` hex digits of value, with leading zeros, upper case (1..8).
std::string HexText(uint32_t value, int digits);

// Decimal text, right-aligned in `width` blanks; never cut when wider.
std::string DecimalText(int64_t value, int width = 0);

// The text padded with blanks on the right to `width`; never cut.
std::string PadRight(std::string_view text, std::size_t width);

// How a byte that would not show itself on a text console is spelt visibly:
// control codes as "^" and the letter ("^[" for ESC), 127 and 255 as
// "<127>" and "<255>"; empty for every other byte, which shows itself.
std::string_view ControlSpelling(unsigned char byte);
// The text with every control code spelt visibly, so that what a console
// shows is what the text holds (escape sequences cannot disguise it).
std::string ShownVisibly(std::string_view text);

// The UTF-8 glyph of a code page 437 byte (0 and control codes give their
// pictures: 16 a right-pointing triangle, 250 a middle dot, ...).
std::string_view Cp437Glyph(unsigned char c);

// Bytes 0x80-0xFF replaced by their UTF-8 glyphs; bytes below 0x80 unchanged.
std::string Cp437ToUtf8(std::string_view text);

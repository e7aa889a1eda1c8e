/*
 * Converts and measures text byte by byte: letter case, comparison, trimming and padding, numbers
 * as text, and the display of control codes and code page 437 characters. The functions keep no
 * state between calls, and those returning std::string build a new one, while CutText shortens its
 * argument in place. Display rests on two constant tables, one of caret spellings and one of UTF-8
 * glyphs. Lookups hand out views into constant data, which stay valid for the whole run, and the
 * whole-string conversions append such pieces to their result.
 */
#include "common/text.h"

#include <cstdlib>

std::string Upcase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpcaseChar(c);
  return result;
}

// Changes just the 26 ASCII letters, independent of the locale; bytes from 128 up pass through as
// they are.
std::string AsciiUpcase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string AsciiLowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Besides being a quick answer, this keeps b[i] in range in the loop, which counts by the size
  // of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    // Only ASCII letters were folded, so accented letters in bytes above 127 must match exactly.
    if (x != y) return false;
  }
  return true;
}

// Only spaces are trimmed; tabs and line ends stay. For "  a b " first is 2 and last is 4, so
// three characters remain: "a b".
std::string TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces has no first character to keep; past this point last is sure
  // to be found.
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The result tells the caller whether anything was lost; text of exactly maxLength bytes is left
// alone and gives false. The cut counts bytes.
bool CutText(std::string& text, std::size_t maxLength) {
  if (text.size() <= maxLength) return false;
  text.resize(maxLength);
  return true;
}

// Fills from the right, four bits per digit, and drops what does not fit: 0x1234 with 2 digits
// gives "34", while 0x39 with 4 gives "0039". A 32-bit value has at most 8 such digits, hence the
// upper limit.
std::string HexText(uint32_t value, int digits) {
  if (digits < 1) digits = 1;
  if (digits > 8) digits = 8;
  std::string result(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    result[static_cast<std::size_t>(i)] = HexDigits[value & 0xF];
    value >>= 4;
  }
  return result;
}

std::string DecimalText(int64_t value, int width) {
  // Built by hand so the most negative value needs no special case.
  bool negative = value < 0;
  // Subtracting in unsigned arithmetic wraps instead of overflowing, so -2^63 yields the magnitude
  // 2^63, which int64_t could not hold.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits;
  // The body runs once even for zero, which gives "0" rather than no digits.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  // The sign goes in before the padding, so -42 at width 5 becomes "  -42". A number longer than
  // width is not cut.
  if (negative) digits.insert(digits.begin(), '-');
  if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  }
  return digits;
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string result(text);
  // Longer text comes back whole, so the result can exceed width; the width is in bytes.
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

namespace {

// "^@" to "^_" for the control codes 0 to 31.
constexpr std::array<char, 64> BuildCaretSpellings() {
  std::array<char, 64> spellings{};
  for (std::size_t c = 0; c < 32; ++c) {
    spellings[2 * c] = '^';
    // Code 13 fills places 26 and 27 with '^' and 'M', since '@' + 13 is 'M'.
    spellings[2 * c + 1] = static_cast<char>('@' + c);
  }
  return spellings;
}

constexpr std::array<char, 64> kCaretSpellings = BuildCaretSpellings();

}  // namespace

// An empty view means the byte needs no spelling and can stand for itself. The two-character views
// point into the shared table and have no terminating zero, so callers must go by their size.
std::string_view ControlSpelling(unsigned char byte) {
  if (byte < 32) return std::string_view(kCaretSpellings.data() + 2 * byte, 2);
  if (byte == 127) return "<127>";
  if (byte == 255) return "<255>";
  return {};
}

std::string ShownVisibly(std::string_view text) {
  std::string shown;
  // Only a starting size: spellings are longer than the byte they replace, and the string grows as
  // needed.
  shown.reserve(text.size());
  for (char c : text) {
    std::string_view spelling = ControlSpelling(static_cast<unsigned char>(c));
    if (spelling.empty()) {
      shown.push_back(c);
    } else {
      // A tab becomes "^I", the same as a typed caret and I, so the result is for display and
      // cannot be turned back.
      shown.append(spelling);
    }
  }
  return shown;
}

namespace {

// Code page 437 in UTF-8. Byte 0 is shown as a blank.
constexpr std::string_view kCp437[256] = {
    " ", "☺", "☻",  "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀",  "♪", "♫", "☼",  //
    "►", "◄", "↕",  "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟",  "↔", "▲", "▼",  //
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",",  "-", ".", "/",  //
    "0", "1", "2",  "3", "4", "5", "6", "7", "8", "9", ":", ";", "<",  "=", ">", "?",  //
    "@", "A", "B",  "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",  "M", "N", "O",  //
    "P", "Q", "R",  "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",  //
    "`", "a", "b",  "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",  "m", "n", "o",  //
    "p", "q", "r",  "s", "t", "u", "v", "w", "x", "y", "z", "{", "|",  "}", "~", "⌂",  //
    "Ç", "ü", "é",  "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î",  "ì", "Ä", "Å",  //
    "É", "æ", "Æ",  "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£",  "¥", "₧", "ƒ",  //
    "á", "í", "ó",  "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼",  "¡", "«", "»",  //
    "░", "▒", "▓",  "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝",  "╜", "╛", "┐",  //
    "└", "┴", "┬",  "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠",  "═", "╬", "╧",  //
    "╨", "╤", "╥",  "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄",  "▌", "▐", "▀",  //
    "α", "ß", "Γ",  "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞",  "φ", "ε", "∩",  //
    "≡", "±", "≥",  "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ",  "²", "■", "\u00a0",
};

}  // namespace

// The 256 entries cover every unsigned char, so no range check is needed. A glyph may take several
// bytes in UTF-8.
std::string_view Cp437Glyph(unsigned char c) {
  return kCp437[c];
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes below 0x80 are kept as they are, so line ends and other control codes still work as
    // such. Cp437Glyph differs here: for 13 it gives the note "♪", while this keeps the carriage
    // return.
    if (byte < 0x80) {
      result.push_back(c);
    } else {
      result.append(kCp437[byte]);
    }
  }
  return result;
}

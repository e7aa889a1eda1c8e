#include "converter/hex_words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

int DigitValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

uint64_t WordOf(const std::array<unsigned char, 8>& text) {
  return LoadWord(text.data());
}

// Every byte value in every place, beside neighbours at the edges of the
// ranges, is judged as the one-character test judges it.
TEST(HexWords, NotHexDigitsMarksExactlyTheOtherBytes) {
  // "0", "9", "A", "F" and the bytes just outside the ranges.
  for (int neighbour : {0x30, 0x39, 0x41, 0x46, 0x00, 0x2F, 0x3A, 0x40, 0x47, 0x7F, 0x80, 0xFF}) {
    for (int place = 0; place < 8; ++place) {
      for (int c = 0; c < 256; ++c) {
        std::array<unsigned char, 8> text;
        text.fill(static_cast<unsigned char>(neighbour));
        text[static_cast<std::size_t>(place)] = static_cast<unsigned char>(c);
        uint64_t expected = 0;
        for (int i = 0; i < 8; ++i) {
          if (DigitValue(text[static_cast<std::size_t>(i)]) < 0)
            expected |= uint64_t{0x80} << (8 * i);
        }
        ASSERT_EQ(NotHexDigits(WordOf(text)), expected)
            << "byte " << c << " in place " << place << " beside " << neighbour;
      }
    }
  }
}

// Every byte value, in each of the four places, in either digit's form.
TEST(HexWords, DigitBytesSpellsTheBytesInOrder) {
  const std::string digits = "0123456789ABCDEF";
  for (int place = 0; place < 4; ++place) {
    for (int b = 0; b < 256; ++b) {
      std::array<unsigned char, 8> text = {'F', '0', '1', 'E', '9', 'A', 'C', '5'};
      text[static_cast<std::size_t>(2 * place)] = static_cast<unsigned char>(digits[b >> 4]);
      text[static_cast<std::size_t>(2 * place + 1)] = static_cast<unsigned char>(digits[b & 15]);
      std::array<uint8_t, 4> bytes;
      StoreDigitBytes(bytes.data(), DigitBytes(WordOf(text)));
      for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(2 * i);
        EXPECT_EQ(bytes[static_cast<std::size_t>(i)],
                  DigitValue(text[at]) * 16 + DigitValue(text[at + 1]))
            << "byte " << b << " in place " << place;
      }
    }
  }
}

// The largest digits in as many words as a total may take.
TEST(HexWords, LaneTotalIsTheSumOfTheCodes) {
  for (const char* word : {"FFFFFFFF", "0123ABCD", "99999999", "F0F0F0F0"}) {
    for (int words : {1, 7, kWordsPerLaneTotal}) {
      std::array<unsigned char, 8> text;
      for (int i = 0; i < 8; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<unsigned char>(word[i]);
      uint64_t lanes = 0;
      uint32_t expected = 0;
      for (int w = 0; w < words; ++w) {
        lanes += DigitLaneSums(WordOf(text));
        for (unsigned char c : text) expected += c;
      }
      EXPECT_EQ(LaneTotal(lanes), expected) << word << " x " << words;
    }
  }
}

}  // namespace

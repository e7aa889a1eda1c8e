// Eight characters of an object module at once, as one 64-bit word whose
// lowest byte is the first character: which of them are capital hex digits,
// the four bytes they spell, and the sum of their codes. The load commands
// are almost all digits; taking them eight at a time is what makes reading a
// large module fast.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

inline constexpr uint64_t kByteOnes = 0x0101010101010101;
inline constexpr uint64_t kByteHighBits = kByteOnes * 0x80;
inline constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FF;

inline uint64_t LoadWord(const unsigned char* text) {
  uint64_t word;
  std::memcpy(&word, text, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((word >> (8 * i)) & 0xFF);
    word = swapped;
  }
  return word;
}

// The high bit of every byte that is not "0".."9" or "A".."F". Each range
// test adds to the low seven bits of a byte, which cannot carry into the next.
constexpr uint64_t NotHexDigits(uint64_t word) {
  const uint64_t low = word & ~kByteHighBits;
  const uint64_t digit = (low + kByteOnes * (0x80 - '0')) & ~(low + kByteOnes * (0x7F - '9'));
  const uint64_t letter = (low + kByteOnes * (0x80 - 'A')) & ~(low + kByteOnes * (0x7F - 'F'));
  return (~(digit | letter) | word) & kByteHighBits;
}

// The four bytes that eight hex digits spell, the first in the lowest byte.
constexpr uint32_t DigitBytes(uint64_t word) {
  // A digit's value: its low four bits, plus 9 for a letter (bit 6 set).
  const uint64_t values = (word & kByteOnes * 0x0F) + ((word >> 6) & kByteOnes) * 9;
  const uint64_t pairs = ((values << 4) | (values >> 8)) & kEvenBytes;
  const uint64_t quads = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFF;
  return static_cast<uint32_t>(quads | (quads >> 16));
}

// Stores the four bytes of DigitBytes in their order.
inline void StoreDigitBytes(uint8_t* to, uint32_t bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(to, &bytes, sizeof bytes);
  } else {
    for (int i = 0; i < 4; ++i) to[i] = static_cast<uint8_t>(bytes >> (8 * i));
  }
}

// The codes of a word of digits added into four 16-bit lanes; LaneTotal adds
// up the lanes. 64 words of digits (at most 140 a lane each) keep every
// partial sum of the lanes below 2^16, so nothing carries between them.
inline constexpr int kWordsPerLaneTotal = 64;
constexpr uint64_t DigitLaneSums(uint64_t word) {
  return (word & kEvenBytes) + ((word >> 8) & kEvenBytes);
}
constexpr uint32_t LaneTotal(uint64_t lanes) {
  return static_cast<uint32_t>((lanes * 0x0001000100010001) >> 48);
}

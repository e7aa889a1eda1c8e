// Builds small MUFOM object modules for the converter tests, with the
// checksums computed the way the assembler computes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace muf {

inline std::string Hex(uint32_t value, int digits) {
  std::string s(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    s[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[value & 15];
  }
  return s;
}

// Sum of the character codes modulo 128, line ends not counted.
inline uint32_t Checksum(std::string_view text) {
  uint32_t sum = 0;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x80) sum += c;
  }
  return sum % 128;
}

// One LD line (with its ASP line before it when `address` is given):
// "ASP1,xxxxxxxx." CR LF "LDbb..." ".CS" sum "." CR LF.
inline std::string LoadData(const std::vector<uint8_t>& bytes, const uint32_t* address) {
  std::string counted;
  std::string text;
  if (address != nullptr) {
    std::string asp = "ASP1," + Hex(*address, 8) + ".";
    text += asp + "\r\n";
    counted += asp;
  }
  std::string ld = "LD";
  for (uint8_t b : bytes) ld += Hex(b, 2);
  ld += ".CS";
  counted += ld;
  text += ld + Hex(Checksum(counted), 2) + ".\r\n";
  return text;
}

inline std::string At(uint32_t address, const std::vector<uint8_t>& bytes) {
  return LoadData(bytes, &address);
}

inline std::string Continue(const std::vector<uint8_t>& bytes) {
  return LoadData(bytes, nullptr);
}

// The header the assembler writes: MB to CS.
inline std::string Header(uint32_t low, uint32_t size, int bitsPerMau = 8) {
  return "MBM,1D" + std::string(29, ' ') +
         ".\r\n"
         "CO1,2BMACRO ASSEMBLER TARN   1   4.5   22-XI-1996.\r\n"
         "DT19961214093512.\r\n"
         "AD" +
         std::to_string(bitsPerMau) +
         ",2,M.\r\n"
         "SB1.\r\n"
         "ST1,A.\r\n"
         "ASL1," +
         Hex(low, 8) + ".\r\nASS1," + Hex(size, 8) + ".\r\nCS.\r\n";
}

inline std::string End(const uint32_t* start = nullptr) {
  std::string text;
  if (start != nullptr) text += "ASG," + Hex(*start, 8) + ".\r\n";
  return text + "ME.\r\n";
}

inline std::string EndAt(uint32_t start) {
  return End(&start);
}

// A whole module: header, then the bytes at `low` in LD records of 32.
inline std::string Module(uint32_t low, const std::vector<uint8_t>& bytes,
                          const uint32_t* start = nullptr) {
  std::string text = Header(low, static_cast<uint32_t>(bytes.size()));
  for (std::size_t i = 0; i < bytes.size(); i += 32) {
    std::vector<uint8_t> piece(
        bytes.begin() + static_cast<std::ptrdiff_t>(i),
        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), i + 32)));
    text += i == 0 ? At(low, piece) : Continue(piece);
  }
  return text + End(start);
}

inline std::vector<uint8_t> Counting(std::size_t n, uint8_t first = 0) {
  std::vector<uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

}  // namespace muf

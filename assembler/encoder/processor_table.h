// Layout of a processor table, its loader from the hexadecimal text of a
// .PRO file, and the structural checks that keep the encoder inside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Header fields (byte offsets; numbers are big-endian).
inline constexpr int kHdrSize = 0;           // 2: total size in bytes
inline constexpr int kHdrFlags = 2;          // bit 0 MSB first, bit 1 base2, bit 2 word align
inline constexpr int kHdrPcOffset = 3;       // added to the location counter for PC-relative
inline constexpr int kHdrFormat = 4;         // must be 1
inline constexpr int kHdrRevision = 5;       //
inline constexpr int kHdrAddressBytes = 6;   // address bytes shown in the listing
inline constexpr int kHdrActionBytes = 7;    // size of a step's action area
inline constexpr int kHdrGroups = 8;         // 8: code buffer offset of each output group
inline constexpr int kHdrAddressUnits = 16;  // address size in address units
inline constexpr int kHdrVariants = 17;      // offset of the variant list
inline constexpr int kHdrBitsPerUnit = 18;   // 0 means 8
inline constexpr int kHdrBalance = 19;       // not read; the compiler balances the sum here
inline constexpr int kHdrValues = 20;        // 2: offset of the value list, 0 = none
inline constexpr int kHdrName = 32;          // 31: processor name, blank padded
inline constexpr int kHdrNameLength = 31;
inline constexpr int kHdrShortest = 64;  // shortest mnemonic length
inline constexpr int kHdrLongest = 65;   // longest mnemonic length
inline constexpr int kHdrIndex = 66;     // 2 per length: offset of the mnemonic list

inline constexpr uint8_t kFlagMsbFirst = 0x01;
inline constexpr uint8_t kFlagSecondBase = 0x02;
inline constexpr uint8_t kFlagWordAlign = 0x04;

inline constexpr int kValueRecordSize = 18;
inline constexpr int kCodeBufferSize = 34;  // B[1] .. B[34]
inline constexpr int kMaxTableSize = 65535;

// Error numbers of loading.
inline constexpr int kErrBadTable = 101;
inline constexpr int kErrBadFormat = 108;

inline unsigned TableWord(const std::vector<uint8_t>& t, size_t off) {
  return off + 1 < t.size() ? static_cast<unsigned>(t[off] << 8 | t[off + 1]) : 0u;
}
inline uint8_t TableByte(const std::vector<uint8_t>& t, size_t off) {
  return off < t.size() ? t[off] : 0;
}
inline int32_t TableLong(const std::vector<uint8_t>& t, size_t off) {
  return static_cast<int32_t>(TableWord(t, off) << 16 | TableWord(t, off + 2));
}

// Reads the text of a .PRO file into `table` and checks it: digit pairs, the
// size (neither more nor fewer bytes than it says), the sum, the format number, the bits per
// address unit and the layout of the header and its lists. Returns 0, or the error number (101 or
// 108). Lines end with CR LF or LF; a line counts only up to 127 characters.
int LoadProcessorTable(std::string_view text, std::vector<uint8_t>& table);

// The layout checks alone, for a table that is already in memory: header,
// group offsets, mnemonic lists, variant list and value list lie inside the
// table. Returns 0 or 101.
int CheckProcessorTable(const std::vector<uint8_t>& table);

// The text of a .PRO file for `table`: lines of 24 digit pairs, CR LF.
std::string FormatProcessorText(const std::vector<uint8_t>& table);

// Sets the balance byte so that the sum over all bytes of (byte + 1) is 0
// modulo 256, and the size field to the table's size.
void BalanceProcessorTable(std::vector<uint8_t>& table);

// Reads one mnemonic-index entry; false when the list ends or leaves the table.
struct MnemonicEntry {
  size_t at;         // offset of the entry
  std::string name;  // L characters
  uint8_t base1, base2;
  unsigned program;  // program start
  size_t next;       // offset of the following entry
};
bool ReadMnemonicEntry(const std::vector<uint8_t>& table, size_t at, int length,
                       MnemonicEntry& entry);

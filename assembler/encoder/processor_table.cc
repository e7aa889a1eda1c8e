/*
 * Converts a processor table between hexadecimal text and bytes and checks its structure. Loading
 * decodes the digit pairs, tests the sum and the header values, then hands the bytes to the layout
 * check, which follows the offsets stored in the table and uses the entry reader to step through
 * the mnemonic lists. In the other direction, balancing must come before formatting, since it sets
 * the size and sum that loading tests.
 */
#include "assembler/encoder/processor_table.h"

namespace {

// Lowercase digits give -1 too, so a file that uses them is rejected.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Walks a length-prefixed string list entry; false when it leaves the table.
bool Inside(const std::vector<uint8_t>& t, size_t off, size_t n) {
  // Comparing n with the room left avoids off + n, which could wrap around for a large n.
  return off <= t.size() && n <= t.size() - off;
}

}  // namespace

int LoadProcessorTable(std::string_view text, std::vector<uint8_t>& table) {
  table.clear();
  size_t size = 0;
  size_t count = 0;
  unsigned sum = 0;
  bool first = true;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > 127) line = line.substr(0, 127);
    if (first) {
      first = false;
      if (line.size() < 4) return kErrBadTable;
      int d[4];
      for (int i = 0; i < 4; ++i) {
        d[i] = HexDigit(line[i]);
        if (d[i] < 0) return kErrBadTable;
      }
      // These four digits are also data: the loop below decodes them again as bytes 0 and 1.
      // "0123" gives size 291 and the bytes 01 and 23.
      size = static_cast<size_t>(d[0] << 12 | d[1] << 8 | d[2] << 4 | d[3]);
      table.assign(size, 0);
    }
    for (size_t i = 0; i + 1 < line.size(); i += 2) {
      int hi = HexDigit(line[i]);
      int lo = HexDigit(line[i + 1]);
      if (hi < 0 || lo < 0) return kErrBadTable;
      if (count >= size) return kErrBadTable;
      uint8_t b = static_cast<uint8_t>(hi << 4 | lo);
      table[count++] = b;
      // The extra 1 per byte makes the number of bytes count, so even an added zero byte changes
      // the sum.
      sum = (sum + b + 1u) & 0xFFu;
    }
  }
  if (first) return kErrBadTable;  // an empty file has no first line
  // A file that gives fewer bytes than its size announces was cut short;
  // its missing bytes are not taken as zeros.
  if (count != size) return kErrBadTable;
  // Tested before the sum, so a table of another format yields 108 even when its sum is off too.
  if (TableByte(table, kHdrFormat) != 1) return kErrBadFormat;
  if (sum != 0 || TableWord(table, kHdrSize) != size) return kErrBadTable;
  if (TableByte(table, kHdrBitsPerUnit) % 8 != 0) return kErrBadTable;
  return CheckProcessorTable(table);
}

bool ReadMnemonicEntry(const std::vector<uint8_t>& t, size_t at, int length, MnemonicEntry& e) {
  if (at >= t.size() || t[at] == 0) return false;
  bool second = (t[kHdrFlags] & kFlagSecondBase) != 0;
  // With length 3 and a second base an entry takes 7 bytes: at 100, the name is 100 to 102, the
  // bases 103 and 104, the program 105 and 106, and next is 107.
  size_t n = static_cast<size_t>(length) + (second ? 4 : 3);
  if (!Inside(t, at, n)) return false;
  e.at = at;
  e.name.assign(reinterpret_cast<const char*>(&t[at]), static_cast<size_t>(length));
  size_t p = at + static_cast<size_t>(length);
  e.base1 = t[p++];
  e.base2 = second ? t[p++] : 0;
  e.program = TableWord(t, p);
  e.next = p + 2;
  return true;
}

int CheckProcessorTable(const std::vector<uint8_t>& t) {
  // This minimum size is what allows the header bytes below, and the flags in ReadMnemonicEntry,
  // to be indexed directly.
  if (t.size() < kHdrIndex + 2 || t.size() > kMaxTableSize) return kErrBadTable;
  for (int j = 0; j < 8; ++j) {
    uint8_t g = t[kHdrGroups + j];
    if (g < 1 || g > kCodeBufferSize) return kErrBadTable;
  }
  int shortest = t[kHdrShortest];
  int longest = t[kHdrLongest];
  if (shortest < 1 || shortest > longest) return kErrBadTable;
  if (!Inside(t, kHdrIndex, 2 * static_cast<size_t>(longest - shortest + 1))) return kErrBadTable;
  for (int len = shortest; len <= longest; ++len) {
    size_t at = TableWord(t, kHdrIndex + 2 * static_cast<size_t>(len - shortest));
    MnemonicEntry e;
    // Each entry moves at forward by at least length + 3, so the walk cannot loop.
    while (ReadMnemonicEntry(t, at, len, e)) {
      if (e.program >= t.size()) return kErrBadTable;
      at = e.next;
    }
    if (at >= t.size()) return kErrBadTable;  // the list must end with its 0 inside
  }
  // Variant list: default byte, then length, name, mask, value; length 0 ends.
  size_t v = t[kHdrVariants];
  if (v >= t.size()) return kErrBadTable;
  ++v;
  for (;;) {
    if (v >= t.size()) return kErrBadTable;
    size_t n = t[v];
    if (n == 0) break;
    if (!Inside(t, v, n + 3)) return kErrBadTable;
    v += n + 3;
  }
  // Value list: 18-byte records until a name offset 0 or a name of length 0.
  size_t r = TableWord(t, kHdrValues);
  if (r != 0) {
    for (;;) {
      // Only two bytes are required at first, because a closing zero offset may be the last thing
      // in the table.
      if (!Inside(t, r, 2)) return kErrBadTable;
      size_t name = TableWord(t, r);
      if (name == 0) break;
      if (!Inside(t, r, kValueRecordSize) || name >= t.size()) return kErrBadTable;
      if (t[name] == 0) break;
      if (!Inside(t, name, static_cast<size_t>(t[name]) + 1)) return kErrBadTable;
      r += kValueRecordSize;
    }
  }
  return 0;
}

std::string FormatProcessorText(const std::vector<uint8_t>& t) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Two digits per byte, two line-end characters per 24 bytes, and room for a partial last line.
  out.reserve(t.size() * 2 + t.size() / 12 + 4);
  for (size_t i = 0; i < t.size(); ++i) {
    out += kHex[t[i] >> 4];
    out += kHex[t[i] & 15];
    if (i % 24 == 23 || i + 1 == t.size()) out += "\r\n";
  }
  return out;
}

void BalanceProcessorTable(std::vector<uint8_t>& t) {
  if (t.size() <= kHdrBalance) return;
  t[0] = static_cast<uint8_t>(t.size() >> 8);
  t[1] = static_cast<uint8_t>(t.size());
  // Cleared so that the old balance does not enter the new sum.
  t[kHdrBalance] = 0;
  unsigned sum = 0;
  for (uint8_t b : t) sum += b + 1u;
  // A sum ending in hex 34 gives CC, and 34 + CC is 0 modulo 256.
  t[kHdrBalance] = static_cast<uint8_t>(0u - sum);
}

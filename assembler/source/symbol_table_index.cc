// The exact-name index of the symbol table and the records it numbers.
//
// A lookup hashes the name once, reads the slots of its run (one or two
// cache lines) and compares a name only where the tag agrees, which is
// nearly always the name sought; the record it then reads is the one the
// caller goes on to use. Growing and removing work on the tags alone.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "assembler/source/symbol_table.h"

namespace {

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
constexpr size_t kNoSlot = SIZE_MAX;

uint32_t TagOf(uint64_t slot) {
  return static_cast<uint32_t>(slot >> 32);
}
size_t NumberOf(uint64_t slot) {
  return static_cast<size_t>(slot & 0xFFFFFFFF) - 1;
}
uint64_t SlotOf(uint32_t tag, size_t number) {
  return uint64_t{tag} << 32 | (number + 1);
}

// The top bits of the tag, as many as the size has.
size_t HomeOf(uint32_t tag, size_t slotCount) {
  return static_cast<size_t>(tag >> (32 - std::countr_zero(slotCount)));
}

uint64_t Load64(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}
uint32_t Load32(const char* p) {
  uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

uint64_t Byte(const char* p, size_t k) {
  return static_cast<unsigned char>(p[k]);
}

// The n (below 8) bytes at p as a little-endian number. On a little-endian
// machine in at most three loads: overlapping pieces put the same bytes in
// the same places.
uint64_t TailBytes(const char* p, size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    if (n >= 4) return Load32(p) | uint64_t{Load32(p + n - 4)} << (8 * (n - 4));
    if (n == 0) return 0;
    return Byte(p, 0) | Byte(p, n / 2) << (8 * (n / 2)) | Byte(p, n - 1) << (8 * (n - 1));
  }
  uint64_t tail = 0;
  for (size_t k = 0; k < n; ++k) tail |= Byte(p, k) << (8 * k);
  return tail;
}

// Names are a few characters long: they are compared inline a word at a
// time, the last piece overlapping the one before.
bool SameName(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n < 4) {
    return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
  }
  if (n < 8) return Load32(x) == Load32(y) && Load32(x + n - 4) == Load32(y + n - 4);
  for (size_t k = 0; k + 8 < n; k += 8) {
    if (Load64(x + k) != Load64(y + k)) return false;
  }
  return Load64(x + n - 8) == Load64(y + n - 8);
}

// The slot holding the name, or kNoSlot.
inline size_t FindSlot(const SymbolTable& table, std::string_view name, uint32_t tag) {
  const std::vector<uint64_t>& slots = table.index.slots;
  if (slots.empty()) return kNoSlot;
  const size_t mask = slots.size() - 1;
  for (size_t i = HomeOf(tag, slots.size());; i = (i + 1) & mask) {
    const uint64_t slot = slots[i];
    if (slot == 0) return kNoSlot;
    if (TagOf(slot) == tag && SameName(table.records[NumberOf(slot)].name, name)) return i;
  }
}

void PlaceSlot(std::vector<uint64_t>& slots, uint64_t slot) {
  const size_t mask = slots.size() - 1;
  size_t i = HomeOf(TagOf(slot), slots.size());
  while (slots[i] != 0) i = (i + 1) & mask;
  slots[i] = slot;
}

void GrowIndex(SymbolIndex& index) {
  std::vector<uint64_t> old(std::max(kFirstIndexSize, index.slots.size() * 2), 0);
  old.swap(index.slots);
  for (uint64_t slot : old) {
    if (slot != 0) PlaceSlot(index.slots, slot);
  }
}

Symbol& AppendRecord(SymbolRecords& records) {
  if (records.count == records.blocks.size() * SymbolRecords::kBlockSize) {
    records.blocks.push_back(std::make_unique<Symbol[]>(SymbolRecords::kBlockSize));
  }
  return records[records.count++];
}

}  // namespace

// The name eight bytes at a time, each word mixed in by a multiplication;
// the last steps fold the high bits down and up again so that names
// differing in any one character differ in the tag's top bits.
uint32_t NameTag(std::string_view name) {
  const char* p = name.data();
  size_t n = name.size();
  uint64_t h = n;
  for (; n >= 8; p += 8, n -= 8) {
    h = (h ^ Load64(p)) * kMix;
    h ^= h >> 32;
  }
  h = (h ^ TailBytes(p, n)) * kMix;
  h ^= h >> 32;
  h *= kMix;
  return static_cast<uint32_t>(h >> 32);
}

Symbol* FindSymbol(const SymbolTable& table, std::string_view name, uint32_t tag) {
  const size_t i = FindSlot(table, name, tag);
  return i == kNoSlot ? nullptr : &table.records[NumberOf(table.index.slots[i])];
}

Symbol& NewSymbolRecord(SymbolTable& table, std::string_view name, uint32_t tag) {
  SymbolIndex& index = table.index;
  if ((index.used + 1) * 8 > index.slots.size() * 7) GrowIndex(index);
  const size_t number = table.records.size();
  Symbol& s = AppendRecord(table.records);
  s.name = name;
  PlaceSlot(index.slots, SlotOf(tag, number));
  ++index.used;
  return s;
}

void RemoveFromIndex(SymbolTable& table, const Symbol& symbol) {
  std::vector<uint64_t>& slots = table.index.slots;
  size_t hole = FindSlot(table, symbol.name, NameTag(symbol.name));
  if (hole == kNoSlot) return;
  const size_t mask = slots.size() - 1;
  // Backward shift: every slot of the run behind the hole whose home does
  // not lie between the hole and itself moves into the hole, so that no
  // probe sequence is broken and no tombstone is left.
  for (size_t j = (hole + 1) & mask; slots[j] != 0; j = (j + 1) & mask) {
    const size_t home = HomeOf(TagOf(slots[j]), slots.size());
    const bool homeInRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (homeInRange) continue;
    slots[hole] = slots[j];
    hole = j;
  }
  slots[hole] = 0;
  --table.index.used;
}

void ClearIndex(SymbolIndex& index) {
  index.slots.clear();
  index.used = 0;
}

size_t IndexHome(std::string_view name, size_t slotCount) {
  return HomeOf(NameTag(name), slotCount);
}

// The symbol records and the table that holds them: 48 sorted buckets with
// middle pointers, and an index beside them so that a lookup never walks a
// long bucket.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct MacroDescriptor;
struct XrefLine;

using Value = int32_t;

// Symbol flags:  bits 0-1 kind | 0x04 defined | 0x08 multiple | 0x10 forward
//                0x20 used | 0x40 from .REF | 0x80 set (redefinable / macro not yet redefined)
enum SymbolKind : uint8_t { KindValue = 0, KindAddress = 1, KindMacro = 2, KindSyscall = 3 };
constexpr uint8_t SYM_KIND_MASK = 0x03;
constexpr uint8_t SYM_DEFINED = 0x04;
constexpr uint8_t SYM_MULTIPLE = 0x08;
constexpr uint8_t SYM_FORWARD = 0x10;
constexpr uint8_t SYM_USED = 0x20;
constexpr uint8_t SYM_FROM_REF = 0x40;
constexpr uint8_t SYM_SET = 0x80;

// One record fills one cache line: a lookup that finds the name reads the
// flags and the value from the line it compared the name in.
struct alignas(64) Symbol {
  Symbol* next = nullptr;           // next symbol of the bucket, ascending name order
  XrefLine* xrefLines = nullptr;    // line numbers of the cross reference
  MacroDescriptor* body = nullptr;  // macro body, or PredefinedMarker
  Value value = 0;
  uint8_t flags = 0;
  std::string name;
};

// The records, numbered in the order they were made, in blocks that never
// move. The block table is small enough to stay in the cache, so a record
// number becomes an address without another miss.
struct SymbolRecords {
  static constexpr size_t kBlockBits = 10;
  static constexpr size_t kBlockSize = size_t{1} << kBlockBits;
  std::vector<std::unique_ptr<Symbol[]>> blocks;
  size_t count = 0;

  Symbol& operator[](size_t n) const { return blocks[n >> kBlockBits][n & (kBlockSize - 1)]; }
  size_t size() const { return count; }
};

// The exact-name index: open addressing with linear probing over record
// numbers. A slot holds 32 bits of the name's hash (its tag) above the
// record number + 1, and is 0 when empty: a probe rarely reads a name that
// is not the one sought, and eight bytes a slot keep the array small. A
// slot's home is the top bits of its tag, so the array grows, and a removal
// closes its gap, without reading a name. A power of two in size, at most
// 7/8 in use.
struct SymbolIndex {
  std::vector<uint64_t> slots;
  size_t used = 0;
};
constexpr size_t kFirstIndexSize = 256;

// The order of std::string (bytes compared as unsigned characters, a prefix
// first), compared inline: names are a few characters long.
struct NameOrder {
  bool operator()(std::string_view a, std::string_view b) const {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t k = 0; k < n; ++k) {
      const auto x = static_cast<unsigned char>(a[k]), y = static_cast<unsigned char>(b[k]);
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }
};

// A bucket's list is brought into order when it is read (SortedBucket,
// ForEachSymbol), not at every insertion: pass 1 only appends records, and
// the names entered since the last reading are sorted once and merged in.
// The counts are 32 bits wide so that a bucket of more than 65,535 names
// keeps its middle where it belongs.
struct SymbolBucket {
  Symbol* head = nullptr;
  Symbol* middle = nullptr;
  uint32_t middlePos = 0;
  uint32_t count = 0;
  // Set when a symbol was unlinked: count and middlePos no longer give
  // positions in the list, so a later insertion walks as the list rules say.
  bool unlinked = false;
};

constexpr int kBucketCount = 48;  // first characters "0" (0x30) to "_" (0x5F)

struct SymbolTable {
  SymbolBucket buckets[kBucketCount];
  SymbolRecords records;     // never freed; addresses stay valid for the run
  size_t recordsSorted = 0;  // records before this one are linked into their buckets
  SymbolIndex index;         // exact-name index beside the buckets
  Symbol* CurrentSymbol = nullptr;
  bool SymbolMissing = false;
  uint32_t SymbolCount = 0;
  bool LoadingRefFile = false;
  std::shared_ptr<MacroDescriptor> markerRecord;  // owns the record PredefinedMarker points to
};

inline uint8_t KindOf(const Symbol& s) {
  return s.flags & SYM_KIND_MASK;
}

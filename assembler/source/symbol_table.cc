// The symbol table: one sorted singly linked list per first character of a
// name, each with a pointer to its middle element.
//
// The lists, their order and the middle pointers are what the cross
// reference, the symbol file and the housekeeping between the passes walk.
// Finding a name never walks them: the exact-name index answers lookups.
// Nothing reads the lists during pass 1, so a new name is only appended to
// the records; the names entered since the lists were last read are sorted
// once and merged in when they are read next, so that a bucket with tens of
// thousands of names costs no walk per insertion.
#include "assembler/source/symbol_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assembler/driver/assembler.h"
#include "common/text.h"

namespace {

constexpr int kLocalBlockModulus = 10000;

SymbolBucket& BucketOf(SymbolTable& table, std::string_view name) {
  // Names always start with "?", "A".."Z", "_" or (local labels) a digit; a
  // stray first character from elsewhere is kept in the last bucket rather
  // than indexing outside the table.
  unsigned char first = name.empty() ? '_' : static_cast<unsigned char>(name[0]);
  if (first < 0x30 || first > 0x5F) first = '_';
  return table.buckets[first - 0x30];
}

Symbol* NewSymbol(SymbolTable& table, const std::string& name) {
  Symbol& s = table.records.emplace_back();
  s.name = name;
  table.index.emplace(&s);
  ++table.SymbolCount;
  return &s;
}

// The symbol at a 1-based position, by walking from the head (stops at the
// last symbol when the list is shorter).
Symbol* WalkToPosition(const SymbolBucket& bucket, uint32_t position) {
  Symbol* s = bucket.head;
  for (uint32_t i = 1; i < position && s && s->next; ++i) s = s->next;
  return s;
}

// Inserts a new name into a list from which symbols were unlinked, step by
// step as the list rules say: the search starts at the middle unless the
// name is smaller, and the middle moves with the stale counts.
void InsertByWalk(SymbolBucket& b, Symbol* s) {
  bool startedAtMiddle = false;
  if (!b.head) {
    b.head = b.middle = s;
  } else {
    startedAtMiddle = b.middle && !NameOrder{}(s->name, b.middle->name);
    Symbol* previous = nullptr;
    Symbol* current = startedAtMiddle ? b.middle : b.head;
    while (NameOrder{}(current->name, s->name) && current->next) {
      previous = current;
      current = current->next;
    }
    if (NameOrder{}(s->name, current->name)) {
      s->next = current;
      (previous ? previous->next : b.head) = s;
    } else {
      current->next = s;
    }
  }
  ++b.count;
  const uint32_t half = b.count / 2 + 1;
  if (!startedAtMiddle) ++b.middlePos;  // the new symbol lies in front of the middle
  if (half > b.middlePos) {
    b.middle = b.middle ? b.middle->next : nullptr;
    ++b.middlePos;
  } else if (half < b.middlePos) {
    b.middle = WalkToPosition(b, half);
    b.middlePos = half;
  }
  if (!b.middle) b.middle = WalkToPosition(b, b.middlePos);
}

// The name's first eight bytes as one big-endian number, zero-padded: the
// order of these numbers is the order of the names as far as they tell.
uint64_t NamePrefix(std::string_view name) {
  uint64_t prefix = 0;
  for (size_t k = 0; k < 8; ++k) {
    prefix = prefix << 8 | (k < name.size() ? static_cast<unsigned char>(name[k]) : 0u);
  }
  return prefix;
}

// A name to sort: its first eight bytes as a number beside the symbol, so
// that most comparisons read no name.
struct SortedName {
  uint64_t prefix;
  Symbol* symbol;
};
bool operator<(const SortedName& a, const SortedName& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix;
  return NameOrder{}(a.symbol->name, b.symbol->name);
}

// Merges sorted new names into a bucket's list. With nothing unlinked the
// middle is always the symbol at position count div 2 + 1, whatever the
// order in which the names came, so it is set once after the merge.
void MergeIntoBucket(SymbolBucket& b, const std::vector<SortedName>& fresh) {
  Symbol** link = &b.head;
  for (const SortedName& n : fresh) {
    while (*link && NameOrder{}((*link)->name, n.symbol->name)) link = &(*link)->next;
    n.symbol->next = *link;
    *link = n.symbol;
    link = &n.symbol->next;
  }
  b.count += static_cast<uint32_t>(fresh.size());
  b.middlePos = b.count / 2 + 1;
  b.middle = WalkToPosition(b, b.middlePos);
}

Value ApcValue(const Assembler& as) {
  return as.ApcSymbol ? as.ApcSymbol->value : 0;
}

// Names are a few characters long: a plain loop beats a call to memcmp.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

// FNV-1a over the name's bytes.
uint64_t NameHash(std::string_view name) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

// The home slot of a hash: its top bits after a multiplicative mix, so that
// names differing only in their last digit spread over the table.
size_t HomeSlot(uint64_t hash, size_t mask) {
  return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

constexpr size_t kNoSlot = SIZE_MAX;

uint64_t SlotOf(uint64_t hash, size_t number) {
  return (hash >> 32) << 32 | (number + 1);
}
size_t EntryOf(uint64_t slot) {
  return static_cast<size_t>(slot & 0xFFFFFFFF) - 1;
}

// The slot holding the name, or kNoSlot.
size_t FindSlot(const SymbolIndex& index, std::string_view name, uint64_t hash) {
  if (index.slots.empty()) return kNoSlot;
  const size_t mask = index.slots.size() - 1;
  for (size_t i = HomeSlot(hash, mask);; i = (i + 1) & mask) {
    const uint64_t slot = index.slots[i];
    if (slot == 0) return kNoSlot;
    if (slot >> 32 == hash >> 32 && SameName(index.entries[EntryOf(slot)].second->name, name)) {
      return i;
    }
  }
}

void PlaceSlot(SymbolIndex& index, uint64_t hash, size_t number) {
  const size_t mask = index.slots.size() - 1;
  size_t i = HomeSlot(hash, mask);
  while (index.slots[i] != 0) i = (i + 1) & mask;
  index.slots[i] = SlotOf(hash, number);
}

}  // namespace

const SymbolIndex::Entry* SymbolIndex::find(std::string_view name) const {
  const size_t i = FindSlot(*this, name, NameHash(name));
  return i == kNoSlot ? end() : &entries[EntryOf(slots[i])];
}

void SymbolIndex::emplace(Symbol* symbol) {
  const uint64_t hash = NameHash(symbol->name);
  if (FindSlot(*this, symbol->name, hash) != kNoSlot) return;
  if ((entries.size() + 1) * 4 > slots.size() * 3) {
    slots.assign(std::max<size_t>(256, slots.size() * 2), 0);
    for (size_t n = 0; n < entries.size(); ++n) {
      PlaceSlot(*this, NameHash(entries[n].second->name), n);
    }
  }
  entries.push_back(Entry{symbol});
  PlaceSlot(*this, hash, entries.size() - 1);
}

void SymbolIndex::erase(std::string_view name) {
  size_t hole = FindSlot(*this, name, NameHash(name));
  if (hole == kNoSlot) return;
  const size_t number = EntryOf(slots[hole]);
  const size_t mask = slots.size() - 1;
  // Backward shift: every slot of the run behind the hole whose home does
  // not lie between the hole and itself moves into the hole, so that no
  // probe sequence is broken and no tombstone is left.
  for (size_t j = (hole + 1) & mask; slots[j] != 0; j = (j + 1) & mask) {
    const size_t home = HomeSlot(NameHash(entries[EntryOf(slots[j])].second->name), mask);
    const bool homeInRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (homeInRange) continue;
    slots[hole] = slots[j];
    hole = j;
  }
  slots[hole] = 0;
  // The last entry takes the erased one's place; its slot follows it.
  const size_t last = entries.size() - 1;
  if (number != last) {
    const uint64_t hash = NameHash(entries[last].second->name);
    size_t i = HomeSlot(hash, mask);
    while (EntryOf(slots[i]) != last) i = (i + 1) & mask;
    slots[i] = SlotOf(hash, number);
    entries[number] = entries[last];
  }
  entries.pop_back();
}

void SymbolIndex::clear() {
  entries.clear();
  slots.clear();
}

void SortSymbols(SymbolTable& table) {
  if (table.recordsSorted == table.records.size()) return;
  const auto from = table.records.begin() + static_cast<std::ptrdiff_t>(table.recordsSorted);
  size_t counts[kBucketCount] = {};
  for (auto r = from; r != table.records.end(); ++r)
    ++counts[&BucketOf(table, r->name) - table.buckets];
  std::vector<SortedName> fresh[kBucketCount];
  for (int k = 0; k < kBucketCount; ++k) fresh[k].reserve(counts[k]);
  for (auto r = from; r != table.records.end(); ++r) {
    SymbolBucket& b = BucketOf(table, r->name);
    if (b.unlinked) {
      InsertByWalk(b, &*r);  // in the order the names came
    } else {
      fresh[&b - table.buckets].push_back(SortedName{NamePrefix(r->name), &*r});
    }
  }
  for (int k = 0; k < kBucketCount; ++k) {
    if (fresh[k].empty()) continue;
    std::sort(fresh[k].begin(), fresh[k].end());
    MergeIntoBucket(table.buckets[k], fresh[k]);
  }
  table.recordsSorted = table.records.size();
}

const SymbolBucket& SortedBucket(SymbolTable& table, char first) {
  SortSymbols(table);
  return BucketOf(table, std::string_view(&first, 1));
}

void ClearSymbolTable(SymbolTable& table) {
  // Records stay allocated: references to them remain valid for the run.
  for (SymbolBucket& b : table.buckets) b = SymbolBucket{};
  table.recordsSorted = table.records.size();
  table.index.clear();
  table.CurrentSymbol = nullptr;
  table.SymbolMissing = false;
  table.SymbolCount = 0;
}

void LookupSymbol(Assembler& as) {
  SymbolTable& t = as.symbols;
  t.SymbolMissing = true;
  t.CurrentSymbol = nullptr;
  auto found = t.index.find(as.NameBuffer);
  if (found == t.index.end()) return;
  t.CurrentSymbol = found->second;
  t.SymbolMissing = false;
  found->second->flags |= SYM_USED;
}

void EnterSymbol(Assembler& as) {
  SymbolTable& t = as.symbols;
  auto found = t.index.find(as.NameBuffer);
  if (as.SecondPass) {
    if (found == t.index.end()) {
      t.SymbolMissing = true;
      t.CurrentSymbol = nullptr;
      ReportError(as, 110);  // pass 1 never met this name
      return;
    }
    t.CurrentSymbol = found->second;
    t.SymbolMissing = false;
    found->second->flags |= SYM_USED;
    if (as.opt.XrefOn) WriteXrefRecord(as);
    return;
  }
  if (found != t.index.end()) {
    t.CurrentSymbol = found->second;
    t.SymbolMissing = false;
    found->second->flags |= SYM_USED;
  } else {
    t.CurrentSymbol = NewSymbol(t, as.NameBuffer);
    t.SymbolMissing = true;
  }
  if (t.LoadingRefFile) t.CurrentSymbol->flags |= SYM_FROM_REF;
}

void DefineSymbol(Assembler& as, int kind) {
  SymbolTable& t = as.symbols;
  Symbol* s = t.CurrentSymbol;
  if (!s) return;
  Value value;
  bool valid;
  if (kind == KindAddress) {
    value = ApcValue(as);
    valid = true;
    as.LabelOnLine = true;
  } else {
    value = as.ExprValue;
    valid = as.ExprError == 0;
  }
  const auto defined = static_cast<uint8_t>(kind + SYM_DEFINED);
  const bool firstDefinition =
      t.SymbolMissing ||
      (!as.SecondPass && (s->flags & (SYM_FORWARD | SYM_DEFINED)) == SYM_FORWARD);
  if (firstDefinition) {
    // An expression with symbols not yet known leaves the value 0.
    if (valid) s->value = value;
    s->flags |= defined;
  } else {
    const bool redefinable = (s->flags & 0x87) == (SYM_SET | SYM_DEFINED);
    if (kind == SYM_SET && redefinable) s->value = value;
    if (as.SecondPass) {
      // Pass 2 only notes that the definition has been passed; a label keeps
      // its pass-1 value.
      if (s->flags & SYM_DEFINED) s->flags &= static_cast<uint8_t>(~SYM_FORWARD);
    } else if (!(s->value == value && (s->flags & 0x87) == defined)) {
      s->flags |= SYM_MULTIPLE;
    }
  }
  if (s->flags & SYM_MULTIPLE) ReportError(as, 30);
}

void MakeLocalName(Assembler& as) {
  std::string name = std::to_string(as.LocalBlock % kLocalBlockModulus) + as.NameBuffer;
  CutText(name, kNameMax);
  as.NameBuffer = name;
}

void RemoveUnusedRefSymbols(Assembler& as) {
  if (as.RefCount == 0) return;
  SymbolTable& t = as.symbols;
  const uint32_t before = t.SymbolCount;
  SortSymbols(t);
  static constexpr char kOrder[] = "?ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
  for (const char* c = kOrder; *c; ++c) {
    SymbolBucket& b = t.buckets[*c - 0x30];
    Symbol* previous = nullptr;
    for (Symbol* s = b.head; s;) {
      Symbol* next = s->next;
      if ((s->flags & (SYM_USED | SYM_FROM_REF)) != SYM_FROM_REF) {
        previous = s;
        s = next;
        continue;
      }
      // count and middlePos stay: pass 2 inserts nothing.
      if (b.middle == s) b.middle = next;
      if (b.head == s) {
        b.head = next;
      } else {
        previous->next = next;
      }
      b.unlinked = true;
      t.index.erase(s->name);
      s->next = nullptr;
      if (KindOf(*s) == KindSyscall && as.macro.MacroDefinitionCount > 0) {
        --as.macro.MacroDefinitionCount;
      }
      --t.SymbolCount;
      s = next;
    }
  }
  if (t.SymbolCount != before) {
    ConsoleLineEnd(as);
    WriteConsoleText(as, std::to_string(before - t.SymbolCount) + " unused symbols removed\n");
    as.ConsoleAtLineStart = true;
  }
}

void MarkMacrosUndefined(Assembler& as) {
  ForEachSymbol(as.symbols, [](Symbol& s) {
    const uint8_t kind = KindOf(s);
    if ((kind == KindMacro || kind == KindSyscall) && !(s.flags & SYM_FROM_REF)) {
      s.flags |= SYM_SET;
    }
  });
}

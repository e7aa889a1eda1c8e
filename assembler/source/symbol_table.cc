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

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"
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

Symbol* NewSymbol(SymbolTable& table, std::string_view name, uint32_t tag) {
  Symbol& s = NewSymbolRecord(table, name, tag);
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

}  // namespace

void SortSymbols(SymbolTable& table) {
  const size_t from = table.recordsSorted, to = table.records.size();
  if (from == to) return;
  size_t counts[kBucketCount] = {};
  for (size_t n = from; n < to; ++n)
    ++counts[&BucketOf(table, table.records[n].name) - table.buckets];
  std::vector<SortedName> fresh[kBucketCount];
  for (int k = 0; k < kBucketCount; ++k) fresh[k].reserve(counts[k]);
  for (size_t n = from; n < to; ++n) {
    Symbol& s = table.records[n];
    SymbolBucket& b = BucketOf(table, s.name);
    if (b.unlinked) {
      InsertByWalk(b, &s);  // in the order the names came
    } else {
      fresh[&b - table.buckets].push_back(SortedName{NamePrefix(s.name), &s});
    }
  }
  for (int k = 0; k < kBucketCount; ++k) {
    if (fresh[k].empty()) continue;
    std::sort(fresh[k].begin(), fresh[k].end());
    MergeIntoBucket(table.buckets[k], fresh[k]);
  }
  table.recordsSorted = to;
}

const SymbolBucket& SortedBucket(SymbolTable& table, char first) {
  SortSymbols(table);
  return BucketOf(table, std::string_view(&first, 1));
}

void ClearSymbolTable(SymbolTable& table) {
  // Records stay allocated: references to them remain valid for the run.
  for (SymbolBucket& b : table.buckets) b = SymbolBucket{};
  table.recordsSorted = table.records.size();
  ClearIndex(table.index);
  table.CurrentSymbol = nullptr;
  table.SymbolMissing = false;
  table.SymbolCount = 0;
}

void LookupSymbol(Assembler& as) {
  SymbolTable& t = as.symbols;
  t.SymbolMissing = true;
  t.CurrentSymbol = nullptr;
  Symbol* found = FindSymbol(t, as.NameBuffer);
  if (!found) return;
  t.CurrentSymbol = found;
  t.SymbolMissing = false;
  found->flags |= SYM_USED;
}

void EnterSymbol(Assembler& as) {
  SymbolTable& t = as.symbols;
  const uint32_t tag = NameTag(as.NameBuffer);
  Symbol* found = FindSymbol(t, as.NameBuffer, tag);
  if (as.SecondPass) {
    if (!found) {
      t.SymbolMissing = true;
      t.CurrentSymbol = nullptr;
      ReportError(as, 110);  // pass 1 never met this name
      return;
    }
    t.CurrentSymbol = found;
    t.SymbolMissing = false;
    found->flags |= SYM_USED;
    if (as.opt.XrefOn) WriteXrefRecord(as);
    return;
  }
  if (found) {
    t.CurrentSymbol = found;
    t.SymbolMissing = false;
    found->flags |= SYM_USED;
  } else {
    t.CurrentSymbol = NewSymbol(t, as.NameBuffer, tag);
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
  std::string name = std::to_string(as.LocalBlock % kLocalBlockModulus);
  name += as.NameBuffer.view();
  as.NameBuffer = name;  // cut to kNameMax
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
      RemoveFromIndex(t, *s);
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

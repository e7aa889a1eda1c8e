// The symbol table: 48 sorted buckets with middle pointers, and an index
// beside them so that a lookup never walks a long bucket.
#pragma once

#include <cstdint>
#include <string_view>

#include "assembler/state/symbols.h"

struct Assembler;

void ClearSymbolTable(SymbolTable& table);

// The index, in symbol_table_index.cc. NameTag is the hash the index keeps
// of a name; FindSymbol finds a name without marking it used.
uint32_t NameTag(std::string_view name);
Symbol* FindSymbol(const SymbolTable& table, std::string_view name, uint32_t tag);
inline Symbol* FindSymbol(const SymbolTable& table, std::string_view name) {
  return FindSymbol(table, name, NameTag(name));
}
// Makes a new record for a name that is not in the table, and indexes it.
Symbol& NewSymbolRecord(SymbolTable& table, std::string_view name, uint32_t tag);
void RemoveFromIndex(SymbolTable& table, const Symbol& symbol);
void ClearIndex(SymbolIndex& index);
// The slot where the probe for a name starts in an index of that size.
size_t IndexHome(std::string_view name, size_t slotCount);
// Finds NameBuffer; sets CurrentSymbol, SymbolMissing; a found symbol gets SYM_USED.
void LookupSymbol(Assembler& as);
// Pass 1: finds or inserts NameBuffer. Pass 2: finds it (fatal 110 when
// missing) and records a cross-reference use.
void EnterSymbol(Assembler& as);
// Kind: 1 label, 0 "=", 0x80 "==". Error 30.
void DefineSymbol(Assembler& as, int kind);
void MakeLocalName(Assembler& as);
void RemoveUnusedRefSymbols(Assembler& as);
// Pass 2 with /X: one cross-reference record for NameBuffer on this line.
void WriteXrefRecord(Assembler& as);
void MarkMacrosUndefined(Assembler& as);
// Links the names entered since the last call into their buckets, in order.
void SortSymbols(SymbolTable& table);
// The bucket of names starting with `first`, sorted.
const SymbolBucket& SortedBucket(SymbolTable& table, char first);
// Visits "?", "A".."Z", "_" buckets in order; local labels are never visited.
template <typename Visit>
void ForEachSymbol(SymbolTable& table, Visit visit) {
  static constexpr char kOrder[] = "?ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
  SortSymbols(table);
  for (const char* c = kOrder; *c; ++c) {
    for (Symbol* s = table.buckets[*c - 0x30].head; s;) {
      Symbol* next = s->next;  // the visitor may unlink s
      visit(*s);
      s = next;
    }
  }
}

// Prints a processor table in the description language. The structure is
// found by walking from the header: mnemonic lists, the programs they start,
// the name lists, strings and data their steps use, the variant and value
// lists. Whatever cannot be shown as such an item (bytes nothing refers to,
// items that overlap) is printed as raw bytes, so compiling the dump always
// gives the same table.
#include <map>
#include <set>

#include "assembler/encoder/encoding_ops.h"
#include "assembler/encoder/processor_table.h"
#include "processors/description.h"

namespace {

// Turns a table into text by collecting possible items first and deciding afterwards which can be
// printed by name. DumpTable takes program starts from the mnemonic lists, and WalkPrograms
// follows them and adds what each step refers to as a Candidate in the shared Dumper. Candidates
// with one clear reading become chosen items, get labels and are rendered by the text functions,
// which return "" for an item the language cannot express. Labels must be filled in before
// rendering, since Ref reads them, and rendering is repeated when an item drops out. The header
// comes out first, then the body in offset order with RawBytes filling the gaps.
enum class Kind { kMnemonics, kStep, kNames, kString, kData, kVariants, kValues };

// An item that may start at some offset. The start is the key in Dumper::candidates, and end is
// the offset just past the last byte, terminator included.
struct Candidate {
  Kind kind;
  size_t end;
  int length = 0;  // kMnemonics: the mnemonic length
};

// State shared by the walk and the text functions. The table is held by reference, so it must
// outlive the Dumper.
struct Dumper {
  const std::vector<uint8_t>& t;
  size_t stepSize;
  // A multimap because one offset can be claimed with different kinds or ends; DumpTable shows
  // such an offset as raw bytes.
  std::multimap<size_t, Candidate> candidates;
  std::map<size_t, std::string> labels;  // offsets of items shown symbolically
  std::set<size_t> emitted;
};

// Writes exactly the given number of digits, so higher bits of a larger value are dropped:
// Hex(0x12F, 4) gives $012F. Callers that need bare digits strip the "$" with substr(1).
std::string Hex(unsigned v, int digits = 2) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "$";
  for (int k = digits - 1; k >= 0; --k) s += kHex[(v >> (4 * k)) & 15];
  return s;
}

std::string Quote(const std::vector<uint8_t>& bytes) {
  std::string s = "\"";
  for (uint8_t b : bytes) {
    if (b == '"' || b == '\\') {
      s += '\\';
      s += static_cast<char>(b);
    } else if (b < 0x20 || b >= 0x7F) {
      // Two digits are written even for small values, so byte 0x0A becomes \x0A.
      s += "\\x" + Hex(b).substr(1);
    } else {
      s += static_cast<char>(b);
    }
  }
  return s + "\"";
}

// A character the compiler reads as part of a word: printable, and neither
// a separator (blank, comma), the start of a comment nor a quote.
bool WordCharacter(uint8_t c) {
  return c > 0x20 && c < 0x7F && c != ',' && c != ';' && c != '"';
}

// A name the compiler reads back as one word: a quote first would start a
// character constant such as 'A'.
bool IsWord(std::string_view w) {
  if (w.empty() || w[0] == '\'') return false;
  for (char c : w) {
    if (!WordCharacter(static_cast<uint8_t>(c))) return false;
  }
  return true;
}

// Tests whether n bytes from off lie in the table. The offset is checked first, so the subtraction
// cannot wrap: in a table of 100 bytes, offset 98 has room for 2 bytes but not for 3.
bool Inside(const Dumper& d, size_t off, size_t n) {
  return off <= d.t.size() && n <= d.t.size() - off;
}

// Records a candidate once per kind and end. An item that several steps refer to must stay a
// single entry, because DumpTable rejects offsets with more than one. When a repeat is ignored,
// the length of the first entry stays.
void Add(Dumper& d, size_t at, Kind kind, size_t end, int length = 0) {
  auto range = d.candidates.equal_range(at);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second.kind == kind && it->second.end == end) return;
  }
  d.candidates.insert({at, Candidate{kind, end, length}});
}

// End of a zero-terminated string, or 0 when it leaves the table.
size_t StringEnd(const Dumper& d, size_t at) {
  for (size_t k = at; k < d.t.size(); ++k) {
    if (d.t[k] == 0) return k + 1;
  }
  return 0;
}

// End of a name list, or 0 when it is malformed.
size_t NamesEnd(const Dumper& d, size_t at) {
  // An entry is a pattern of at least one byte, the mark 1 and a value byte; a 0 in place of a
  // pattern ends the list. With 'A', 1, 5, 0 at offset 10, k moves to 11, then 13, and the result
  // is 14.
  size_t k = at;
  for (;;) {
    if (k >= d.t.size()) return 0;
    if (d.t[k] == 0) return k + 1;
    bool any = false;
    while (k < d.t.size() && d.t[k] != 1) {
      if (d.t[k] == 0) return 0;
      ++k;
      any = true;
    }
    if (!any || k + 1 >= d.t.size()) return 0;
    // Skips the mark and the value byte without looking at the value, which may therefore be 0 or
    // 1 itself.
    k += 2;
  }
}

// Picks the tests whose argument byte is a table offset, so StepText prints it as a reference. One
// byte reaches offsets 0 to 255. WalkPrograms has a branch for each of these kinds, and the two
// must stay in step.
bool IsOffsetTest(int kind) {
  return kind == kTestRegisterSet || kind == kTestValueEquals || kind == kTestStringAhead ||
         kind == kTestCharRange || kind == kTestExprRange || kind == kTestPeekCharRange ||
         kind == kTestSelection;
}

// Follows programs with a work list, which is why roots is taken by value. The seen set ends loops
// and keeps a shared step from being walked twice.
void WalkPrograms(Dumper& d, std::vector<size_t> roots) {
  std::set<size_t> seen;
  while (!roots.empty()) {
    size_t p = roots.back();
    roots.pop_back();
    // Also guards the reads below: operation, argument and the two flow bytes all lie within
    // stepSize bytes of p.
    if (seen.count(p) || !Inside(d, p, d.stepSize)) continue;
    seen.insert(p);
    Add(d, p, Kind::kStep, p + d.stepSize);
    uint8_t op = d.t[p], arg = d.t[p + 1];
    // The low six bits of the operation are the high part of the offset: operation 0x41 with
    // argument 0x34 gives 0x0134.
    size_t target = static_cast<size_t>((op & 0x3F) << 8 | arg);
    if (op < kStepNameList) {
      roots.push_back(target);
    } else if (op < kStepKeyword) {
      if (size_t e = NamesEnd(d, target)) Add(d, target, Kind::kNames, e);
    } else if (op < kStepTest) {
      if (size_t e = StringEnd(d, target)) Add(d, target, Kind::kString, e);
    } else {
      // The remainder folds the kinds from kTestKnownFlag upwards onto their plain forms, whose
      // argument is used the same way.
      int kind = (op & 0x3F) % kTestKnownFlag;
      if (kind == kTestRegisterSet) {
        if (size_t e = NamesEnd(d, arg)) Add(d, arg, Kind::kNames, e);
      } else if (kind == kTestStringAhead) {
        if (size_t e = StringEnd(d, arg)) Add(d, arg, Kind::kString, e);
      } else if (kind == kTestValueEquals || kind == kTestCharRange || kind == kTestPeekCharRange) {
        if (Inside(d, arg, 2)) Add(d, arg, Kind::kData, arg + 2u);
      } else if (kind == kTestExprRange || kind == kTestSelection) {
        if (Inside(d, arg, 3)) Add(d, arg, Kind::kData, arg + 3u);
      }
    }
    // The flow bytes are the last two of a step, after operation, argument and the action bytes.
    size_t flow = p + d.stepSize - 2;
    uint8_t f = d.t[flow], g = d.t[flow + 1];
    int ok = (f >> 4) & 3, fail = f >> 6;
    // The distance has 12 bits, counts units of two bytes and is measured from the flow bytes, so
    // jumps go forward. Distance 1 is the step directly after this one; distance 3 is flow + 6.
    if (ok == kOkComma || ok == kOkJump) roots.push_back(flow + 2u * ((f & 0x0Fu) << 8 | g));
    // The following step is walked when failure falls through to it, and also after a call or a
    // return on either side. In the remaining cases it is found only if something else refers to
    // it.
    if (fail == kFailNext || op < kStepNameList || ok == kOkReturn || fail == kFailReturn) {
      roots.push_back(p + d.stepSize);
    }
  }
}

// Gives the label of an item shown symbolically, else the plain offset: 0x1A without a label
// becomes @001A. The answer depends on the labels of the current round.
std::string Ref(const Dumper& d, size_t at) {
  auto it = d.labels.find(at);
  return it != d.labels.end() ? it->second : "@" + Hex(static_cast<unsigned>(at), 4).substr(1);
}

// Blanks, quotes and unprintable bytes are written in hex, so 0x41 gives 'A' but 0x20 gives $20.
std::string CharArg(uint8_t c) {
  if (c > 0x20 && c < 0x7F && c != '\'') return std::string("'") + static_cast<char>(c) + "'";
  return Hex(c);
}

// Lists the actions whose argument StepText may write as a shift direction and count.
bool IsShiftAction(int code) {
  return code == kActAccLoadByte || code == kActAccShift || code == kActLowShifted ||
         code == kActMatchShifted || code == kActAddMatchShifted || code == kActAccAddByte ||
         code == kActAccAddLow || code == kActAccAddMatch || code == kActAddLowShifted;
}

// A step as text, or "" when it cannot be written symbolically.
std::string StepText(const Dumper& d, size_t p) {
  const std::vector<uint8_t>& t = d.t;
  // The language has no odd action area: the compiler would lay such a
  // table's steps out shorter.
  if (t[kHdrActionBytes] % 2 != 0) return "";
  uint8_t op = t[p], arg = t[p + 1];
  size_t target = static_cast<size_t>((op & 0x3F) << 8 | arg);
  std::string s;
  if (op < kStepNameList) {
    s = "call " + Ref(d, target);
  } else if (op < kStepKeyword) {
    s = "match " + Ref(d, target);
  } else if (op < kStepTest) {
    s = "keyword " + Ref(d, target);
  } else {
    int kind = op & 0x3F;
    // Kinds from kTestKnownFlag upwards are the same tests with ".k" added to the name. A kind
    // outside the name table is written by number further down, so no step is lost for want of a
    // name.
    bool known = kind >= kTestKnownFlag;
    int base = known ? kind - kTestKnownFlag : kind;
    if (base < kTestKindCount) {
      s = std::string(kTestKindNames[base]) + (known ? ".k" : "");
      if (IsOffsetTest(base)) {
        s += " " + Ref(d, arg);
      } else if (base == kTestPeekChar || base == kTestChar || base == kTestCharAhead) {
        s += " " + CharArg(arg);
      } else if (base == kTestExpr || base == kTestExprSigned || base == kTestExprRelative ||
                 base == kTestGroupEmpty) {
        s += " " + std::to_string(arg);
      } else if (base == kTestAlways || base == kTestBlank || base == kTestStatementEnd) {
        // These tests are written without an argument, but a nonzero byte is still shown so that
        // it survives compiling the dump.
        if (arg != 0) s += " " + Hex(arg);
      } else {
        s += " " + Hex(arg);
      }
    } else {
      s = "test " + std::to_string(kind) + " " + Hex(arg);
    }
  }
  std::string actions;
  size_t n = t[kHdrActionBytes] / 2u;
  bool ended = false;
  for (size_t k = 0; k < n; ++k) {
    // Each action is a byte pair. The first byte holds the code in its upper five bits and the
    // slot in the lower three: 0x1A is code 3, slot 2.
    uint8_t aop = t[p + 2 + 2 * k], aarg = t[p + 3 + 2 * k];
    if (ended || aop >> 3 == kActEnd) {
      if (aop != 0 || aarg != 0) return "";  // bytes after the end: keep them raw
      ended = true;
      continue;
    }
    int code = aop >> 3;
    int slot = aop & 7;
    actions += actions.empty() ? " do " : ", ";
    actions += std::string(kActionNames[code]) + "." + std::to_string(slot);
    // An argument with bits 4 to 6 clear can be written as a shift: bit 7 gives the direction and
    // the low four bits the count, so 0x83 becomes <<3 and 0x03 becomes >>3. Other arguments stay
    // in hex, since the shift form would lose those bits.
    if (IsShiftAction(code) && (aarg & 0x70) == 0 && (aarg == (aarg & 0x8F))) {
      actions += (aarg & 0x80) ? " <<" : " >>";
      actions += std::to_string(aarg & 15);
    } else {
      actions += " " + Hex(aarg);
    }
  }
  s += actions;
  size_t flow = p + d.stepSize - 2;
  uint8_t f = t[flow], g = t[flow + 1];
  int ok = (f >> 4) & 3, fail = f >> 6;
  unsigned offset = (f & 0x0Fu) << 8 | g;
  size_t jump = flow + 2u * offset;
  if (ok == kOkComma || ok == kOkJump) {
    // A jump to the step directly after needs no label, so "next" is used when that offset has
    // none.
    if (ok == kOkJump && jump == p + d.stepSize && !d.labels.count(jump)) {
      s += " ok next";
    } else {
      // A target past the table can have no label to stand for it, so the whole step is given up.
      if (jump >= t.size() && !d.labels.count(jump)) return "";
      s += std::string(" ok ") + std::string(kOkNames[ok]) + " " + Ref(d, jump);
    }
  } else {
    // kOkEnd and, further down, kFailNext are left unwritten. Distance bits in a step that does
    // not jump are printed as "offset" so that they are not lost.
    if (ok != kOkEnd) s += std::string(" ok ") + std::string(kOkNames[ok]);
    if (offset != 0) s += " offset " + std::to_string(offset);
  }
  if (fail != kFailNext) s += std::string(" else ") + std::string(kFailNames[fail]);
  return s;
}

// Relies on NamesEnd having accepted the list: the inner loop looks for the mark 1 without a
// bounds check. An empty list gives just the opening and closing lines.
std::string NamesText(const Dumper& d, size_t at, size_t end) {
  std::string s = "names\n";
  size_t k = at;
  while (k + 1 < end) {
    std::string pattern;
    while (d.t[k] != 1) {
      uint8_t c = d.t[k];
      uint8_t next = k + 1 < end ? d.t[k + 1] : 0;
      // Two neighbouring bytes with the top bit set are a character range: 0xC1 0xDA becomes
      // [A-Z].
      if ((c & 0x80) && (next & 0x80) && next != 1) {
        uint8_t lo = c & 0x7F, hi = next & 0x7F;
        if (!WordCharacter(lo) || !WordCharacter(hi) || lo > hi) return "";
        pattern += std::string("[") + static_cast<char>(lo) + "-" + static_cast<char>(hi) + "]";
        k += 2;
        continue;
      }
      // Refuses what would not stand for itself in the text: a single byte with the top bit set,
      // "[" because it opens a range, and lower-case letters.
      if (!WordCharacter(c) || c == '[' || (c >= 'a' && c <= 'z')) return "";
      pattern += static_cast<char>(c);
      ++k;
    }
    if (!IsWord(pattern)) return "";
    s += "  " + pattern + " " + Hex(d.t[k + 1]) + "\n";
    k += 2;
  }
  return s + "end\n";
}

// After the default byte, each record holds a name length, the name, a mask and a value, hence the
// stride of length + 3. A name of 4 at v has its mask at v + 5, its value at v + 6 and the next
// record at v + 7.
std::string VariantsText(const Dumper& d, size_t at, size_t end) {
  std::string s = "variants\n  default " + Hex(d.t[at]) + "\n";
  for (size_t v = at + 1; v + 1 < end; v += d.t[v] + 3u) {
    size_t n = d.t[v];
    std::string name(reinterpret_cast<const char*>(&d.t[v + 1]), n);
    // A variant called "default" or "end" would be mistaken for a line of the block itself.
    if (!IsWord(name) || n > 32 || name == "default" || name == "end") return "";
    s += "  " + name + " mask " + Hex(d.t[v + n + 1]) + " value " + Hex(d.t[v + n + 2]) + "\n";
  }
  return s + "end\n";
}

// The value list when it is laid out as the compiler lays it out: records,
// the ending name offset 0, then the names in record order.
size_t ValuesEnd(const Dumper& d, size_t at) {
  size_t r = at, names = 0, count = 0;
  while (Inside(d, r, 2) && TableWord(d.t, r) != 0) {
    if (!Inside(d, r, kValueRecordSize)) return 0;
    ++count;
    r += kValueRecordSize;
  }
  if (!Inside(d, r, 2)) return 0;
  names = r + 2;
  for (size_t k = 0; k < count; ++k) {
    size_t rec = at + k * kValueRecordSize;
    // Each name must start exactly where the one before it ended. Shared, reordered or spaced-out
    // names would not come back at the same offsets, so such a list stays raw.
    if (TableWord(d.t, rec) != names || !Inside(d, names, 1)) return 0;
    size_t n = d.t[names];
    if (n == 0 || n > 32 || !Inside(d, names, n + 1)) return 0;
    if (!IsWord(std::string_view(reinterpret_cast<const char*>(&d.t[names + 1]), n))) return 0;
    names += n + 1;
  }
  return names;
}

// Reads without bounds checks, so it may be called only for a list that ValuesEnd accepted. After
// the two-byte name offset come four numbers of four bytes each.
std::string ValuesText(const Dumper& d, size_t at) {
  std::string s = "values\n";
  for (size_t r = at; TableWord(d.t, r) != 0; r += kValueRecordSize) {
    size_t name = TableWord(d.t, r);
    s += "  " + std::string(reinterpret_cast<const char*>(&d.t[name + 1]), d.t[name]);
    s += " default " + std::to_string(TableLong(d.t, r + 2));
    s += " mask " + Hex(static_cast<uint32_t>(TableLong(d.t, r + 6)), 8);
    s += " min " + std::to_string(TableLong(d.t, r + 10));
    s += " max " + std::to_string(TableLong(d.t, r + 14)) + "\n";
  }
  return s + "end\n";
}

// Steps through the list with the same ReadMnemonicEntry loop that DumpTable used to find its end.
// One name that cannot be written as an upper-case word sends the whole list to raw bytes.
std::string MnemonicsText(const Dumper& d, size_t at, int length) {
  std::string s = "mnemonics " + std::to_string(length) + "\n";
  MnemonicEntry e;
  size_t k = at;
  while (ReadMnemonicEntry(d.t, k, length, e)) {
    if (!IsWord(e.name)) return "";
    for (char c : e.name) {
      if (c >= 'a' && c <= 'z') return "";
    }
    s += "  " + e.name + " " + Hex(e.base1);
    if (d.t[kHdrFlags] & kFlagSecondBase) s += " " + Hex(e.base2);
    s += " " + Ref(d, e.program) + "\n";
    k = e.next;
  }
  return s + "end\n";
}

// Writes 16 bytes to a line, so 40 bytes give lines of 16, 16 and 8. Equal bounds give no text at
// all.
std::string RawBytes(const Dumper& d, size_t from, size_t to) {
  std::string s;
  for (size_t k = from; k < to; k += 16) {
    s += "bytes";
    for (size_t j = k; j < to && j < k + 16; ++j) {
      s += ' ';
      s += Hex(d.t[j]);
    }
    s += "\n";
  }
  return s;
}

}  // namespace

// Header bytes are read without a check, so the table must hold at least a complete header and
// index. The 4 in the step size stands for operation, argument and the two flow bytes.
std::string DumpTable(const std::vector<uint8_t>& t) {
  Dumper d{t, 4 + static_cast<size_t>(t[kHdrActionBytes]), {}, {}, {}};
  int shortest = t[kHdrShortest], longest = t[kHdrLongest];
  // The index has one two-byte entry per length: lengths 2 to 5 take 8 bytes.
  size_t headerEnd = kHdrIndex + 2 * static_cast<size_t>(longest - shortest + 1);

  // Candidates.
  std::vector<size_t> roots;
  std::map<int, size_t> listOf;
  for (int len = shortest; len <= longest; ++len) {
    size_t at = TableWord(t, kHdrIndex + 2 * static_cast<size_t>(len - shortest));
    listOf[len] = at;
    MnemonicEntry e;
    size_t k = at;
    while (ReadMnemonicEntry(t, k, len, e)) {
      roots.push_back(e.program);
      k = e.next;
    }
    // k rests on the byte where reading stopped, and the extra 1 counts that byte as the end of
    // the list.
    Add(d, at, Kind::kMnemonics, k + 1, len);
  }
  WalkPrograms(d, roots);
  size_t v = t[kHdrVariants];
  size_t vend = v + 1;
  while (vend < t.size() && t[vend] != 0) vend += t[vend] + 3u;
  // The end includes the terminating zero. If none was found, it lies past the table and the
  // choice below turns the item down.
  Add(d, v, Kind::kVariants, vend + 1);
  size_t values = TableWord(t, kHdrValues);
  // Offset 0 means there is no value list. A list in another layout is not added and so remains
  // raw bytes.
  size_t valuesEnd = values != 0 ? ValuesEnd(d, values) : 0;
  if (valuesEnd != 0) Add(d, values, Kind::kValues, valuesEnd);

  // Choose the items shown symbolically: those that start at or after the
  // header and end before the next candidate begins.
  struct Chosen {
    Kind kind;
    size_t end;
    int length;
  };
  std::map<size_t, Chosen> chosen;
  for (auto it = d.candidates.begin(); it != d.candidates.end(); ++it) {
    size_t at = it->first;
    if (at < headerEnd || d.candidates.count(at) != 1 || chosen.count(at)) continue;
    auto next = d.candidates.upper_bound(at);
    // The limit counts candidates that are themselves refused later. If an item spans 100 to 106
    // and another candidate starts at 104, the first is refused, and bytes 100 to 103 come out raw
    // even if the second is shown.
    size_t limit = next == d.candidates.end() ? t.size() : next->first;
    if (it->second.end > limit || it->second.end > t.size()) continue;
    bool clash = false;
    for (auto& [o, c] : chosen) {
      if (o < it->second.end && at < c.end) clash = true;
    }
    if (!clash) chosen[at] = Chosen{it->second.kind, it->second.end, it->second.length};
  }
  // Labels, then the text of each item; items whose text cannot be written
  // fall back to raw bytes (and lose their label), so repeat until stable.
  std::map<size_t, std::string> text;
  for (int round = 0; round < 8; ++round) {
    // Labels are rebuilt each round because a dropped item changes the text of others: a reference
    // s_0120 has to become @0120 once the step at 0x120 is raw.
    d.labels.clear();
    for (auto& [at, c] : chosen) {
      std::string prefix = c.kind == Kind::kStep       ? "s"
                           : c.kind == Kind::kNames    ? "names"
                           : c.kind == Kind::kString   ? "str"
                           : c.kind == Kind::kData     ? "data"
                           : c.kind == Kind::kVariants ? "variants"
                           : c.kind == Kind::kValues   ? "values"
                                                       : "list";
      d.labels[at] = prefix + "_" + Hex(static_cast<unsigned>(at), 4).substr(1);
    }
    bool changed = false;
    text.clear();
    for (auto it = chosen.begin(); it != chosen.end();) {
      auto& [at, c] = *it;
      std::string s;
      switch (c.kind) {
        case Kind::kStep:
          s = StepText(d, at);
          // The newline is added only to real text, as an empty string must still signal failure
          // below.
          if (!s.empty()) s += "\n";
          break;
        case Kind::kNames:
          s = NamesText(d, at, c.end);
          break;
        case Kind::kString:
          s = "string " +
              Quote(std::vector<uint8_t>(t.begin() + static_cast<long>(at),
                                         t.begin() + static_cast<long>(c.end) - 1)) +
              "\n";
          break;
        case Kind::kData:
          s = RawBytes(d, at, c.end);
          break;
        case Kind::kVariants:
          s = VariantsText(d, at, c.end);
          break;
        case Kind::kValues:
          s = ValuesText(d, at);
          break;
        case Kind::kMnemonics:
          s = MnemonicsText(d, at, c.length);
          break;
      }
      if (s.empty()) {
        // erase returns the following item, which is why the loop header does not advance the
        // iterator.
        it = chosen.erase(it);
        changed = true;
      } else {
        text[at] = s;
        ++it;
      }
    }
    if (!changed) break;
  }

  // Header.
  std::string out = "; processor description printed from a table\n";
  std::vector<uint8_t> name(t.begin() + kHdrName, t.begin() + kHdrName + kHdrNameLength);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Offsets of header bytes that the named lines cannot reproduce. They are written by number
  // afterwards, in ascending order and once each.
  std::set<int> headerRaw;
  bool nameOk = true;
  for (uint8_t c : name) {
    if (c < 0x20 || c >= 0x7F) nameOk = false;
  }
  if (nameOk) {
    out += "processor " + Quote(name) + "\n";
  } else {
    for (int k = 0; k < kHdrNameLength; ++k) headerRaw.insert(kHdrName + k);
  }
  out += "revision " + std::to_string(t[kHdrRevision]) + "\n";
  out += std::string("byte-order ") + ((t[kHdrFlags] & kFlagMsbFirst) ? "msb-first" : "lsb-first") +
         "\n";
  out +=
      std::string("second-base-byte ") + ((t[kHdrFlags] & kFlagSecondBase) ? "yes" : "no") + "\n";
  out += std::string("word-align ") + ((t[kHdrFlags] & kFlagWordAlign) ? "yes" : "no") + "\n";
  out += "pc-offset " + std::to_string(t[kHdrPcOffset]) + "\n";
  out += "address-bytes " + std::to_string(t[kHdrAddressBytes]) + "\n";
  out += "address-units " + std::to_string(t[kHdrAddressUnits]) + "\n";
  if (t[kHdrBitsPerUnit] % 8 == 0) {
    out += "bits-per-unit " + std::to_string(t[kHdrBitsPerUnit]) + "\n";
  } else {
    headerRaw.insert(kHdrBitsPerUnit);
  }
  // An odd size goes out as a raw header byte; StepText refuses all steps of such a table for the
  // same reason.
  if (t[kHdrActionBytes] % 2 == 0) {
    out += "action-bytes " + std::to_string(t[kHdrActionBytes]) + "\n";
  } else {
    headerRaw.insert(kHdrActionBytes);
  }
  out += "groups";
  for (int j = 0; j < 8; ++j) {
    out += ' ';
    out += std::to_string(t[kHdrGroups + j]);
  }
  out += "\n";
  // The three lines above cover only the low three flag bits, so the whole byte is added when a
  // higher one is set.
  if (t[kHdrFlags] & ~7u) headerRaw.insert(kHdrFlags);
  // The header offset follows from the variants block when that is printed; without the block it
  // must be given as a number. The two bytes of the value list offset are treated alike.
  if (!chosen.count(v) || chosen[v].kind != Kind::kVariants) headerRaw.insert(kHdrVariants);
  if (values != 0 && (!chosen.count(values) || chosen[values].kind != Kind::kValues)) {
    headerRaw.insert(kHdrValues);
    headerRaw.insert(kHdrValues + 1);
  }
  for (int k : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 63}) {
    if (t[static_cast<size_t>(k)] != 0) headerRaw.insert(k);
  }
  for (int k : headerRaw) {
    out += "header-byte " + std::to_string(k) + " " + Hex(t[static_cast<size_t>(k)]) + "\n";
  }
  // Index entries the mnemonic blocks do not give.
  std::set<size_t> usedList;
  for (int len = shortest; len <= longest; ++len) {
    size_t at = listOf[len];
    // A mnemonics block stands for one length only. If lengths 3 and 4 share a list with the same
    // end, Add kept it as length 3, and length 4 needs an index line.
    auto c = chosen.find(at);
    if (c != chosen.end() && c->second.kind == Kind::kMnemonics && c->second.length == len &&
        !usedList.count(at)) {
      usedList.insert(at);
      continue;
    }
    out += "index " + std::to_string(len) + " " + Ref(d, at) + "\n";
  }
  out += "\n";

  // Body. Steps get a label line only when something refers to them.
  std::string all = out;
  // Gathers the header and all item texts before the body is written, so label lines themselves do
  // not count as references.
  for (auto& [o, s] : text) all += s;
  size_t at = headerEnd;
  while (at < t.size()) {
    auto c = chosen.find(at);
    if (c != chosen.end()) {
      const std::string& label = d.labels[at];
      if (c->second.kind != Kind::kStep) {
        // In the texts a reference is followed by a blank or a newline, so these two searches find
        // it.
        out += "\n" + label + ":\n";
      } else if (all.find(label + "\n") != std::string::npos ||
                 all.find(label + " ") != std::string::npos) {
        out += label + ":\n";
      }
      out += text[at];
      at = c->second.end;
      continue;
    }
    auto next = chosen.upper_bound(at);
    // A gap runs to the next chosen item or the end of the table. Every byte after the index is
    // thus printed once, either in an item or as raw bytes.
    size_t to = next == chosen.end() ? t.size() : next->first;
    out += RawBytes(d, at, to);
    at = to;
  }
  return out;
}

// The description compiler's messages and edge inputs, and the promise of
// the dumper: the description it prints compiles to the same table.
#include "processors/description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/encoder/encoding_ops.h"
#include "assembler/encoder/processor_table.h"

namespace {

// A complete description of one mnemonic; cases put their lines in front
// of it, so their line numbers start at 1.
const char kBase[] =
    "mnemonics\n"
    "  NOP $00 nop\n"
    "end\n"
    "nop: always do count.0 1\n";

std::string Repeat(const std::string& text, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += text;
  return s;
}

// "bytes" lines giving n zero bytes.
std::string ZeroBytes(int n) {
  std::string s;
  for (; n > 0; n -= 100) s += "bytes" + Repeat(" 0", n < 100 ? n : 100) + "\n";
  return s;
}

struct ErrorCase {
  std::string text;  // kBase follows unless `whole`
  // The complete list in order, so an extra message fails the case as much as a missing one.
  std::vector<std::string> errors;
  // Set where kBase would hide the mistake or add another: its mnemonics would cure a description
  // that has none, its "end" would close an open block, and its single base byte would be wrong
  // after "second-base-byte yes".
  bool whole = false;
};

TEST(DescriptionCompiler, EachMistakeIsReportedOnItsLine) {
  const std::string name32(32, 'N');
  const ErrorCase cases[] = {
      // Lexing and header lines.
      {"processor \"ABC\n", {"x.tpd:1: unterminated string"}},
      {"processor \"" + name32 + "\"\n",
       {"x.tpd:1: processor takes a quoted name of at most 31 characters"}},
      {"revision\n", {"x.tpd:1: expected revision"}},
      {"revision 256\n", {"x.tpd:1: revision out of range: 256"}},
      {"\npc-offset -1\n", {"x.tpd:2: pc-offset out of range: -1"}},
      {"bits-per-unit 12\n", {"x.tpd:1: bits-per-unit must be a multiple of 8"}},
      {"action-bytes 3\n", {"x.tpd:1: action-bytes must be even"}},
      {"word-align maybe\n", {"x.tpd:1: word-align takes yes or no"}},
      {"byte-order middle\n", {"x.tpd:1: byte-order takes msb-first or lsb-first"}},
      {"groups 1 2 3\n", {"x.tpd:1: groups takes 8 code buffer offsets"}},
      {"groups 1 2 3 4 5 6 7 35\n", {"x.tpd:1: group offset out of range: 35"}},
      {"header-byte 19 0\n", {"x.tpd:1: byte 19 balances the sum and cannot be set"}},
      {"header-byte 1 0\n", {"x.tpd:1: header offset out of range: 1"}},
      {"header-byte 68 1\n", {"x.tpd:1: header-byte beyond the header"}},
      {"top: revision 1\n", {"x.tpd:1: a label cannot stand on a header line"}},
      {"\"text\"\n", {"x.tpd:1: unexpected string"}},
      {"string abc\n", {"x.tpd:1: string takes one quoted text"}},
      {"bytes 1 256\n", {"x.tpd:1: byte out of range: 256"}},
      {"twice:\nbytes 1\ntwice:\n", {"x.tpd:3: label twice defined twice (first on line 1)"}},
      // Blocks.
      {"variants\nend\nvariants\nend\n", {"x.tpd:3: a second variant list"}},
      {"values\nend\nvalues\nend\n", {"x.tpd:3: a second value list"}},
      {"names\n  A\nend\n", {"x.tpd:2: a name entry is PATTERN VALUE"}},
      {"names\n  a 1\nend\n", {"x.tpd:2: pattern characters must be capitals or signs: a"}},
      {"names\n  R[7-0] 1\nend\n", {"x.tpd:2: bad range in R[7-0]"}},
      {"names\n  \"\" 1\nend\n", {"x.tpd:2: empty pattern"}},
      {"names\n  A 256\nend\n", {"x.tpd:2: value out of range: 256"}},
      {"mnemonics\n  LD ld\nend\n", {"x.tpd:2: a mnemonic entry is NAME BASE PROGRAM"}},
      {"second-base-byte yes\nmnemonics\n  LD 1 ld\nend\nld: always\n",
       {"x.tpd:3: a mnemonic entry is NAME BASE1 BASE2 PROGRAM",
        "x.tpd: the description has no mnemonics"},
       true},
      {"mnemonics\n  ld $00 nop\nend\n", {"x.tpd:2: mnemonics are written in capitals: ld"}},
      {"mnemonics\n  " + std::string(256, 'L') + " $00 nop\nend\n", {"x.tpd:2: mnemonic too long"}},
      {"mnemonics 2\n  LDA $00 nop\nend\n", {"x.tpd:2: mnemonic LDA is not of length 2"}},
      {"mnemonics 0\nend\n", {"x.tpd:1: mnemonic length out of range: 0"}},
      {"mnemonics\n  LD $100 nop\nend\n", {"x.tpd:2: base byte out of range: $100"}},
      {"mnemonics\n  LD $00 9x\nend\n", {"x.tpd:2: bad label 9x"}},
      {"mnemonics 3\n  LDA $00 nop\nend\n", {"x.tpd:4: a second list for mnemonic length 3"}},
      {"variants\n  FAST mask 1\nend\n", {"x.tpd:2: a variant entry is NAME mask M value V"}},
      {"variants\n  FAST mask $100 value 0\nend\n", {"x.tpd:2: mask out of range: $100"}},
      {"variants\n  default 256\nend\n", {"x.tpd:2: default selection out of range: 256"}},
      {"variants\n  " + name32 + "X mask 0 value 0\nend\n",
       {"x.tpd:2: bad variant name " + name32 + "X"}},
      {ZeroBytes(200) + "variants\nend\n",
       {"x.tpd:3: the variant list must lie below offset 256 (move it before the other items)"}},
      {"values\n  BANK colour 1\nend\n", {"x.tpd:2: unknown value field colour"}},
      {"values\n  BANK default\nend\n", {"x.tpd:2: expected number"}},
      {"values\n  BANK max 4294967296\nend\n", {"x.tpd:2: number out of range: 4294967296"}},
      {"values\n  BANK max 04294967295\nend\n", {"x.tpd:2: expected number"}},
      {"values\n  " + name32 + "X\nend\n", {"x.tpd:2: bad value name"}},
      {"names\n  A 1\n",
       {"x.tpd:1: block opened here has no end", "x.tpd: the description has no mnemonics"},
       true},
      // Steps.
      {"frob 3\n", {"x.tpd:1: unknown test or statement frob"}},
      {"expr\n", {"x.tpd:1: test expr needs an argument"}},
      {"expr 256\n", {"x.tpd:1: test argument out of range: 256"}},
      {"test 64 0\n", {"x.tpd:1: test kind out of range: 64"}},
      {"always do frob 1\n", {"x.tpd:1: unknown action frob"}},
      {"always do count.8 1\n", {"x.tpd:1: bad slot in count.8"}},
      {"always do accshift <<16\n", {"x.tpd:1: bad shift <<16"}},
      {"always do byte -129\n", {"x.tpd:1: action argument out of range: -129"}},
      {"action-bytes 254\nalways do" + Repeat(" stop", 128) + "\n", {"x.tpd:2: too many actions"}},
      {"always do count.0 1, byte.0 1, byte.1 2\n",
       {"x.tpd:1: more actions than the action area holds (action-bytes 4)"}},
      {"always ok maybe\n", {"x.tpd:1: unknown success action maybe"}},
      {"always else maybe\n", {"x.tpd:1: unknown failure action maybe"}},
      {"always ok end junk\n", {"x.tpd:1: unexpected junk"}},
      {"always junk\n", {"x.tpd:1: expected test argument"}},
      {"always offset 4096\n", {"x.tpd:1: offset out of range: 4096"}},
      {"match\n", {"x.tpd:1: expected a label or @offset"}},
      {"match @10000\n", {"x.tpd:1: bad offset @10000"}},
      {"\nmatch nowhere\n", {"x.tpd:2: undefined label nowhere"}},
      {"match @4000\n", {"x.tpd:1: target beyond offset 3FFF cannot be addressed by a step"}},
      {"here: always ok jump here\n",
       {"x.tpd:1: jump target must lie after the step, at most 8190 bytes ahead, an even "
        "distance"}},
      {"always ok comma odd\nbytes 1\nodd: always\n",
       {"x.tpd:1: jump target must lie after the step, at most 8190 bytes ahead, an even "
        "distance"}},
      {ZeroBytes(200) + "far:\nbytes 1 2 3\nexprrange far\n",
       {"x.tpd:5: far must lie below offset 256 (move it before the other items)"}},
      {"regset @0100\n",
       {"x.tpd:1: @0100 must lie below offset 256 (move it before the other items)"}},
      // The description as a whole.
      {"always\n", {"x.tpd: the description has no mnemonics"}, true},
      {"mnemonics 1\n  A $00 nop\nend\nmnemonics 3\n  ABC $00 nop\nend\nnop: always\n",
       {"x.tpd: no mnemonic list for length 2"},
       true},
      {"index 3 @7000\n", {"x.tpd: the table fails the loader's layout checks"}},
      {"index 0 nop\n", {"x.tpd:1: mnemonic length out of range: 0"}},
      {ZeroBytes(65536), {"x.tpd: the table is larger than 65535 bytes"}},
  };
  for (const ErrorCase& c : cases) {
    // kBase supplies the mnemonics and the nop label that many cases refer to, so the mistake
    // under test is the one thing left to report.
    const std::string text = c.whole ? c.text : c.text + kBase;
    CompileResult r = CompileDescription(text, "x.tpd");
    // The text is cut to 200 characters in the message because some cases carry thousands of zero
    // bytes.
    EXPECT_EQ(r.errors, c.errors) << text.substr(0, 200);
    // A description with any error must yield no table, not a partial one.
    EXPECT_TRUE(r.table.empty()) << text.substr(0, 200);
  }
}

// Compiles text that is expected to be correct. Errors are recorded as test failures but do not
// stop the caller, which gets the result back and goes on with whatever table it holds.
CompileResult CompileOk(const std::string& text) {
  CompileResult r = CompileDescription(text, "x.tpd");
  for (const std::string& e : r.errors) ADD_FAILURE() << e << "\n" << text.substr(0, 300);
  return r;
}

// Where kBase lays out its items when nothing stands in front of them: the
// header ends at 68, the empty variant list takes 68-69.
constexpr size_t kFirstItem = 70;

struct EdgeCase {
  std::string text;  // in front of kBase
  size_t at;         // table offset of the bytes
  std::vector<uint8_t> bytes;
  // Left empty, it checks nothing: an empty string is found at position 0 of any dump.
  std::string dumped = "";  // a line of the dump
  std::string after = "";   // behind kBase: a step its program reaches
};

// Worked example for the farthest jump: the step starts at 70 and has 2 test bytes and 4 action
// bytes, so its flow word is at 76. The step ends at 78, and 8188 zero bytes put "far" at 8266.
// The distance is 8190 bytes or 4095 words, which is the FFF in 2F FF.
TEST(DescriptionCompiler, EdgeInputsGiveTheirBytes) {
  // In a names list a range is stored as its two end characters with the top bit set, so [A-A]
  // gives C1 C1 and [!-~] gives A1 FE. A byte 1 closes the pattern, the value follows, and a 0
  // ends the list. For the last one-byte reference, 185 zero bytes after offset 70 put "last" at
  // 255. "match @3FFF" shows a step target split in two: the upper six bits go into the first byte
  // beside 40, the lower eight into the second.
  const EdgeCase cases[] = {
      // A range of one character, and the widest the pattern allows.
      {"lst: names\n  R[A-A] 7\nend\n",
       kFirstItem,
       {'R', 0xC1, 0xC1, 1, 7, 0},
       "\n  R[A-A] $07\n",
       "match lst\n"},
      {"lst: names\n  [!-~] $FF\nend\n",
       kFirstItem,
       {0xA1, 0xFE, 1, 0xFF, 0},
       "\n  [!-~] $FF\n",
       "match lst\n"},
      // A pattern that ends in ":" inside a block is a pattern, not a label.
      {"lst: names\n  A: 1\nend\n", kFirstItem, {'A', ':', 1, 1, 0}, "\n  A: $01\n", "match lst\n"},
      // Numbers of ten digits, the longest there are.
      {"values\n  V default 4294967295 min -2147483648 max 2147483647\nend\n",
       kFirstItem + 2,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF}},
      {"bytes $FF 0xfe 'A' -1 -128\n", kFirstItem, {0xFF, 0xFE, 'A', 0xFF, 0x80}},
      // A one-byte reference at the last offset it can reach, and a step
      // target at the last one a step can address.
      {ZeroBytes(185) + "last:\nbytes 8 1 2\nexprrange last\n", 255, {8, 1, 2, 0xC0 | 18, 255}},
      {"match @3FFF\n", kFirstItem, {0x40 | 0x3F, 0xFF}},
      // The jump offset counts words from the flow word: 8190 bytes is the
      // farthest.
      {"always ok jump far\n" + ZeroBytes(8188) + "far:\n", kFirstItem + 6, {0x2F, 0xFF}},
  };
  for (const EdgeCase& c : cases) {
    CompileResult r = CompileOk(c.text + kBase + c.after);
    // Must stop the test when the table is too short, since the iterators below would run past its
    // end.
    ASSERT_GE(r.table.size(), c.at + c.bytes.size()) << c.text.substr(0, 100);
    std::vector<uint8_t> got(r.table.begin() + static_cast<long>(c.at),
                             r.table.begin() + static_cast<long>(c.at + c.bytes.size()));
    EXPECT_EQ(got, c.bytes) << c.text.substr(0, 100);
    const std::string dump = DumpTable(r.table);
    EXPECT_NE(dump.find(c.dumped), std::string::npos) << c.dumped << "\n" << dump;
    // The round trip: the dump has to compile without errors and give the same table byte for
    // byte.
    EXPECT_EQ(CompileOk(dump).table, r.table) << c.text.substr(0, 100);
  }
}

// The string items of a dump, as the dumper writes them.
TEST(DescriptionDumper, StringsAreEscapedAsTheCompilerReadsThem) {
  // The pairs stand at the edges of the printable range: 7E is written as it is, while 1F and 7F
  // need an escape. In the last pair the b behind \x7F is itself a hex digit, so it shows that an
  // escape takes exactly two digits.
  const struct {
    const char* written;  // in the description
    const char* dumped;   // in the dump
  } cases[] = {
      {"~ A", "~ A"},     {"\\x7F", "\\x7F"}, {"\\x1F", "\\x1F"},
      {"\\x80", "\\x80"}, {"\\xFF", "\\xFF"}, {"\\\"", "\\\""},
      {"\\\\", "\\\\"},   {"\\x09", "\\x09"}, {"a\\x7Fb", "a\\x7Fb"},
  };
  for (const auto& c : cases) {
    // The text is written inside the keyword step, but the dump is expected to show it as a string
    // item on a line of its own.
    const std::string text =
        std::string("mnemonics\n  NOP $00 nop\nend\nnop: keyword \"") + c.written + "\"\n";
    CompileResult r = CompileOk(text);
    const std::string dump = DumpTable(r.table);
    EXPECT_NE(dump.find(std::string("\nstring \"") + c.dumped + "\"\n"), std::string::npos)
        << c.written << "\n"
        << dump;
    for (char ch : dump) {
      // Where char is signed, bytes from 0x80 up would be negative; the cast makes the message
      // show their real value.
      const auto u = static_cast<unsigned char>(ch);
      EXPECT_TRUE(ch == '\n' || (u >= 0x20 && u < 0x7F)) << "byte " << int{u} << " in the dump";
    }
    EXPECT_EQ(CompileOk(dump).table, r.table) << c.written;
  }
}

// Random descriptions that the language allows: the table of each, dumped
// and compiled again, is the same table.
struct RandomDescription {
  // The one source of randomness, advanced by each draw. Adding, removing or moving a draw
  // therefore changes the rest of the text that a given seed produces.
  std::mt19937 random;
  std::string text;
  int labels = 0;

  explicit RandomDescription(unsigned seed) : random(seed) {}

  // Gives 0 to n - 1. n must be above 0, because the remainder by zero is undefined; callers whose
  // range can be empty have to test for that first.
  int Below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <typename T, size_t N>
  const T& Pick(const T (&list)[N]) {
    return list[Below(static_cast<int>(N))];
  }
  // Both ends belong to the range, so Number(0, 255) divides by 256. A value of 0 or more is
  // written in hex about half the time, with $ or 0x in front, so that both spellings are
  // exercised; negative values stay decimal.
  std::string Number(long lo, long hi) {
    long v = lo + static_cast<long>(random() % static_cast<unsigned long>(hi - lo + 1));
    if (v >= 0 && OneIn(2)) {
      static const char kHex[] = "0123456789ABCDEF";
      std::string s;
      // Takes the lowest digit first and inserts at the front, so 31 gives F and then 1F. The test
      // for an empty string lets 0 still produce one digit.
      for (long x = v; s.empty() || x != 0; x >>= 4) s.insert(s.begin(), kHex[x & 15]);
      return (OneIn(2) ? "$" : "0x") + s;
    }
    return std::to_string(v);
  }
  std::string Byte() { return Number(0, 255); }

  // Characters a name or pattern may hold: no blank, comma, ";" or quote.
  char NameCharacter() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?_.()#+-*/:[]<>=!@$%&|";
    // sizeof counts the zero byte that closes the literal; taking one off keeps it from being
    // drawn.
    return kChars[Below(static_cast<int>(sizeof kChars - 1))];
  }
  std::string Capitals(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += static_cast<char>('A' + Below(26));
    return s;
  }
  std::string Pattern() {
    std::string s;
    for (int n = 1 + Below(4); n > 0; --n) {
      if (OneIn(4)) {
        char lo = static_cast<char>(0x21 + Below(0x5E)), hi = static_cast<char>(0x21 + Below(0x5E));
        // A range that runs backwards, like [7-0], is an error, so the ends are put in order
        // first.
        if (lo > hi) std::swap(lo, hi);
        // These characters would end the pattern early or start something else in the line. Only
        // the two ends are written out, so they may still lie between them. The skipped piece is
        // not replaced, and a pattern can thus end up with no pieces at all.
        if (lo == '"' || hi == '"' || lo == ';' || hi == ';' || lo == ',' || hi == ',') continue;
        s += std::string("[") + lo + "-" + hi + "]";
      } else {
        s += NameCharacter();
      }
    }
    // An empty pattern is an error, so one fixed letter stands in when each piece was skipped.
    return s.empty() ? "X" : s;
  }
  // A quoted text of bytes 1 to 255, escaped as the language reads it.
  std::string Quoted(int n) {
    std::string s = "\"";
    for (int k = 0; k < n; ++k) {
      int b = 1 + Below(255);
      if (b == '"' || b == '\\') {
        s += '\\';
        s += static_cast<char>(b);
      } else if (b < 0x20 || b >= 0x7F) {
        static const char kHex[] = "0123456789ABCDEF";
        // Both digits are written even for small bytes, as 7 becomes \x07, so a letter or digit
        // that follows cannot be read as part of the escape.
        s += std::string("\\x") + kHex[b >> 4] + kHex[b & 15];
      } else {
        s += static_cast<char>(b);
      }
    }
    return s + "\"";
  }
  std::string Label(const char* prefix, int n) { return prefix + std::to_string(n); }

  void Line(const std::string& line) { text += line + "\n"; }

  // Writes a whole description in an order the compiler accepts: header lines, then the items that
  // must lie below offset 256, the mnemonics, the steps, and last what may lie higher. It appends
  // to text and does not clear it, so each object can build one description.
  std::string Build() {
    // Gives 0, 2, 4, 6 or 8, since an odd size is an error. Step needs the same number to know how
    // many actions fit.
    const int actionBytes = 2 * Below(5);
    const bool secondBase = OneIn(2);
    // At most 31 characters, the longest name the compiler takes.
    Line("processor " + Quoted(Below(32)));
    Line("revision " + Byte());
    Line(std::string("byte-order ") + (OneIn(2) ? "msb-first" : "lsb-first"));
    Line(std::string("second-base-byte ") + (secondBase ? "yes" : "no"));
    Line(std::string("word-align ") + (OneIn(2) ? "yes" : "no"));
    Line("pc-offset " + Byte());
    Line("address-bytes " + Byte());
    Line("address-units " + Byte());
    // Multiples of 8 from 0 to 248, the only kind the compiler accepts and small enough for a
    // byte.
    Line("bits-per-unit " + std::to_string(8 * Below(32)));
    Line("action-bytes " + std::to_string(actionBytes));
    std::string groups = "groups";
    for (int j = 0; j < 8; ++j) groups += " " + Number(1, kCodeBufferSize);
    Line(groups);
    // Offsets 22 to 31 keep clear of byte 19, which balances the sum and may not be set.
    if (OneIn(3)) Line("header-byte " + std::to_string(22 + Below(10)) + " " + Byte());

    // Items a one-byte argument names come first: register lists, strings
    // and data, and the variant list.
    const int lowLists = 1 + Below(2), lowStrings = 1 + Below(2), lowData = 1 + Below(3);
    // Even the largest lists stay low enough. A pattern has at most four pieces of up to two
    // bytes, so an entry takes no more than 8 + 2 = 10 bytes and a list of three 31. Two such
    // lists add 62 bytes to the 68 of the header.
    for (int k = 0; k < lowLists; ++k) {
      Line(Label("regs", k) + ":");
      Line("names");
      for (int n = 1 + Below(3); n > 0; --n) Line("  " + Pattern() + " " + Byte());
      Line("end");
    }
    for (int k = 0; k < lowStrings; ++k)
      Line(Label("ahead", k) + ": string " + Quoted(1 + Below(4)));
    for (int k = 0; k < lowData; ++k)
      Line(Label("data", k) + ": bytes " + Byte() + " " + Byte() + " " + Byte());
    if (OneIn(4)) {
      Line("variants");
      Line("  default " + Byte());
      for (int n = Below(4); n > 0; --n) {
        Line("  " + Capitals(1 + Below(6)) + " mask " + Byte() + " value " + Byte());
      }
      Line("end");
    }

    // Mnemonics, in one block of every length or in blocks of one length.
    const int steps = 2 + Below(12);
    // Each entry names a random step that is written further down, which the compiler allows. The
    // second base byte has to agree with the header line above, or the entry would have the wrong
    // number of fields.
    auto entry = [&](const std::string& name) {
      std::string e = "  " + name + " " + Byte();
      if (secondBase) e += " " + Byte();
      return e + " " + Label("s", Below(steps));
    };
    if (OneIn(2)) {
      Line("mnemonics");
      for (int n = 1 + Below(8); n > 0; --n) {
        std::string name;
        for (int k = 1 + Below(6); k > 0; --k) name += NameCharacter();
        Line(entry(name));
      }
      Line("end");
    } else {
      const int shortest = 1 + Below(4), longest = shortest + Below(3);
      // Lengths run without a gap, because lists for 1 and 3 without one for 2 are an error. A
      // length that draws no entries still gets its block for that reason.
      for (int len = shortest; len <= longest; ++len) {
        Line("mnemonics " + std::to_string(len));
        for (int n = Below(4); n > 0; --n) {
          std::string name;
          for (int k = 0; k < len; ++k) name += NameCharacter();
          Line(entry(name));
        }
        Line("end");
      }
    }

    // Steps, all in one run so that every jump distance is even.
    for (int k = 0; k < steps; ++k)
      Line(Step(k, steps, actionBytes, lowLists, lowStrings, lowData));

    // Lists and strings the steps name by a full offset, and values.
    Line("high0:");
    Line("names");
    for (int n = 1 + Below(4); n > 0; --n) Line("  " + Pattern() + " " + Byte());
    Line("end");
    Line("text0: string " + Quoted(1 + Below(6)));
    if (OneIn(2)) Line("bytes " + Byte() + " " + Byte());
    if (OneIn(3)) {
      Line("values");
      for (int n = Below(5); n > 0; --n) {
        // min and max are drawn independently, so min may well be the larger one; the description
        // has to compile all the same.
        Line("  " + Capitals(1 + Below(8)) + " default " + Number(-2147483648L, 4294967295L) +
             " mask " + Number(0, 4294967295L) + " min " + Number(-2147483648L, 2147483647L) +
             " max " + Number(-2147483648L, 2147483647L));
      }
      Line("end");
    }
    return text;
  }

  // Builds step k of the run: its label, one test, the actions, what happens on success, and what
  // happens on failure. The counts tell it which labels exist, so that it never names one Build
  // has not written. Its size is actionBytes plus 4, which is even, and so is the distance between
  // any two steps.
  std::string Step(int k, int steps, int actionBytes, int lowLists, int lowStrings, int lowData) {
    std::string s = Label("s", k) + ": ";
    switch (Below(5)) {
      case 0:
        // Any step will do as a target, even this one, because the tables are only compiled and
        // dumped here and never run.
        s += "call " + Label("s", Below(steps));
        break;
      case 1:
        s += "match high0";
        break;
      case 2:
        s += OneIn(2) ? "keyword text0" : "keyword " + Quoted(1 + Below(3));
        break;
      case 3:
        s += "test " + std::to_string(Below(64)) + " " + Byte();
        // A test given by its number takes kinds 0 to 63; 64 is out of range.
        break;
      default: {
        const int kind = Below(kTestKindCount);
        s += std::string(kTestKindNames[kind]) + (OneIn(4) ? ".k" : "");
        // The argument has to suit the kind. Those that hold an offset in one byte get a label
        // from the low items, since the compiler refuses one at 256 or above.
        if (kind == kTestRegisterSet) {
          s += " " + Label("regs", Below(lowLists));
        } else if (kind == kTestStringAhead) {
          s += " " + Label("ahead", Below(lowStrings));
        } else if (kind == kTestValueEquals || kind == kTestCharRange || kind == kTestExprRange ||
                   kind == kTestPeekCharRange || kind == kTestSelection) {
          s += " " + Label("data", Below(lowData));
        } else if (kind == kTestPeekChar || kind == kTestChar || kind == kTestCharAhead) {
          // The quoted form needs no escape because NameCharacter never returns a quote.
          s += OneIn(2) ? std::string(" '") + NameCharacter() + "'" : " " + Byte();
        } else if (kind != kTestAlways && kind != kTestBlank && kind != kTestStatementEnd) {
          s += " " + Byte();
        }
      }
    }
    // An action takes two bytes, so 8 action bytes hold up to four and 0 leave room for none. One
    // more than fits would be an error.
    const int actions = Below(actionBytes / 2 + 1);
    for (int a = 0; a < actions; ++a) {
      s += a == 0 ? " do " : ", ";
      s += std::string(kActionNames[Below(kActionCodeCount)]);
      // Slots 0 to 7, shifts 0 to 15 and arguments from -128 to 255 span what the compiler
      // accepts. A shift takes the place of the number, so an action gets one or the other, or
      // neither.
      if (OneIn(2)) s += "." + std::to_string(Below(8));
      if (OneIn(4)) {
        s += (OneIn(2) ? " <<" : " >>") + std::to_string(Below(16));
      } else if (!OneIn(5)) {
        s += " " + Number(-128, 255);
      }
    }
    const bool last = k + 1 == steps;
    switch (Below(6)) {
      case 0:
        // The target must lie after the step, so it is drawn from k + 1 to steps - 1: with 5 steps
        // and k = 2 that is 3 or 4. The last step has nothing behind it, and without the check
        // Below would be called with 0.
        if (!last) s += " ok comma " + Label("s", k + 1 + Below(steps - k - 1));
        break;
      case 1:
        if (!last) s += " ok jump " + Label("s", k + 1 + Below(steps - k - 1));
        break;
      case 2:
        s += " ok next";
        break;
      case 3:
        s += " ok return";
        break;
      case 4:
        s += " offset " + std::to_string(Below(4096));
        break;
      default:
        break;
    }
    static const char* kFail[] = {"", " else next", " else fatal", " else error", " else return"};
    // The first choice is empty, which covers steps that say nothing about failure.
    return s + Pick(kFail);
  }
};

TEST(DescriptionDumper, RandomDescriptionsComeBackAsTheSameTable) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const std::string text = RandomDescription(seed).Build();
    CompileResult first = CompileDescription(text, "random.tpd");
    // Comparing with an empty list, not just testing for one, makes a failure print the compiler's
    // messages. The seed and the text are printed as well, and the two file names tell which of
    // the two compilations went wrong.
    ASSERT_EQ(first.errors, std::vector<std::string>{}) << "seed " << seed << "\n" << text;
    const std::string dump = DumpTable(first.table);
    CompileResult second = CompileDescription(dump, "dump.tpd");
    ASSERT_EQ(second.errors, std::vector<std::string>{}) << "seed " << seed << "\n" << dump;
    ASSERT_EQ(second.table, first.table) << "seed " << seed << "\n" << text << "\n" << dump;
  }
}

// Compiles the descriptions in the source tree afresh, so the tests below follow any change made
// to them. The order is fixed: z80 first, then 6502.
std::vector<std::vector<uint8_t>> ShippedTables() {
  std::vector<std::vector<uint8_t>> shipped;
  for (const char* name : {"z80", "6502"}) {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/processors/" + name + ".tpd");
    std::stringstream text;
    text << in.rdbuf();
    shipped.push_back(CompileOk(text.str()).table);
  }
  return shipped;
}

// Header values the language has no statement for come back as raw bytes,
// and with them everything whose layout they change.
TEST(DescriptionDumper, HeadersTheLanguageCannotWriteComeBackAsTheSameTable) {
  const struct {
    size_t at;
    uint8_t value;
  } cases[] = {
      {kHdrActionBytes, 5},              // an odd action area: steps of 9 bytes
      {kHdrFlags, 0xF9},                 // flag bits nothing reads
      {kHdrBitsPerUnit, 0},              // 0 means 8
      {kHdrName, 0x07},                  // a control character in the name
      {kHdrName + 30, '"'}, {26, 0x55},  // a byte nothing reads
  };
  for (const std::vector<uint8_t>& shipped : ShippedTables()) {
    for (const auto& c : cases) {
      // Starts from an unchanged copy each time, so one altered byte cannot mask the effect of
      // another.
      std::vector<uint8_t> t = shipped;
      t[c.at] = c.value;
      // Has to come after the change, since the altered byte upsets the sum that the check expects
      // to balance.
      BalanceProcessorTable(t);
      // A result of 0 means the table is accepted. The round trip is promised only for such
      // tables, so a refused one would make the comparison below meaningless.
      ASSERT_EQ(CheckProcessorTable(t), 0);
      CompileResult back = CompileDescription(DumpTable(t), "dump.tpd");
      EXPECT_EQ(back.errors, std::vector<std::string>{}) << "byte " << c.at;
      EXPECT_EQ(back.table, t) << "byte " << c.at;
    }
  }
}

// Any table that loads, however odd, dumps to a description of its bytes:
// the shipped descriptions with a few bytes changed and the sum balanced.
TEST(DescriptionDumper, DamagedTablesThatLoadComeBackAsTheSameTable) {
  const std::vector<std::vector<uint8_t>> shipped = ShippedTables();
  // The fixed seed repeats the same damage on each run, so the round number in a failure message
  // is enough to find the case again.
  std::mt19937 random(4242);
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> t = shipped[static_cast<size_t>(round) % shipped.size()];
    for (int k = 0; k < 3; ++k) {
      // Leaves the first two bytes alone and may hit any later one, including one already changed
      // in this round, so a table has at most three damaged bytes before balancing.
      t[2 + random() % (t.size() - 2)] = static_cast<uint8_t>(random());
    }
    BalanceProcessorTable(t);
    std::vector<uint8_t> loadedTable;
    // Goes through the text form, as a real load does. Tables the loader refuses are skipped,
    // because nothing is promised about dumping them.
    if (LoadProcessorTable(FormatProcessorText(t), loadedTable) != 0) continue;
    ++loaded;
    CompileResult back = CompileDescription(DumpTable(t), "dump.tpd");
    ASSERT_EQ(back.errors, std::vector<std::string>{}) << "round " << round;
    ASSERT_EQ(back.table, t) << "round " << round << "\n" << DumpTable(t);
  }
  // Without this count the test would pass even if the loader refused all 400 tables and nothing
  // was compared.
  EXPECT_GT(loaded, 100);  // most damage leaves a loadable table
}

}  // namespace

// Compiler of the processor description language (see
// docs/processor-language.md). Two rounds: the lines are parsed into items
// of known size, then the items are laid out in source order after the
// header and encoded with every label resolved.
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "assembler/encoder/encoding_ops.h"
#include "assembler/encoder/processor_table.h"
#include "processors/description.h"

namespace {

// An unquoted token holds at least one character, while a quoted one may be empty. Number and
// label parsing refuse quoted tokens, so "12" in quotes is text and 12 is a number.
struct Token {
  std::string text;
  bool quoted = false;  // a "string" token, text without the quotes
};

// A reference to a table offset: a label or a number written as @hex.
struct Ref {
  // Exactly one of the two is in use: a number of zero or more is a finished offset, and -1 means
  // that the label has to be looked up by Resolve.
  std::string label;
  long number = -1;
  int line = 0;
};

// The parsed form of one step line. EncodeStep turns it into op, argument, the action area and two
// flow bytes, 4 + actionBytes bytes in all, however many actions the line has.
struct Step {
  bool isCall = false;
  uint8_t op = 0;   // for tests; for calls and offset tests see ref
  int refKind = 0;  // 0 none, 1 op:arg 14-bit target, 2 arg byte offset
  Ref ref;
  uint8_t arg = 0;
  // Each pair is ready for the table: first the action code shifted left by 3 with the slot in the
  // low three bits, then the argument byte.
  std::vector<std::pair<uint8_t, uint8_t>> actions;
  int ok = kOkEnd, fail = kFailNext;
  bool okNext = false;      // jump to the following step
  std::optional<Ref> jump;  // target of comma/jump
  // Used only when neither okNext nor jump is set; otherwise EncodeStep works the offset out from
  // the target.
  unsigned rawOffset = 0;   // offset bits when nothing jumps
};

// One entry of a mnemonics block. base2 reaches the table only when the description asks for a
// second base byte.
struct MnemonicLine {
  std::string name;
  uint8_t base1 = 0, base2 = 0;
  Ref target;
  int line = 0;
};

// The defaults keep an omitted field from restricting anything: mask -1 has all 32 bits set, and
// min and max span the whole signed range.
struct ValueLine {
  std::string name;
  int32_t def = 0, mask = -1, min = INT32_MIN, max = INT32_MAX;
};

// kBytes covers everything whose bytes are final once parsed: name lists, variant lists, strings,
// raw bytes and pooled keywords. The other kinds need label offsets or the header settings before
// they can be written.
enum class ItemKind { kBytes, kStep, kMnemonics, kValues };

// A piece of the table that labels can point at. offset and size stay 0 until the layout pass, so
// nothing may resolve a reference before then.
struct Item {
  ItemKind kind = ItemKind::kBytes;
  int line = 0;
  std::vector<uint8_t> bytes;  // kBytes
  Step step;                   // kStep
  int length = -1;             // kMnemonics: -1 = every length, grouped
  std::vector<MnemonicLine> mnemonics;
  std::vector<ValueLine> values;  // kValues
  bool isVariants = false;
  size_t offset = 0;
  size_t size = 0;
  // kMnemonics without a length: offset of each length's list
  std::map<int, size_t> listAt;
};

// State shared by both rounds. Faults are collected in errors and work goes on, so one run can
// report many mistakes; a table is returned only if the list is still empty at the end.
struct Compiler {
  std::string file;
  std::vector<std::string> errors;
  // The line that Error names by default. Parsing counts it up; encoding sets it back to the line
  // of the item being written.
  int line = 0;

  // header
  std::string name;
  int revision = 0, pcOffset = 0, addressBytes = 2, addressUnits = 2, bitsPerUnit = 8;
  int actionBytes = 4;
  bool msbFirst = true, secondBase = false, wordAlign = false;
  uint8_t groups[8] = {1, 5, 9, 13, 17, 21, 25, 29};
  // Kept apart until the end because the header's size depends on the mnemonic lengths, which are
  // not known while parsing.
  std::map<int, std::pair<uint8_t, int>> headerBytes;  // offset -> value, line
  std::map<int, std::pair<Ref, int>> index;            // length -> target
  bool variantsGiven = false, valuesGiven = false;

  std::vector<Item> items;
  // Indexes rather than pointers, since items grows and moves its elements. Anything inserted at
  // the front must raise them all by one.
  std::map<std::string, size_t> labelItem;  // label -> item index
  std::map<std::string, int> labelLine;
  // Labels read but not yet tied to anything. The next AddItem takes them all, so several labels
  // can name one item.
  std::vector<std::string> pendingLabels;
  std::map<std::string, size_t> literals;  // keyword literal -> item index

  // Without a line in at, the message names the current line.
  void Error(const std::string& message, int at = -1) {
    errors.push_back(file + ":" + std::to_string(at < 0 ? line : at) + ": " + message);
  }
  // A fault of the description as a whole, which no line can be blamed for.
  void FileError(const std::string& message) { errors.push_back(file + ": " + message); }
};

// ---------------------------------------------------------------- lexing

bool Tokenize(Compiler& c, std::string_view text, std::vector<Token>& out) {
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    // A semicolon starts a remark only between tokens or at the end of a plain word; strings and
    // 'c' characters are consumed whole below, so one inside them is kept.
    if (ch == ';') break;
    // A comma separates just as a blank does and carries no meaning. Skipping CR lets files with
    // CR LF line ends read the same.
    if (ch == ' ' || ch == '\t' || ch == ',' || ch == '\r') {
      ++i;
      continue;
    }
    Token t;
    if (ch == '"') {
      t.quoted = true;
      ++i;
      for (;;) {
        // A string cannot run on to the next line. The false return makes the caller drop the
        // whole line, labels included.
        if (i >= text.size()) {
          c.Error("unterminated string");
          return false;
        }
        char d = text[i++];
        if (d == '"') break;
        // \x and two hex digits give that byte, so \x41 is A. After any other backslash the next
        // character stands for itself, which is how a quote or a backslash gets into a string.
        if (d == '\\' && i < text.size()) {
          char e = text[i++];
          if (e == 'x' && i + 1 < text.size() &&
              std::isxdigit(static_cast<unsigned char>(text[i])) &&
              std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
            t.text += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
            i += 2;
          } else {
            t.text += e;
          }
          continue;
        }
        t.text += d;
      }
      out.push_back(t);
      continue;
    }
    // The three characters are taken together so that ' ', ',' and ';' can be written as values;
    // the plain word loop below would split at them.
    if (ch == '\'' && i + 2 < text.size() && text[i + 2] == '\'') {
      t.text = std::string(text.substr(i, 3));
      i += 3;
      out.push_back(t);
      continue;
    }
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != ',' &&
           text[i] != '\r' && text[i] != ';') {
      t.text += text[i++];
    }
    out.push_back(t);
  }
  return true;
}

bool IsLabelName(std::string_view s) {
  // The strict first character keeps labels apart from numbers and @offsets. It also keeps them
  // apart from the made-up names of inline keywords, which contain a blank and quotes.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char ch : s) {
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '.') return false;
  }
  return true;
}

// Numbers: decimal, $hex, 0xhex, 'c', with an optional leading "-".
bool ParseNumber(const Token& t, long& value) {
  if (t.quoted) return false;
  std::string s = t.text;
  bool negative = false;
  if (!s.empty() && s[0] == '-') {
    negative = true;
    s = s.substr(1);
  }
  if (s.size() == 3 && s[0] == '\'' && s[2] == '\'') {
    value = static_cast<unsigned char>(s[1]);
  } else {
    int base = 10;
    if (!s.empty() && s[0] == '$') {
      base = 16;
      s = s.substr(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
      base = 16;
      s = s.substr(2);
    }
    // The limit of ten digits bounds the result: $FFFFFFFFFF is 1099511627775, which fits a 64-bit
    // long. Leading zeros count towards the ten.
    if (s.empty() || s.size() > 10) return false;
    value = 0;
    for (char ch : s) {
      int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
              : std::isxdigit(static_cast<unsigned char>(ch))
                  ? std::toupper(static_cast<unsigned char>(ch)) - 'A' + 10
                  : 99;
      // A digit too large for the base, or a character that is no digit at all (99), refuses the
      // word. value may already have been changed by then, so callers must go by the return value.
      if (d >= base) return false;
      value = value * base + d;
    }
  }
  if (negative) value = -value;
  return true;
}

// Reads token i as a number from lo to hi and reports a missing, malformed or out-of-range one
// under the name in what. Byte fields pass -128 to 255, so that -1 and 255 can both be written for
// $FF.
bool Number(Compiler& c, const std::vector<Token>& t, size_t i, long lo, long hi, long& v,
            const char* what) {
  if (i >= t.size() || !ParseNumber(t[i], v)) {
    c.Error(std::string("expected ") + what);
    return false;
  }
  if (v < lo || v > hi) {
    c.Error(std::string(what) + " out of range: " + t[i].text);
    return false;
  }
  return true;
}

// Checks only the form of a reference. Whether the label exists is left to Resolve after the
// layout, which is what allows references to labels further down.
bool ParseRef(Compiler& c, const std::vector<Token>& t, size_t i, Ref& ref) {
  ref = Ref{};
  ref.line = c.line;
  if (i >= t.size() || t[i].quoted) {
    c.Error("expected a label or @offset");
    return false;
  }
  const std::string& s = t[i].text;
  if (s[0] == '@') {
    Token n;
    n.text = s;
    // With the @ turned into $, ParseNumber reads the rest as hex: @1F becomes $1F, which is 31. A
    // minus sign after the @ is no digit and is refused, so an accepted number is never negative.
    n.text[0] = '$';
    if (!ParseNumber(n, ref.number) || ref.number > 0xFFFF) {
      c.Error("bad offset " + s);
      return false;
    }
    return true;
  }
  if (!IsLabelName(s)) {
    c.Error("bad label " + s);
    return false;
  }
  ref.label = s;
  return true;
}

// The position in the list is the code that goes into the table, so the order of the names
// matters. Returns -1 when the name is not there.
int FindName(const std::string_view* names, int count, std::string_view s) {
  for (int k = 0; k < count; ++k) {
    if (names[k] == s) return k;
  }
  return -1;
}

// ---------------------------------------------------------------- items

size_t AddItem(Compiler& c, Item item) {
  // Takes the current line for later messages. Callers that have no source line of their own must
  // set it afterwards.
  item.line = c.line;
  c.items.push_back(std::move(item));
  size_t k = c.items.size() - 1;
  // Binds the waiting labels to this item by index; its offset is filled in later.
  for (const std::string& l : c.pendingLabels) c.labelItem[l] = k;
  c.pendingLabels.clear();
  return k;
}

// Pattern of a name-list entry: characters, [x-y] a range.
bool ParsePattern(Compiler& c, const std::string& s, std::vector<uint8_t>& out) {
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(s[i]);
    // A range is exactly five characters and becomes two bytes with bit 7 set: [0-9] gives $B0
    // $B9. The loop's own step passes the fifth character. A [ that does not start this form is
    // taken as an ordinary sign.
    if (ch == '[' && i + 4 < s.size() + 0 && s[i + 2] == '-' && s[i + 4] == ']') {
      unsigned char lo = static_cast<unsigned char>(s[i + 1]);
      unsigned char hi = static_cast<unsigned char>(s[i + 3]);
      if (lo > hi || lo >= 0x80 || hi >= 0x80) {
        c.Error("bad range in " + s);
        return false;
      }
      out.push_back(static_cast<uint8_t>(0x80 | lo));
      out.push_back(static_cast<uint8_t>(0x80 | hi));
      i += 4;
      continue;
    }
    // Bytes 0 and 1 are refused because the list uses them itself: 1 ends a pattern before its
    // value and 0 ends the list.
    if (ch <= 1 || std::islower(ch)) {
      c.Error("pattern characters must be capitals or signs: " + s);
      return false;
    }
    out.push_back(ch);
  }
  if (out.empty()) {
    c.Error("empty pattern");
    return false;
  }
  return true;
}

// Actions: NAME[.SLOT] [ARG]; ARG may be <<n or >>n for the shift actions.
bool ParseAction(Compiler& c, const std::vector<Token>& t, size_t& i, Step& step) {
  // On success i is left at the first token that does not belong to this action, so the caller can
  // go straight on with the next action or clause.
  std::string word = t[i].text;
  int slot = 0;
  size_t dot = word.find('.');
  if (dot != std::string::npos) {
    std::string s = word.substr(dot + 1);
    if (s.size() != 1 || s[0] < '0' || s[0] > '7') {
      c.Error("bad slot in " + word);
      return false;
    }
    slot = s[0] - '0';
    word = word.substr(0, dot);
  }
  int code = FindName(kActionNames, kActionCodeCount, word);
  if (code < 0) {
    c.Error("unknown action " + word);
    return false;
  }
  ++i;
  long arg = 0;
  // The argument is optional and 0 when left out. A word that is neither a shift nor a number is
  // not consumed; the caller reads it as the next action or clause.
  if (i < t.size() && !t[i].quoted) {
    const std::string& a = t[i].text;
    if (a.size() > 2 && (a.compare(0, 2, "<<") == 0 || a.compare(0, 2, ">>") == 0)) {
      Token n{a.substr(2)};
      if (!ParseNumber(n, arg) || arg < 0 || arg > 15) {
        c.Error("bad shift " + a);
        return false;
      }
      // Bit 7 marks a left shift and the low four bits hold the count: <<3 becomes $83 and >>3
      // becomes $03.
      if (a[0] == '<') arg |= 0x80;
      ++i;
    } else if (ParseNumber(t[i], arg)) {
      if (arg < -128 || arg > 255) {
        c.Error("action argument out of range: " + a);
        return false;
      }
      ++i;
    }
  }
  // 127 pairs fill 254 bytes, the largest action area action-bytes accepts. Whether they fit the
  // area actually chosen is checked in EncodeStep, since that setting may still come later.
  if (step.actions.size() >= 127) {
    c.Error("too many actions");
    return false;
  }
  // Code 5 in slot 2, for example, gives 5 * 8 + 2 = 42.
  step.actions.emplace_back(static_cast<uint8_t>(code << 3 | slot), static_cast<uint8_t>(arg));
  return true;
}

// The words that end a step's argument or its actions.
bool IsStepWord(const std::string& w) {
  return w == "do" || w == "ok" || w == "else" || w == "offset";
}

// Parses a step line: the kind of step, its argument, then the do, ok, else and offset clauses in
// any order. The item is added only when the whole line was understood; on a fault the waiting
// labels stay waiting.
bool ParseStep(Compiler& c, const std::vector<Token>& t) {
  Item item;
  item.kind = ItemKind::kStep;
  Step& s = item.step;
  std::string word = t[0].text;
  size_t i = 1;
  if (word == "call" || word == "match" || word == "keyword") {
    s.refKind = 1;
    s.op = word == "call" ? kStepCall : word == "match" ? kStepNameList : kStepKeyword;
    s.isCall = word == "call";
    if (word == "keyword" && i < t.size() && t[i].quoted) {
      // An inline keyword: pooled at the end of the table.
      std::string lit = "keyword \"" + t[i].text + "\"";
      // Notes the text for the pool, once however many steps use it. The 0 is a placeholder until
      // CompileDescription adds the items. The reference uses a name that IsLabelName would
      // refuse, so no label in the source can clash with it.
      if (!c.literals.count(t[i].text)) c.literals[t[i].text] = 0;
      s.ref.label = lit;
      s.ref.line = c.line;
      ++i;
    } else if (!ParseRef(c, t, i++, s.ref)) {
      return false;
    }
  } else {
    bool known = false;
    // The suffix .k is taken off before the name is looked up and comes back as kTestKnownFlag in
    // the op byte. It works on the numbered form too, as test.k.
    if (word.size() > 2 && word.compare(word.size() - 2, 2, ".k") == 0) {
      known = true;
      word.resize(word.size() - 2);
    }
    int kind = FindName(kTestKindNames, kTestKindCount, word);
    if (word == "test") {  // test N ARG: any kind by number
      long n;
      if (!Number(c, t, i++, 0, 63, n, "test kind")) return false;
      kind = static_cast<int>(n);
    } else if (kind < 0) {
      c.Error("unknown test or statement " + t[0].text);
      return false;
    }
    s.op = static_cast<uint8_t>(kStepTest | (kind + (known ? kTestKnownFlag : 0)));
    // These kinds may take a label, whose offset then has to fit the single argument byte. Other
    // kinds accept only a number.
    bool offsetArg = kind == kTestRegisterSet || kind == kTestValueEquals ||
                     kind == kTestStringAhead || kind == kTestCharRange || kind == kTestExprRange ||
                     kind == kTestPeekCharRange || kind == kTestSelection;
    bool noArg = kind == kTestAlways || kind == kTestBlank || kind == kTestStatementEnd;
    long arg = 0;
    // ParseNumber serves as a probe here: a number falls through to the next branch, which reads
    // it again with its range check, and anything else is taken as a reference.
    if (offsetArg && i < t.size() && !t[i].quoted && !ParseNumber(t[i], arg)) {
      s.refKind = 2;
      if (!ParseRef(c, t, i++, s.ref)) return false;
    } else if (i < t.size() && !IsStepWord(t[i].text)) {
      if (!Number(c, t, i++, -128, 255, arg, "test argument")) return false;
      s.arg = static_cast<uint8_t>(arg);
    } else if (!noArg && word != "test") {
      c.Error("test " + word + " needs an argument");
      return false;
    }
  }
  while (i < t.size()) {
    const std::string& w = t[i].text;
    if (w == "do") {
      ++i;
      while (i < t.size() && !IsStepWord(t[i].text)) {
        if (!ParseAction(c, t, i, s)) return false;
      }
    } else if (w == "ok") {
      ++i;
      std::string f = i < t.size() ? t[i].text : "";
      ++i;
      // "next" has no code of its own. It is stored as a jump whose target EncodeStep sets to the
      // end of this step.
      if (f == "next") {
        s.ok = kOkJump;
        s.okNext = true;
      } else {
        int k = FindName(kOkNames, 4, f);
        if (k < 0) {
          c.Error("unknown success action " + f);
          return false;
        }
        s.ok = k;
        // Only these two success actions carry a target; the others leave the offset bits to an
        // offset clause.
        if (k == kOkComma || k == kOkJump) {
          Ref r;
          if (!ParseRef(c, t, i++, r)) return false;
          s.jump = r;
        }
      }
    } else if (w == "else") {
      ++i;
      std::string f = i < t.size() ? t[i].text : "";
      ++i;
      int k = FindName(kFailNames, 4, f);
      if (k < 0) {
        c.Error("unknown failure action " + f);
        return false;
      }
      s.fail = k;
    } else if (w == "offset") {
      // Twelve bits, the room the flow bytes have for an offset. It gives a value to offset bits
      // that no jump uses.
      long n;
      if (!Number(c, t, i + 1, 0, 0xFFF, n, "offset")) return false;
      s.rawOffset = static_cast<unsigned>(n);
      i += 2;
    } else {
      c.Error("unexpected " + w);
      return false;
    }
  }
  AddItem(c, std::move(item));
  return true;
}

// ---------------------------------------------------------------- blocks

enum class Block { kNone, kMnemonics, kNames, kVariants, kValues };

// The block being read, if any. The item is held by index, and the line is that of the opening
// statement, for the message when no end follows.
struct BlockState {
  Block kind = Block::kNone;
  size_t item = 0;
  int line = 0;
};

// Adds one line to the item made when the block was opened. Nothing may be added to c.items while
// the reference below is in use, as that could move the item.
bool ParseBlockLine(Compiler& c, BlockState& b, const std::vector<Token>& t) {
  Item& item = c.items[b.item];
  if (b.kind == Block::kNames) {
    std::vector<uint8_t> pattern;
    long v;
    if (t.size() != 2 || !ParsePattern(c, t[0].text, pattern) ||
        !Number(c, t, 1, 0, 255, v, "value")) {
      // ParsePattern and Number have reported their own faults by now, so only a wrong count of
      // words still needs a message.
      if (t.size() != 2) c.Error("a name entry is PATTERN VALUE");
      return false;
    }
    // Entries go in before the closing 0, which stays last. A[0-3] with value 7 becomes $41 $B0
    // $B3 1 7.
    item.bytes.insert(item.bytes.end() - 1, pattern.begin(), pattern.end());
    item.bytes.insert(item.bytes.end() - 1, {1, static_cast<uint8_t>(v)});
    return true;
  }
  if (b.kind == Block::kMnemonics) {
    MnemonicLine m;
    m.line = c.line;
    // The number of words follows the setting as it stands at this line, while EntrySize uses the
    // final one, so second-base-byte has to come before the mnemonics blocks.
    size_t need = c.secondBase ? 4 : 3;
    if (t.size() != need) {
      c.Error(c.secondBase ? "a mnemonic entry is NAME BASE1 BASE2 PROGRAM"
                           : "a mnemonic entry is NAME BASE PROGRAM");
      return false;
    }
    m.name = t[0].text;
    for (char ch : m.name) {
      if (std::islower(static_cast<unsigned char>(ch)) || ch == ' ') {
        c.Error("mnemonics are written in capitals: " + m.name);
        return false;
      }
    }
    if (m.name.size() > 255) {
      c.Error("mnemonic too long");
      return false;
    }
    long v;
    if (!Number(c, t, 1, -128, 255, v, "base byte")) return false;
    m.base1 = static_cast<uint8_t>(v);
    if (c.secondBase) {
      if (!Number(c, t, 2, -128, 255, v, "base byte")) return false;
      m.base2 = static_cast<uint8_t>(v);
    }
    if (!ParseRef(c, t, need - 1, m.target)) return false;
    // A list stores no length with its entries, so a name of another length would shift everything
    // after it.
    if (item.length >= 0 && static_cast<int>(m.name.size()) != item.length) {
      c.Error("mnemonic " + m.name + " is not of length " + std::to_string(item.length));
      return false;
    }
    item.mnemonics.push_back(m);
    return true;
  }
  if (b.kind == Block::kVariants) {
    long v;
    // Exactly two words make this the default line; a variant called default can still be written
    // with its five words. The first byte of the item is the default selection.
    if (t[0].text == "default" && t.size() == 2) {
      if (!Number(c, t, 1, 0, 255, v, "default selection")) return false;
      item.bytes[0] = static_cast<uint8_t>(v);
      return true;
    }
    long mask, value;
    if (t.size() != 5 || t[1].text != "mask" || t[3].text != "value") {
      c.Error("a variant entry is NAME mask M value V");
      return false;
    }
    if (!Number(c, t, 2, 0, 255, mask, "mask") || !Number(c, t, 4, 0, 255, value, "value")) {
      return false;
    }
    const std::string& n = t[0].text;
    // The name is stored behind a length byte, and a length of 0 ends the list, so an empty name
    // cannot be allowed.
    if (n.empty() || n.size() > 32) {
      c.Error("bad variant name " + n);
      return false;
    }
    // Length, name, mask and value, again ahead of the closing 0: AB mask 3 value 1 becomes 2 $41
    // $42 3 1.
    item.bytes.insert(item.bytes.end() - 1, static_cast<uint8_t>(n.size()));
    item.bytes.insert(item.bytes.end() - 1, n.begin(), n.end());
    item.bytes.insert(item.bytes.end() - 1,
                      {static_cast<uint8_t>(mask), static_cast<uint8_t>(value)});
    return true;
  }
  // values: NAME default D mask M min A max B (each part optional after NAME)
  ValueLine v;
  v.name = t[0].text;
  if (v.name.empty() || v.name.size() > 32) {
    c.Error("bad value name");
    return false;
  }
  // Fields come as pairs of word and number in any order; a word without its number is reported by
  // Number.
  for (size_t i = 1; i < t.size(); i += 2) {
    long n;
    if (!Number(c, t, i + 1, -2147483648L, 4294967295L, n, "number")) return false;
    // Signed and unsigned spellings share the same 32 bits: $FFFFFFFF and -1 are stored alike.
    int32_t x = static_cast<int32_t>(static_cast<uint32_t>(n));
    const std::string& w = t[i].text;
    if (w == "default")
      v.def = x;
    else if (w == "mask")
      v.mask = x;
    else if (w == "min")
      v.min = x;
    else if (w == "max")
      v.max = x;
    else {
      c.Error("unknown value field " + w);
      return false;
    }
  }
  item.values.push_back(v);
  return true;
}

// Returns true for every header word, even when its value was wrong and an error was recorded.
// False means only that the word is not a header statement, and the caller then tries it as a
// step.
bool ParseHeader(Compiler& c, const std::vector<Token>& t) {
  const std::string& w = t[0].text;
  long v;
  auto yesNo = [&](bool& flag) {
    if (t.size() == 2 && (t[1].text == "yes" || t[1].text == "no")) {
      flag = t[1].text == "yes";
      return true;
    }
    c.Error(w + " takes yes or no");
    return true;
  };
  // A number that is refused leaves the field at its earlier value, so parsing can go on.
  auto byteField = [&](int& field, long lo, long hi) {
    if (Number(c, t, 1, lo, hi, v, w.c_str())) field = static_cast<int>(v);
    return true;
  };
  if (w == "processor") {
    if (t.size() != 2 || !t[1].quoted || t[1].text.size() > kHdrNameLength) {
      c.Error("processor takes a quoted name of at most 31 characters");
    } else {
      c.name = t[1].text;
    }
    return true;
  }
  if (w == "revision") return byteField(c.revision, 0, 255);
  if (w == "pc-offset") return byteField(c.pcOffset, 0, 255);
  if (w == "address-bytes") return byteField(c.addressBytes, 0, 255);
  if (w == "address-units") return byteField(c.addressUnits, 0, 255);
  if (w == "bits-per-unit") {
    byteField(c.bitsPerUnit, 0, 255);
    if (c.bitsPerUnit % 8 != 0) c.Error("bits-per-unit must be a multiple of 8");
    return true;
  }
  if (w == "action-bytes") {
    byteField(c.actionBytes, 0, 254);
    // An action takes two bytes. An even area also keeps steps at an even size, which the jump to
    // the following step needs because offsets count in twos.
    if (c.actionBytes % 2 != 0) c.Error("action-bytes must be even");
    return true;
  }
  if (w == "second-base-byte") return yesNo(c.secondBase);
  if (w == "word-align") return yesNo(c.wordAlign);
  if (w == "byte-order") {
    if (t.size() == 2 && (t[1].text == "msb-first" || t[1].text == "lsb-first")) {
      c.msbFirst = t[1].text == "msb-first";
    } else {
      c.Error("byte-order takes msb-first or lsb-first");
    }
    return true;
  }
  if (w == "groups") {
    if (t.size() != 9) {
      c.Error("groups takes 8 code buffer offsets");
      return true;
    }
    for (int j = 0; j < 8; ++j) {
      if (Number(c, t, 1 + j, 1, kCodeBufferSize, v, "group offset")) {
        c.groups[j] = static_cast<uint8_t>(v);
      }
    }
    return true;
  }
  if (w == "header-byte") {
    long off;
    if (Number(c, t, 1, 2, 0xFFFF, off, "header offset") && Number(c, t, 2, 0, 255, v, "byte")) {
      if (off == kHdrBalance) c.Error("byte 19 balances the sum and cannot be set");
      c.headerBytes[static_cast<int>(off)] = {static_cast<uint8_t>(v), c.line};
      // Setting this byte by hand counts as giving a variant list, so CompileDescription adds no
      // empty one.
      if (off == kHdrVariants) c.variantsGiven = true;
      if (off == kHdrValues || off == kHdrValues + 1) c.valuesGiven = true;
    }
    return true;
  }
  if (w == "index") {
    Ref r;
    // Points the mnemonics of one length at any place in the table. A later line for the same
    // length replaces an earlier one.
    if (Number(c, t, 1, 1, 255, v, "mnemonic length") && ParseRef(c, t, 2, r)) {
      c.index[static_cast<int>(v)] = {r, c.line};
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- layout

struct Layout {
  // The first byte after the length index, where the first item is placed.
  size_t headerEnd = 0;
  int shortest = 0, longest = 0;
};

// The mnemonics of a block without a length, grouped by length.
std::map<int, std::vector<const MnemonicLine*>> GroupByLength(const Item& item) {
  // Keeps source order within each length. The pointers refer into item.mnemonics and hold only
  // while that list is unchanged.
  std::map<int, std::vector<const MnemonicLine*>> g;
  for (const MnemonicLine& m : item.mnemonics) g[static_cast<int>(m.name.size())].push_back(&m);
  return g;
}

// The name, one or two base bytes and a two-byte target: a name of three letters takes 6 bytes, or
// 7 with the second base byte.
size_t EntrySize(const Compiler& c, size_t length) {
  return length + (c.secondBase ? 4 : 3);
}

// A reference as it was written: the label, or @ and four hex digits.
std::string RefText(const Ref& r) {
  if (r.number < 0) return r.label;
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "@";
  for (int shift = 12; shift >= 0; shift -= 4) s += kHex[(r.number >> shift) & 15];
  return s;
}

// Valid only after the layout pass has set the item offsets. An unknown label is reported at the
// line that used it, and out is then left unset.
bool Resolve(Compiler& c, const Ref& r, size_t& out) {
  if (r.number >= 0) {
    out = static_cast<size_t>(r.number);
    return true;
  }
  auto it = c.labelItem.find(r.label);
  if (it == c.labelItem.end()) {
    c.Error("undefined label " + r.label, r.line);
    return false;
  }
  out = c.items[it->second].offset;
  return true;
}

// Words in the table are stored high byte first. The byte-order setting does not affect this; it
// only sets a flag in the header.
void Put16(std::vector<uint8_t>& t, size_t at, size_t v) {
  t[at] = static_cast<uint8_t>(v >> 8);
  t[at + 1] = static_cast<uint8_t>(v);
}

// Writes one step at its offset. A fault returns with the step half written, which does no harm
// because the recorded error keeps the table from being returned.
void EncodeStep(Compiler& c, const Item& item, std::vector<uint8_t>& t, size_t stepSize) {
  const Step& s = item.step;
  size_t at = item.offset;
  c.line = item.line;
  uint8_t op = s.op, arg = s.arg;
  if (s.refKind == 1) {
    size_t target;
    if (!Resolve(c, s.ref, target)) return;
    if (target > 0x3FFF) {
      c.Error("target beyond offset 3FFF cannot be addressed by a step");
      return;
    }
    // The top six bits of the target share the op byte with the step kind, and the rest fills the
    // argument: target $1234 adds $12 to the op and leaves $34.
    op = static_cast<uint8_t>(s.op | (target >> 8));
    arg = static_cast<uint8_t>(target);
  } else if (s.refKind == 2) {
    size_t target;
    if (!Resolve(c, s.ref, target)) return;
    if (target > 0xFF) {
      c.Error(RefText(s.ref) + " must lie below offset 256 (move it before the other items)");
      return;
    }
    arg = static_cast<uint8_t>(target);
  }
  t[at] = op;
  t[at + 1] = arg;
  if (s.actions.size() * 2 > static_cast<size_t>(c.actionBytes)) {
    c.Error("more actions than the action area holds (action-bytes " +
            std::to_string(c.actionBytes) + ")");
    return;
  }
  for (size_t k = 0; k < s.actions.size(); ++k) {
    t[at + 2 + 2 * k] = s.actions[k].first;
    t[at + 3 + 2 * k] = s.actions[k].second;
  }
  // The flow bytes follow the full action area, used or not, and jump distances count from here.
  size_t flow = at + 2 + static_cast<size_t>(c.actionBytes);
  unsigned offset = s.rawOffset;
  if (s.okNext || s.jump) {
    // The default target is the following step. With 4 action bytes and a step at 100, flow is 106
    // and the target 108, which gives offset 1.
    size_t target = at + stepSize;
    if (s.jump && !Resolve(c, *s.jump, target)) return;
    // The first test must come first: the values are unsigned, and a target before flow would wrap
    // to a huge distance. 4095 units of two bytes give the limit of 8190.
    if (target < flow || (target - flow) % 2 != 0 || (target - flow) / 2 > 0xFFF) {
      c.Error("jump target must lie after the step, at most 8190 bytes ahead, an even distance");
      return;
    }
    offset = static_cast<unsigned>((target - flow) / 2);
  }
  // Failure code in bits 7 and 6, success code in bits 5 and 4, then the top four bits of the
  // offset. Failure 1, success 2 and offset $123 give $61 $23.
  t[flow] = static_cast<uint8_t>(s.fail << 6 | s.ok << 4 | offset >> 8);
  t[flow + 1] = static_cast<uint8_t>(offset);
}

}  // namespace

// Parses every line, adds the pooled keywords and a default variant list, fixes the offsets, then
// writes the bytes. The order matters: sizes do not depend on labels, so all offsets are known
// before the first reference is resolved.
CompileResult CompileDescription(std::string_view text, const std::string& fileName) {
  Compiler c;
  c.file = fileName;
  BlockState block;
  size_t pos = 0;
  // The test includes the end of the text, so a last line without a line feed is still read.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++c.line;
    std::vector<Token> t;
    if (!Tokenize(c, raw, t)) continue;
    // Labels: NAME: at the start of a line.
    while (!t.empty() && !t[0].quoted && t[0].text.size() > 1 && t[0].text.back() == ':' &&
           IsLabelName(t[0].text.substr(0, t[0].text.size() - 1)) && block.kind == Block::kNone) {
      // Several labels may stand before one statement. Inside a block this loop does not run, so
      // an entry may end in a colon.
      std::string l = t[0].text.substr(0, t[0].text.size() - 1);
      if (c.labelLine.count(l)) {
        c.Error("label " + l + " defined twice (first on line " + std::to_string(c.labelLine[l]) +
                ")");
      }
      c.labelLine[l] = c.line;
      c.pendingLabels.push_back(l);
      t.erase(t.begin());
    }
    if (t.empty()) continue;
    const std::string& w = t[0].text;
    if (block.kind != Block::kNone) {
      // Only a bare end on a line of its own closes the block. Quoted, or followed by more words,
      // it is treated as an entry.
      if (w == "end" && t.size() == 1 && !t[0].quoted) {
        block.kind = Block::kNone;
        continue;
      }
      ParseBlockLine(c, block, t);
      continue;
    }
    if (t[0].quoted) {
      c.Error("unexpected string");
      continue;
    }
    if (w == "mnemonics" || w == "names" || w == "variants" || w == "values") {
      Item item;
      if (w == "mnemonics") {
        item.kind = ItemKind::kMnemonics;
        long n;
        // Without a length the item keeps -1, and its mnemonics are sorted into one list per
        // length during the layout.
        if (t.size() == 2 && Number(c, t, 1, 1, 255, n, "mnemonic length")) {
          item.length = static_cast<int>(n);
        }
        block.kind = Block::kMnemonics;
      } else if (w == "names") {
        item.bytes = {0};
        block.kind = Block::kNames;
      } else if (w == "variants") {
        item.bytes = {0, 0};
        item.isVariants = true;
        if (c.variantsGiven) c.Error("a second variant list");
        c.variantsGiven = true;
        block.kind = Block::kVariants;
      } else {
        item.kind = ItemKind::kValues;
        if (c.valuesGiven) c.Error("a second value list");
        c.valuesGiven = true;
        block.kind = Block::kValues;
      }
      block.line = c.line;
      // The item is added when the block opens, so waiting labels mark its start and the following
      // lines fill it in place.
      block.item = AddItem(c, std::move(item));
      continue;
    }
    if (w == "string") {
      if (t.size() != 2 || !t[1].quoted) {
        c.Error("string takes one quoted text");
        continue;
      }
      Item item;
      item.bytes.assign(t[1].text.begin(), t[1].text.end());
      // A string gets a closing 0; the bytes statement below adds none.
      item.bytes.push_back(0);
      AddItem(c, std::move(item));
      continue;
    }
    if (w == "bytes") {
      Item item;
      for (size_t i = 1; i < t.size(); ++i) {
        long v;
        if (t[i].quoted) {
          item.bytes.insert(item.bytes.end(), t[i].text.begin(), t[i].text.end());
        } else if (Number(c, t, i, -128, 255, v, "byte")) {
          item.bytes.push_back(static_cast<uint8_t>(v));
        }
      }
      AddItem(c, std::move(item));
      continue;
    }
    // Header words are tried first and may stand between items, since the header is written only
    // at the end.
    if (ParseHeader(c, t)) {
      if (!c.pendingLabels.empty()) c.Error("a label cannot stand on a header line");
      continue;
    }
    ParseStep(c, t);
  }
  c.line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (block.kind != Block::kNone) {
    c.Error("block opened here has no end", block.line);
  }
  if (!c.pendingLabels.empty()) {
    Item item;  // labels at the very end mark an empty item
    AddItem(c, std::move(item));
  }
  // Inline keywords, pooled at the end.
  for (auto& [lit, k] : c.literals) {
    // Passing the name through pendingLabels registers it in labelItem like any other label, so
    // the steps that used the text resolve to this one copy.
    c.pendingLabels.push_back("keyword \"" + lit + "\"");
    Item item;
    item.bytes.assign(lit.begin(), lit.end());
    item.bytes.push_back(0);
    k = AddItem(c, std::move(item));
  }
  // A table needs a variant list below offset 256: without one, an empty
  // list goes right after the header.
  if (!c.variantsGiven) {
    Item item;
    item.bytes = {0, 0};
    item.isVariants = true;
    item.line = 0;
    c.items.insert(c.items.begin(), std::move(item));
    // The new first item moves all others up by one. This has to come after the keywords are
    // pooled, so that their labels are shifted too.
    for (auto& [l, k] : c.labelItem) ++k;
  }

  // Mnemonic lengths and the header size.
  Layout lay;
  std::map<int, bool> lengths;
  for (const Item& item : c.items) {
    if (item.kind != ItemKind::kMnemonics) continue;
    if (item.length >= 0) {
      lengths[item.length] = true;
    } else {
      for (const MnemonicLine& m : item.mnemonics) lengths[static_cast<int>(m.name.size())] = true;
    }
  }
  // Lengths that only an index line mentions also widen the range the header covers.
  for (auto& [len, r] : c.index) lengths[len] = true;
  const bool noMnemonics = lengths.empty();
  if (noMnemonics) {
    c.FileError("the description has no mnemonics");
    lengths[1] = true;  // lay out the rest to find its mistakes too
  }
  lay.shortest = lengths.begin()->first;
  lay.longest = lengths.rbegin()->first;
  // The index has a two-byte slot for every length in the range, used or not: shortest 2 and
  // longest 5 take 8 bytes.
  lay.headerEnd = kHdrIndex + 2 * static_cast<size_t>(lay.longest - lay.shortest + 1);

  // Sizes and offsets.
  size_t stepSize = 4 + static_cast<size_t>(c.actionBytes);
  size_t offset = lay.headerEnd;
  for (Item& item : c.items) {
    item.offset = offset;
    switch (item.kind) {
      case ItemKind::kBytes:
        item.size = item.bytes.size();
        break;
      case ItemKind::kStep:
        item.size = stepSize;
        break;
      case ItemKind::kMnemonics:
        if (item.length >= 0) {
          // One byte for the 0 that ends the list. It is never written, because the table starts
          // out filled with zeros.
          item.size = 1;
          for (const MnemonicLine& m : item.mnemonics) item.size += EntrySize(c, m.name.size());
        } else {
          // Lists for every length from the shortest to the longest of the
          // block; a length without mnemonics gets an empty list.
          auto groups = GroupByLength(item);
          item.size = 0;
          if (!groups.empty()) {
            for (int len = groups.begin()->first; len <= groups.rbegin()->first; ++len) {
              // Lists follow one another without gaps. With names of lengths 2 and 4, the list for
              // 3 is a single 0 byte.
              item.listAt[len] = offset + item.size;
              item.size += 1;
              if (groups.count(len)) {
                for (const MnemonicLine* m : groups[len]) item.size += EntrySize(c, m->name.size());
              }
            }
          }
        }
        break;
      case ItemKind::kValues:
        // The records, two zero bytes that close them, then the names, each behind a length byte.
        // The encoding below must write exactly this much.
        item.size = 2 + kValueRecordSize * item.values.size();
        for (const ValueLine& v : item.values) item.size += 1 + v.name.size();
        break;
    }
    offset += item.size;
  }
  // Checked before anything is written, because offsets are stored in 16 bits.
  if (offset > kMaxTableSize) {
    c.FileError("the table is larger than 65535 bytes");
    return {{}, c.errors};
  }

  std::vector<uint8_t> t(offset, 0);
  t[kHdrFlags] =
      static_cast<uint8_t>((c.msbFirst ? kFlagMsbFirst : 0) | (c.secondBase ? kFlagSecondBase : 0) |
                           (c.wordAlign ? kFlagWordAlign : 0));
  t[kHdrPcOffset] = static_cast<uint8_t>(c.pcOffset);
  t[kHdrFormat] = 1;
  t[kHdrRevision] = static_cast<uint8_t>(c.revision);
  t[kHdrAddressBytes] = static_cast<uint8_t>(c.addressBytes);
  t[kHdrActionBytes] = static_cast<uint8_t>(c.actionBytes);
  for (int j = 0; j < 8; ++j) t[kHdrGroups + j] = c.groups[j];
  t[kHdrAddressUnits] = static_cast<uint8_t>(c.addressUnits);
  t[kHdrBitsPerUnit] = static_cast<uint8_t>(c.bitsPerUnit);
  for (int k = 0; k < kHdrNameLength; ++k) {
    t[kHdrName + k] = k < static_cast<int>(c.name.size()) ? static_cast<uint8_t>(c.name[k]) : ' ';
  }
  t[kHdrShortest] = static_cast<uint8_t>(lay.shortest);
  t[kHdrLongest] = static_cast<uint8_t>(lay.longest);

  std::map<int, size_t> listOf;  // length -> list offset
  for (Item& item : c.items) {
    c.line = item.line;
    switch (item.kind) {
      case ItemKind::kBytes:
        std::copy(item.bytes.begin(), item.bytes.end(), t.begin() + static_cast<long>(item.offset));
        if (item.isVariants) {
          if (item.offset > 0xFF) {
            c.Error("the variant list must lie below offset 256 (move it before the other items)");
          }
          t[kHdrVariants] = static_cast<uint8_t>(item.offset);
        }
        break;
      case ItemKind::kStep:
        EncodeStep(c, item, t, stepSize);
        break;
      case ItemKind::kMnemonics: {
        // Writes an entry and moves at past it: NOP with base 0 and target @0200 gives $4E $4F $50
        // 0 2 0. An unresolved target leaves at where it was, but its error already rules the
        // table out.
        auto write = [&](size_t& at, const MnemonicLine& m) {
          size_t target;
          if (!Resolve(c, m.target, target)) return;
          std::copy(m.name.begin(), m.name.end(), t.begin() + static_cast<long>(at));
          at += m.name.size();
          t[at++] = m.base1;
          if (c.secondBase) t[at++] = m.base2;
          Put16(t, at, target);
          at += 2;
        };
        if (item.length >= 0) {
          if (listOf.count(item.length)) {
            c.Error("a second list for mnemonic length " + std::to_string(item.length));
          }
          listOf[item.length] = item.offset;
          size_t at = item.offset;
          for (const MnemonicLine& m : item.mnemonics) write(at, m);
        } else {
          auto groups = GroupByLength(item);
          for (auto& [len, at0] : item.listAt) {
            if (listOf.count(len))
              c.Error("a second list for mnemonic length " + std::to_string(len));
            listOf[len] = at0;
            size_t at = at0;
            // For a length without mnemonics groups[len] makes an empty list, so nothing is
            // written and the zero already there ends it.
            for (const MnemonicLine* m : groups[len]) write(at, *m);
          }
        }
        break;
      }
      case ItemKind::kValues: {
        // The first name lies right after the records and their two closing zeros; each record
        // starts with the offset of its name.
        size_t name = item.offset + 2 + kValueRecordSize * item.values.size();
        Put16(t, kHdrValues, item.offset);
        size_t r = item.offset;
        for (const ValueLine& v : item.values) {
          Put16(t, r, name);
          // Splits a 32-bit value into two words, high word first. The cast to unsigned keeps the
          // shift from copying the sign.
          auto put32 = [&](size_t at, int32_t x) {
            Put16(t, at, static_cast<uint32_t>(x) >> 16);
            Put16(t, at + 2, static_cast<uint32_t>(x) & 0xFFFF);
          };
          put32(r + 2, v.def);
          put32(r + 6, v.mask);
          put32(r + 10, v.min);
          put32(r + 14, v.max);
          r += kValueRecordSize;
          t[name] = static_cast<uint8_t>(v.name.size());
          std::copy(v.name.begin(), v.name.end(), t.begin() + static_cast<long>(name + 1));
          name += 1 + v.name.size();
        }
        break;
      }
    }
  }
  // Runs after the items so that an index line replaces the list found for its length.
  for (auto& [len, r] : c.index) {
    size_t target;
    c.line = r.second;
    if (Resolve(c, r.first, target)) listOf[len] = target;
  }
  for (int len = lay.shortest; len <= lay.longest; ++len) {
    // Each length in the range needs a list. Blocks for lengths 2 and 4 alone are refused for want
    // of 3; an empty block or an index line for 3 fills the gap.
    if (!listOf.count(len)) {
      if (!noMnemonics) c.FileError("no mnemonic list for length " + std::to_string(len));
      continue;
    }
    Put16(t, kHdrIndex + 2 * static_cast<size_t>(len - lay.shortest), listOf[len]);
  }
  // Written last so that a byte given by hand wins over the value computed for its place.
  for (auto& [off, v] : c.headerBytes) {
    if (static_cast<size_t>(off) >= lay.headerEnd) {
      c.Error("header-byte beyond the header", v.second);
      continue;
    }
    t[static_cast<size_t>(off)] = v.first;
  }
  if (!c.errors.empty()) return {{}, c.errors};
  // Balancing must follow the last change to the table, as any byte written later would upset the
  // sum.
  BalanceProcessorTable(t);
  if (CheckProcessorTable(t) != 0) {
    c.FileError("the table fails the loader's layout checks");
    return {{}, c.errors};
  }
  return {t, {}};
}

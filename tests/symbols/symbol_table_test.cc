#include "assembler/source/symbol_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/expr/expression.h"
#include "assembler/source/predefined.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/console.h"

namespace {

std::string Numbered(char letter, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%d", letter, number);
  return text;
}

class SymbolTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    as.console = &console;
    EnterPredefinedSymbols(as);
    as.SecondPass = false;
  }

  Symbol* Enter(const std::string& name) {
    as.NameBuffer = name;
    EnterSymbol(as);
    return as.symbols.CurrentSymbol;
  }

  // "NAME: " at the location counter, as the statement loop defines a label.
  void Label(const std::string& name, Value apc) {
    as.ApcSymbol->value = apc;
    as.LineError = 0;
    Enter(name);
    DefineSymbol(as, KindAddress);
  }

  // "NAME = value" or "NAME == value": the value is evaluated first.
  void Assign(const std::string& name, const std::string& expression, int kind) {
    as.LineError = 0;
    SetLine(as, expression);
    as.ScanPos = 1;
    EvaluateExpression(as, 32, 0x1C);
    Enter(name);
    DefineSymbol(as, kind);
  }

  const SymbolBucket& Bucket(char first) { return SortedBucket(as.symbols, first); }

  static std::vector<std::string> Names(const SymbolBucket& b) {
    std::vector<std::string> names;
    for (Symbol* s = b.head; s; s = s->next) names.push_back(s->name);
    return names;
  }

  // The middle must be the symbol at position count div 2 + 1.
  static void ExpectMiddleInvariant(const SymbolBucket& b) {
    const int half = b.count / 2 + 1;
    Symbol* s = b.head;
    for (int i = 1; i < half && s; ++i) s = s->next;
    ASSERT_EQ(b.middlePos, half);
    ASSERT_EQ(b.middle, s) << "middle is " << (b.middle ? b.middle->name : "none");
  }

  Console console = ScriptedConsole("");
  Assembler as;
};

TEST_F(SymbolTableTest, FiveNamesInOrderLeaveTheMiddleAtTheThird) {
  ClearSymbolTable(as.symbols);  // without APC
  for (const char* name : {"AA", "AB", "AC", "AD", "AE"}) Enter(name);
  const SymbolBucket& b = Bucket('A');
  EXPECT_EQ(Names(b), (std::vector<std::string>{"AA", "AB", "AC", "AD", "AE"}));
  EXPECT_EQ(b.count, 5);
  EXPECT_EQ(b.middlePos, 3);
  ASSERT_NE(b.middle, nullptr);
  EXPECT_EQ(b.middle->name, "AC");
}

TEST_F(SymbolTableTest, MiddleFollowsEveryInsertionOrder) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back(Numbered('N', 1000 + i));
  std::vector<std::vector<std::string>> orders;
  orders.push_back(names);
  orders.emplace_back(names.rbegin(), names.rend());
  std::vector<std::string> shuffled = names;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  orders.push_back(shuffled);
  // Alternating small and large names moves the middle both ways.
  std::vector<std::string> zigzag;
  for (size_t i = 0; i < names.size() / 2; ++i) {
    zigzag.push_back(names[names.size() / 2 - 1 - i]);
    zigzag.push_back(names[names.size() / 2 + i]);
  }
  orders.push_back(zigzag);

  for (const auto& order : orders) {
    ClearSymbolTable(as.symbols);
    for (const std::string& name : order) {
      Enter(name);
      ASSERT_TRUE(as.symbols.SymbolMissing);
      ExpectMiddleInvariant(Bucket('N'));
    }
    std::vector<std::string> sorted = names;
    EXPECT_EQ(Names(Bucket('N')), sorted);
    EXPECT_EQ(as.symbols.SymbolCount, names.size());
  }
}

// More names with one initial letter than 16 bits count: the count and
// the middle's position go on, and the middle stays in the middle.
TEST_F(SymbolTableTest, ABucketOfMoreThan65535NamesKeepsItsMiddle) {
  constexpr int kNames = 70000;
  for (int i = kNames - 1; i >= 0; --i) Enter(Numbered('W', 100000 + i));
  const SymbolBucket& b = Bucket('W');
  EXPECT_EQ(b.count, static_cast<uint32_t>(kNames));
  EXPECT_EQ(b.middlePos, static_cast<uint32_t>(kNames / 2 + 1));
  ASSERT_NE(b.middle, nullptr);
  EXPECT_EQ(b.middle->name, Numbered('W', 100000 + kNames / 2));
  ExpectMiddleInvariant(b);
}

TEST_F(SymbolTableTest, NamesOrderAsUnsignedBytesWithPrefixesFirst) {
  ClearSymbolTable(as.symbols);
  for (const char* name : {"AB", "A", "A_", "A9", "A?", "ABC"}) Enter(name);
  // "9" is 0x39, "?" 0x3F, "B" 0x42, "_" 0x5F.
  EXPECT_EQ(Names(Bucket('A')), (std::vector<std::string>{"A", "A9", "A?", "AB", "ABC", "A_"}));
}

TEST_F(SymbolTableTest, NamesGoToTheBucketOfTheirFirstCharacter) {
  for (const char* name : {"?X", "_Y", "ZED", "3LOOP"}) Enter(name);
  EXPECT_EQ(Names(Bucket('?')), std::vector<std::string>{"?X"});
  EXPECT_EQ(Names(Bucket('_')), std::vector<std::string>{"_Y"});
  EXPECT_EQ(Names(Bucket('Z')), std::vector<std::string>{"ZED"});
  EXPECT_EQ(Names(Bucket('3')), std::vector<std::string>{"3LOOP"});

  std::vector<std::string> visited;
  ForEachSymbol(as.symbols, [&](Symbol& s) { visited.push_back(s.name); });
  // Local labels are never visited; "?" comes first, "_" last.
  EXPECT_EQ(visited, (std::vector<std::string>{"?X", "APC", "FALSE", "SYSDATE", "SYSTIME", "TRUE",
                                               "ZED", "_Y"}));
}

TEST_F(SymbolTableTest, EnterFindsOrInsertsAndMarksUse) {
  Symbol* created = Enter("LOOP");
  EXPECT_TRUE(as.symbols.SymbolMissing);
  EXPECT_EQ(created->flags, 0);  // a new record is all zero
  EXPECT_EQ(created->value, 0);
  const uint32_t count = as.symbols.SymbolCount;

  Symbol* found = Enter("LOOP");
  EXPECT_EQ(found, created);
  EXPECT_FALSE(as.symbols.SymbolMissing);
  EXPECT_EQ(found->flags & SYM_USED, SYM_USED);
  EXPECT_EQ(as.symbols.SymbolCount, count);
}

TEST_F(SymbolTableTest, LookupNeverInserts) {
  as.NameBuffer = "NOWHERE";
  LookupSymbol(as);
  EXPECT_TRUE(as.symbols.SymbolMissing);
  EXPECT_EQ(as.symbols.CurrentSymbol, nullptr);
  as.NameBuffer = "NOWHERE";
  LookupSymbol(as);
  EXPECT_TRUE(as.symbols.SymbolMissing);

  Symbol* s = Enter("HERE");
  EXPECT_EQ(s->flags & SYM_USED, 0);
  as.NameBuffer = "HERE";
  LookupSymbol(as);
  EXPECT_FALSE(as.symbols.SymbolMissing);
  EXPECT_EQ(as.symbols.CurrentSymbol, s);
  EXPECT_EQ(s->flags & SYM_USED, SYM_USED);
}

TEST_F(SymbolTableTest, SymbolsFromARefFileAreMarked) {
  as.symbols.LoadingRefFile = true;
  EXPECT_EQ(Enter("FROMREF")->flags & SYM_FROM_REF, SYM_FROM_REF);
  EXPECT_EQ(Enter("TRUE")->flags & SYM_FROM_REF, SYM_FROM_REF);  // found ones too
  as.symbols.LoadingRefFile = false;
  EXPECT_EQ(Enter("PLAIN")->flags & SYM_FROM_REF, 0);
}

TEST_F(SymbolTableTest, PassTwoFindsButNeverInserts) {
  Symbol* s = Enter("KNOWN");
  as.SecondPass = true;
  const uint32_t count = as.symbols.SymbolCount;
  EXPECT_EQ(Enter("KNOWN"), s);
  EXPECT_FALSE(as.symbols.SymbolMissing);
  as.NameBuffer = "UNKNOWN";
  try {
    EnterSymbol(as);
    FAIL() << "a name pass 1 never entered must stop the run";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.number, 110);
  }
  EXPECT_EQ(as.symbols.SymbolCount, count);
  as.NameBuffer = "UNKNOWN";
  LookupSymbol(as);
  EXPECT_TRUE(as.symbols.SymbolMissing);
}

TEST_F(SymbolTableTest, PassTwoWritesCrossReferenceRecords) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tarn_xref_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(dir);

  Enter("LOOP");
  as.LocalBlock = 3;
  Enter("3LOOP");
  as.SecondPass = true;
  as.opt.XrefOn = true;
  ASSERT_TRUE(CreateOutputFile(as.files.xref.file, "TEST.XRF"));
  as.LineNumber = 42;
  Enter("LOOP");
  Enter("3LOOP");           // local labels are not recorded
  as.LineNumber = 0x1FFFF;  // four digits: the line number modulo 65536
  Enter("TRUE");
  as.opt.XrefOn = false;
  Enter("LOOP");
  ASSERT_TRUE(CloseOutputFile(as.files.xref.file));

  std::ifstream in(dir / "test.xrf", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::current_path(saved);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(text.str(), "002ALOOP\r\nFFFFTRUE\r\n");
}

// Runs two "passes" of a list of definitions and collects the errors of the
// lines in pass 2 (ReportError records them only there).
struct Definition {
  const char* name;
  const char* expression;  // nullptr: a label at `value`
  int kind;
  Value value;
};

struct DefinitionCase {
  const char* title;
  std::vector<Definition> lines;
  std::vector<int> pass2Errors;    // LineError of each line in pass 2
  std::vector<Value> pass2Values;  // value of the symbol after each line in pass 2
};

void PrintTo(const DefinitionCase& c, std::ostream* os) {
  *os << c.title;
}

class DefineSymbolTest : public SymbolTableTest,
                         public ::testing::WithParamInterface<DefinitionCase> {};

TEST_P(DefineSymbolTest, BothPasses) {
  const DefinitionCase& c = GetParam();
  std::vector<int> errors;
  std::vector<Value> values;
  for (bool second : {false, true}) {
    as.SecondPass = second;
    for (const Definition& d : c.lines) {
      if (d.expression) {
        Assign(d.name, d.expression, d.kind);
      } else {
        Label(d.name, d.value);
      }
      if (second) {
        errors.push_back(as.LineError);
        values.push_back(as.symbols.CurrentSymbol->value);
      }
    }
  }
  EXPECT_EQ(errors, c.pass2Errors);
  EXPECT_EQ(values, c.pass2Values);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DefineSymbolTest,
    ::testing::Values(
        DefinitionCase{"SameValueTwice", {{"X", "5", 0, 0}, {"X", "5", 0, 0}}, {0, 0}, {5, 5}},
        DefinitionCase{"OtherValue", {{"X", "5", 0, 0}, {"X", "6", 0, 0}}, {30, 30}, {5, 5}},
        DefinitionCase{"Redefinable", {{"X", "1", 0x80, 0}, {"X", "2", 0x80, 0}}, {0, 0}, {1, 2}},
        DefinitionCase{
            "RedefinableAfterPlain", {{"X", "1", 0, 0}, {"X", "2", 0x80, 0}}, {30, 30}, {1, 1}},
        DefinitionCase{
            "PlainAfterRedefinable", {{"X", "1", 0x80, 0}, {"X", "1", 0, 0}}, {30, 30}, {1, 1}},
        DefinitionCase{
            "LabelThenSameValue", {{"L", nullptr, 1, 0}, {"L", "0", 0, 0}}, {30, 30}, {0, 0}},
        DefinitionCase{"LabelTwiceSameAddress",
                       {{"L", nullptr, 1, 16}, {"L", nullptr, 1, 16}},
                       {0, 0},
                       {16, 16}},
        DefinitionCase{"LabelTwiceOtherAddress",
                       {{"L", nullptr, 1, 16}, {"L", nullptr, 1, 17}},
                       {30, 30},
                       {16, 16}},
        // Used before its definition: the use makes it forward, the definition
        // is still its first one.
        DefinitionCase{"ForwardUse", {{"Y", "X+1", 0, 0}, {"X", "7", 0, 0}}, {31, 0}, {0, 7}},
        DefinitionCase{"PredefinedSameValue", {{"TRUE", "-1", 0, 0}}, {0}, {-1}},
        DefinitionCase{"PredefinedOtherValue", {{"FALSE", "1", 0, 0}}, {30}, {0}}),
    [](const auto& param) { return std::string(param.param.title); });

TEST_F(SymbolTableTest, ForwardMarkChangesMeaningBetweenPasses) {
  Assign("Y", "X", 0);  // X used before its definition
  as.NameBuffer = "X";
  LookupSymbol(as);
  Symbol* x = as.symbols.CurrentSymbol;
  EXPECT_EQ(x->flags & (SYM_FORWARD | SYM_DEFINED), SYM_FORWARD);
  Assign("X", "9", 0);
  EXPECT_EQ(x->flags & (SYM_FORWARD | SYM_DEFINED), SYM_FORWARD | SYM_DEFINED);
  EXPECT_EQ(x->value, 9);

  as.SecondPass = true;  // the definition in pass 2 clears the mark
  Assign("X", "9", 0);
  EXPECT_EQ(x->flags & (SYM_FORWARD | SYM_DEFINED), SYM_DEFINED);
}

TEST_F(SymbolTableTest, AnUnknownValueDefinesZero) {
  Assign("X", "UNKNOWN*2", 0);
  Symbol* x = as.symbols.CurrentSymbol;
  EXPECT_EQ(x->flags & (SYM_DEFINED | SYM_KIND_MASK), SYM_DEFINED | KindValue);
  EXPECT_EQ(x->value, 0);
}

TEST_F(SymbolTableTest, LabelsKeepTheirPassOneValueAndMarkTheLine) {
  Label("START", 0x100);
  EXPECT_TRUE(as.LabelOnLine);
  EXPECT_EQ(as.symbols.CurrentSymbol->flags & (SYM_DEFINED | SYM_KIND_MASK),
            SYM_DEFINED | KindAddress);
  as.SecondPass = true;
  Label("START", 0x104);
  EXPECT_EQ(as.symbols.CurrentSymbol->value, 0x100);
  EXPECT_EQ(as.LineError, 0);
}

struct LocalNameCase {
  uint16_t block;
  std::string name;
  std::string local;
};

TEST_F(SymbolTableTest, LocalNames) {
  const std::string name32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const LocalNameCase cases[] = {
      {3, "LOOP", "3LOOP"},     {0, "LOOP", "0LOOP"},
      {10003, "LOOP", "3LOOP"},  // blocks 10000 labels apart share their names
      {9999, "X", "9999X"},     {123, name32, "123" + name32.substr(0, 29)},
  };
  for (const LocalNameCase& c : cases) {
    as.LocalBlock = c.block;
    as.NameBuffer = c.name;
    MakeLocalName(as);
    EXPECT_EQ(as.NameBuffer, c.local) << c.block << " " << c.name;
  }
}

TEST_F(SymbolTableTest, UnusedRefSymbolsAreRemoved) {
  as.symbols.LoadingRefFile = true;
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) names.push_back(Numbered('R', 100 + i));
  for (const std::string& name : names) Assign(name, "1", 0);
  Symbol* syscall = Enter("SYS");
  syscall->flags |= SYM_DEFINED | KindSyscall;
  as.symbols.LoadingRefFile = false;
  as.macro.MacroDefinitionCount = 2;
  // Used: the first, the middle and the last of bucket R.
  for (const char* used : {"R100", "R150", "R199"}) Enter(used);
  Enter("REAL");  // an ordinary symbol stays
  const uint32_t before = as.symbols.SymbolCount;
  const SymbolBucket& r = Bucket('R');
  const uint32_t count = r.count, middlePos = r.middlePos;

  as.RefCount = 1;
  RemoveUnusedRefSymbols(as);

  EXPECT_EQ(console.output, "98 unused symbols removed\n");
  EXPECT_EQ(as.symbols.SymbolCount, before - 98);
  const std::vector<std::string> left = Names(r);
  EXPECT_EQ(left, (std::vector<std::string>{"R100", "R150", "R199", "REAL"}));
  EXPECT_EQ(Names(Bucket('S')), (std::vector<std::string>{"SYSDATE", "SYSTIME"}));
  EXPECT_EQ(as.macro.MacroDefinitionCount, 1u);
  EXPECT_EQ(r.count, count);  // pass 2 inserts nothing: counts stay
  EXPECT_EQ(r.middlePos, middlePos);
  ASSERT_NE(r.middle, nullptr);
  EXPECT_NE(std::find(left.begin(), left.end(), r.middle->name), left.end());
  as.SecondPass = true;
  as.NameBuffer = "R101";
  LookupSymbol(as);
  EXPECT_TRUE(as.symbols.SymbolMissing);
  EXPECT_THROW(Enter("R101"), FatalStop);
  EXPECT_NE(Enter("R150"), nullptr);
}

// Whatever the order in which names come and whichever of them are
// removed, every name left is found, by lookup and in its bucket's sorted
// list, and no removed name is.
TEST_F(SymbolTableTest, EveryNameLeftIsFoundInAnyOrderOfInsertionAndRemoval) {
  std::mt19937 random(1996);
  for (int round = 0; round < 40; ++round) {
    Assembler a;
    a.console = &console;
    EnterPredefinedSymbols(a);
    a.SecondPass = false;
    auto enter = [&](const std::string& name) {
      a.NameBuffer = name;
      EnterSymbol(a);
    };
    // Up to 600 names of a few characters, crowded into a few buckets, so
    // that names share index slots and the index grows.
    static const char kFirst[] = "RST?_";
    static const char kNext[] = "0123456789AB_";
    std::set<std::string> names;
    const size_t count = 20 + random() % 580;
    while (names.size() < count) {
      std::string name(1, kFirst[random() % 5]);
      for (size_t n = random() % 4; n > 0; --n) name += kNext[random() % 13];
      names.insert(name);
    }
    std::vector<std::string> order(names.begin(), names.end());
    std::shuffle(order.begin(), order.end(), random);
    // Most come from a .REF file, the others from the source; a random
    // part of the loaded ones is used afterwards, in another order.
    std::set<std::string> left;
    std::vector<std::string> loaded;
    for (const std::string& name : order) {
      const bool fromRef = random() % 4 != 0;
      a.symbols.LoadingRefFile = fromRef;
      enter(name);
      if (fromRef) {
        loaded.push_back(name);
      } else {
        left.insert(name);
      }
    }
    a.symbols.LoadingRefFile = false;
    std::shuffle(loaded.begin(), loaded.end(), random);
    const auto usedShare = static_cast<unsigned>(random() % 5);  // none to most of them
    for (const std::string& name : loaded) {
      if (random() % 4 < usedShare) {
        enter(name);
        left.insert(name);
      }
    }
    a.RefCount = 1;
    RemoveUnusedRefSymbols(a);
    // Names entered after the removal go into the shortened lists as well.
    for (int n = 0; n < 5; ++n) {
      std::string name(1, kFirst[random() % 5]);
      name += "Z" + std::to_string(random() % 100);
      if (names.insert(name).second) {
        enter(name);
        left.insert(name);
      }
    }

    a.SecondPass = true;
    for (const std::string& name : names) {
      a.NameBuffer = name;
      LookupSymbol(a);
      const bool kept = left.count(name) != 0;
      ASSERT_EQ(a.symbols.SymbolMissing, !kept) << name << " in round " << round;
      if (kept) {
        ASSERT_EQ(a.symbols.CurrentSymbol->name, name) << "round " << round;
      }
    }
    std::set<std::string> listed;
    for (char first : std::string(kFirst)) {
      const SymbolBucket& b = SortedBucket(a.symbols, first);
      std::vector<std::string> list;
      bool middleListed = b.middle == nullptr && b.head == nullptr;
      for (Symbol* s = b.head; s; s = s->next) {
        list.push_back(s->name);
        middleListed = middleListed || s == b.middle;
      }
      ASSERT_TRUE(std::is_sorted(list.begin(), list.end())) << "round " << round;
      ASSERT_TRUE(middleListed) << first << " in round " << round;
      listed.insert(list.begin(), list.end());
    }
    std::set<std::string> expected = left;
    for (const std::string& name : listed) {
      if (!names.count(name)) expected.insert(name);  // a predefined symbol
    }
    ASSERT_EQ(listed, expected) << "round " << round;
  }
}

// Names that share their tag are told apart by the names themselves: for
// every length up to a name's maximum, names differing in one character
// alone, wherever it stands, and names of other lengths under the same tag.
TEST(SymbolIndexTest, NamesUnderOneTagDifferingInAnyOneCharacter) {
  SymbolTable table;
  constexpr uint32_t kTag = 0x5A5A5A5A;
  std::vector<std::string> names;
  for (size_t length = 1; length <= kNameMax; ++length) {
    const std::string base(length, 'A');
    names.push_back(base);
    for (size_t k = 0; k < length; ++k) {
      std::string changed = base;
      changed[k] = 'B';
      names.push_back(changed);
    }
  }
  for (const std::string& name : names) NewSymbolRecord(table, name, kTag);
  for (const std::string& name : names) {
    const Symbol* found = FindSymbol(table, name, kTag);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->name, name);
  }
  EXPECT_EQ(FindSymbol(table, std::string(kNameMax + 1, 'A'), kTag), nullptr);
  EXPECT_EQ(FindSymbol(table, "AC", kTag), nullptr);
}

// The tag is a function of the whole name: the same name in other storage
// has the same tag, and a changed character, or a longer name with a zero
// byte more, gives another tag in nearly every case.
TEST(SymbolIndexTest, TheTagTakesEveryCharacter) {
  int same = 0, compared = 0;
  for (size_t length = 0; length <= kNameMax; ++length) {
    const std::string base(length, 'Q');
    const std::string copy = base.c_str();
    EXPECT_EQ(NameTag(base), NameTag(copy));
    EXPECT_NE(NameTag(base), NameTag(base + std::string(1, '\0')));
    for (size_t k = 0; k < length; ++k) {
      std::string changed = base;
      changed[k] = 'R';
      same += NameTag(changed) == NameTag(base);
      ++compared;
    }
  }
  EXPECT_EQ(same, 0) << "of " << compared;
}

TEST_F(SymbolTableTest, NothingIsRemovedWithoutARefFileInThePass) {
  as.symbols.LoadingRefFile = true;
  Assign("R1", "1", 0);
  as.symbols.LoadingRefFile = false;
  as.RefCount = 0;
  RemoveUnusedRefSymbols(as);
  EXPECT_EQ(Names(Bucket('R')), std::vector<std::string>{"R1"});
  EXPECT_EQ(console.output, "");
}

TEST_F(SymbolTableTest, RemovingTheMiddleOfALongBucketKeepsTheListWhole) {
  // The middle is not the head here: its predecessor must skip it.
  as.symbols.LoadingRefFile = true;
  for (const char* name : {"MA", "MB", "MC", "MD", "ME"}) Assign(name, "1", 0);
  as.symbols.LoadingRefFile = false;
  for (const char* used : {"MA", "MB", "MD", "ME"}) Enter(used);
  ASSERT_EQ(Bucket('M').middle->name, "MC");
  as.RefCount = 1;
  RemoveUnusedRefSymbols(as);
  EXPECT_EQ(Names(Bucket('M')), (std::vector<std::string>{"MA", "MB", "MD", "ME"}));
  EXPECT_EQ(Bucket('M').middle->name, "MD");
}

TEST_F(SymbolTableTest, MacrosAreMarkedUndefinedBetweenThePasses) {
  Symbol* macro = Enter("MAC");
  macro->flags = SYM_DEFINED | KindMacro;
  Symbol* syscall = Enter("SYS");
  syscall->flags = SYM_DEFINED | KindSyscall;
  Symbol* loaded = Enter("SYSREF");
  loaded->flags = SYM_DEFINED | SYM_FROM_REF | KindSyscall;
  Symbol* value = Enter("VAL");
  value->flags = SYM_DEFINED | KindValue;
  MarkMacrosUndefined(as);
  EXPECT_EQ(macro->flags & SYM_SET, SYM_SET);
  EXPECT_EQ(syscall->flags & SYM_SET, SYM_SET);
  EXPECT_EQ(loaded->flags & SYM_SET, 0);
  EXPECT_EQ(value->flags & SYM_SET, 0);
}

}  // namespace

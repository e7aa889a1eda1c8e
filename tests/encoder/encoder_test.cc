#include <algorithm>
#include <random>

#include "assembler/encoder/encoding_ops.h"
#include "tests/encoder/encoder_harness.h"

namespace {

std::vector<uint8_t> Demo8() {
  return Compile(ReadFile(std::string(TARN_SOURCE_DIR) + "/processors/demo8.tpd"));
}

struct Case {
  const char* statement;
  const char* bytes;
  int error;
};

TEST(Encoder, Demo8Statements) {
  const Case cases[] = {
      {"LD A,5", "3E05", 0},    {"LD A , 5", "3E05", 0}, {"LD B,5", "", 41},  {"LD A", "3E", 42},
      {"LD A,300", "3E2C", 21}, {"ld a,5", "3E05", 0},   {"LDX A,5", "", 43}, {"XY A,5", "", 44},
  };
  for (const Case& c : cases) {
    EncoderHarness h(Demo8());
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
    EXPECT_EQ(o.fatal, 0) << c.statement;
  }
}

TEST(Encoder, HeldBackErrorIsShownAtItsOperand) {
  EncoderHarness h(Demo8());
  Outcome o = h.Run("LD A,300");
  EXPECT_EQ(o.column, 6);  // the "3" of 300
}

// A table exercising name ranges, register sets, the value and accumulator
// stores, nested calls and the padding rules.
const char kActions[] = R"(
processor "ACTIONS"
byte-order lsb-first
action-bytes 8
groups 1 5 9 13 17 21 25 29

variants
  default 0
end
wxyz:
names
  W 0
  X 1
  Y 2
  Z 3
end
regs:
names
  R[0-7] 10
  SP 99
end

mnemonics
  REG $00 reg
  SET $00 set
  VALLSB $00 vallsb
  VALMSB $00 valmsb
  STORE1 $00 store1
  STORE2 $00 store2
  THREE $00 three
  DEEP $00 deep
  RETURN $00 return
  BADKIND $00 badkind
  LONGNAME1 $00 three
end

reg:    match regs do count.0 1, match.0 0 else error
set:    regset wxyz do count.0 2, store.0 3 else error
vallsb: expr 16 do count.0 2, value.0 $42 else error
valmsb: expr 16 do count.0 2, value.0 $C2 else error
store1: always do count.0 2, accset $34, store.0 1
store2: always do count.0 2, accset $34, store.0 2
three:  always do count.0 3, byte.0 $11, addnext.0 $22, count.1 0
deep:   call deep
return: always ok return
badkind:
        test 25 0
)";

TEST(Encoder, NameListsRegisterSetsAndStores) {
  const Case cases[] = {
      {"REG R5", "0F", 0},     {"REG R5,", "0F", 0},         {"REG R5X", "", 41},
      {"REG SP", "63", 0},     {"REG R8", "", 41},           {"SET W|Y|Z", "0D00", 0},
      {"SET W..Z", "0F00", 0}, {"SET Z..W", "", 47},         {"SET W|W", "0100", 47},
      {"SET W|", "0100", 47},  {"VALLSB H'1234", "3412", 0}, {"VALMSB H'1234", "1234", 0},
      {"STORE1", "3400", 0},   {"STORE2", "0034", 0},
  };
  for (const Case& c : cases) {
    EncoderHarness h(Compile(kActions));
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
  }
}

TEST(Encoder, LongMnemonicsCountOnTheirFirstEightCharacters) {
  // The table's longest mnemonic has 9 characters, so all of them count.
  EncoderHarness h(Compile(kActions));
  EXPECT_EQ(h.Run("LONGNAME1").bytes, "112200");
  EXPECT_EQ(h.Run("LONGNAME2").error, 44);
}

// A table whose longest mnemonic has 8 characters, and the two tests of the
// low byte against nibble bounds and against a limit.
const char kLowTests[] = R"(
processor "LOW"
mnemonics
  LONGNAME $00 long
  IN $00 in
  LT $00 lt
end
long:   always do count.0 1, byte.0 $11
in:     expr 8 ok next else error
        lowin $52 do count.0 1, byte.0 $AA else error
lt:     expr 8 ok next else error
        lowlt 16 do count.0 1, byte.0 $BB else error
)";

TEST(Encoder, LowByteInNibbleRangeAndBelowALimit) {
  const Case cases[] = {
      {"IN 1", "", 41},     {"IN 2", "AA", 0},  {"IN 5", "AA", 0}, {"IN 6", "", 41},
      {"IN 258", "AA", 21},  // too wide: reported, and its low byte still tested
      {"LT 0", "BB", 0},    {"LT 15", "BB", 0}, {"LT 16", "", 41}, {"LT 255", "", 41},
  };
  for (const Case& c : cases) {
    EncoderHarness h(Compile(kLowTests));
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
  }
}

TEST(Encoder, MnemonicsOfMoreThanEightCharactersCountOnTheirFirstEight) {
  const Case cases[] = {
      {"LONGNAME", "11", 0}, {"LONGNAMEX", "11", 0}, {"LONGNAMEXYZ12", "11", 0},
      {"LONGNAMX", "", 44},  {"LONGNAM", "", 44},    {"LONGNAMXY", "", 44},
      {"LONGNA", "", 44},    {"I", "", 43},
  };
  for (const Case& c : cases) {
    EncoderHarness h(Compile(kLowTests));
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
  }
}

TEST(Encoder, FatalErrorsOfTheTable) {
  const Case cases[] = {{"DEEP", "", 111}, {"RETURN", "", 111}, {"BADKIND", "", 101}};
  for (const Case& c : cases) {
    EncoderHarness h(Compile(kActions));
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.fatal, c.error) << c.statement;
    EXPECT_EQ(o.bytes, "") << c.statement;
  }
}

TEST(Encoder, AddressUnitPaddingAndWordAlignment) {
  std::string wide = kActions;
  wide.replace(wide.find("groups"), 0, "bits-per-unit 16\n");
  EncoderHarness h(Compile(wide));
  EXPECT_EQ(h.Run("THREE").bytes, "11220000");  // 3 bytes and one byte 0
  EXPECT_EQ(LocationCounter(h.as), 2u);

  std::string aligned = kActions;
  aligned.replace(aligned.find("groups"), 0, "word-align yes\n");
  EncoderHarness a(Compile(aligned));
  SetLocationCounter(a.as, 5);
  EXPECT_EQ(a.Run("THREE").bytes, "00112200");
}

// Steps, offsets and counts that point outside the table or the code buffer
// are faulty tables: fatal error 101, never a read or write outside.
TEST(Encoder, FaultyTablesAreFatal101) {
  std::vector<uint8_t> t = Demo8();
  // The LD program starts at 78: its first flow word is at 84.
  struct Patch {
    size_t at;
    std::vector<uint8_t> bytes;
  } patches[] = {
      {84, {0x2F, 0xFF}},  // jump far beyond the end of the table
      {78, {0x7F, 0xF0}},  // name list far outside
      {80, {0x0F, 0x30}},  // group 0 count 48: beyond the code buffer
      {86, {0xFF, 0x00}},  // unknown test kind 63
      {8, {0x22}},         // group 0 at offset 34: its byte would be B[35]
  };
  for (const Patch& p : patches) {
    std::vector<uint8_t> bad = t;
    std::copy(p.bytes.begin(), p.bytes.end(), bad.begin() + static_cast<long>(p.at));
    if (CheckProcessorTable(bad) != 0) continue;  // refused when loaded: fine too
    EncoderHarness h(bad);
    Outcome o = h.Run("LD A,5");
    EXPECT_EQ(o.fatal, 101) << "patch at " << p.at;
  }
}

// A fault counts only where a program reaches it: a broken jump in the RMB
// program, which lies right behind the one of DEX, leaves DEX and the other
// programs alone, before and after RMB has run into it.
TEST(Encoder, FaultsCountOnlyWhereTheProgramRunsIntoThem) {
  std::vector<uint8_t> t = ShippedTable("6502.PRO");
  size_t at = TableWord(t, kHdrIndex + 2u * (4u - t[kHdrShortest]));
  MnemonicEntry e;
  while (ReadMnemonicEntry(t, at, 4, e) && e.name != "RMB0") at = e.next;
  ASSERT_EQ(e.name, "RMB0");
  // Its first step: on success a jump far beyond the end of the table.
  const size_t flow = e.program + 2u + t[kHdrActionBytes];
  t[flow] = 0x2F;
  t[flow + 1] = 0xFF;
  ASSERT_EQ(CheckProcessorTable(t), 0);
  EncoderHarness h(t);
  h.as.proc.ProcSelection = 1;  // CMOS: the variant test of RMB matches
  const Case cases[] = {{"DEX", "CA", 0}, {"LDA #1", "A901", 0}, {"RMB0 5", "", 101},
                        {"DEX", "CA", 0}, {"RMB1 5", "", 101},   {"STA 300,X", "9D2C01", 0}};
  for (const Case& c : cases) {
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.fatal, c.error) << c.statement;
  }
}

// Random damage to a real table: whatever the bytes, the encoder ends (with
// or without an error) and stays inside the table and the buffer.
TEST(Encoder, DamagedTablesNeverRunAway) {
  const std::vector<uint8_t> z80 = ShippedTable("Z80.PRO");
  const char* statements[] = {"LD A,(IX+5)", "LD (1234),HL", "BIT 3,(IY-2)", "JR NZ,0",
                              "EX AF,AF'",   "ADD IX,SP",    "OUT (C),A",    "RST 56"};
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> t = z80;
    for (int k = 0; k < 4; ++k) {
      size_t at = kHdrIndex + random() % (t.size() - kHdrIndex);
      t[at] = static_cast<uint8_t>(random());
    }
    if (CheckProcessorTable(t) != 0) continue;
    for (const char* s : statements) {
      EncoderHarness h(t);
      Outcome o = h.Run(s);
      // 110: the damaged program evaluated a name this pass-2-only run never
      // entered; a complaint of the evaluator, not a runaway.
      EXPECT_TRUE(o.fatal == 0 || o.fatal == 101 || o.fatal == 110 || o.fatal == 111) << o.fatal;
    }
  }
}

TEST(Encoder, ShippedTablesAgreeWithTheirDescriptions) {
  for (const char* name : {"6502", "z80", "demo8"}) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(ShippedTable(upper + ".PRO"),
              Compile(ReadFile(std::string(TARN_SOURCE_DIR) + "/processors/" + name + ".tpd")))
        << name;
  }
}

// Groups two bytes apart: a value of two bytes in group 0 runs into the
// count of group 1. A slot override moves the actions to another group.
const char kPlacement[] = R"(
processor "PLACEMENT"
byte-order lsb-first
action-bytes 12
groups 1 3 5 7 9 11 13 15

variants
  default 0
end
pairs:
names
  AB 1
  AC 2
  [B-D]X 5
  Q 9
end

mnemonics
  OVER $00 over
  WIDE $00 wide
  FINE $00 fine
  SPILL $00 spill
  PAIR $00 pair
end

over:   always do slot 1, count.0 1, byte.0 $AA, slot 8, count.0 1, byte.0 $BB
wide:   always do count.0 1, value.0 40
fine:   always do count.0 1, byte.0 $CC
spill:  expr 16 do count.0 1, value.0 2 else error
pair:   match pairs do count.0 1, match.0 0 else error
)";

// Actions run at the positions checked when their step was decoded, under
// a slot override at the position of the override's group; an action whose
// bytes lie outside the code buffer is fatal only when it runs.
TEST(Encoder, ActionsWriteWhereTheirGroupsLie) {
  const Case cases[] = {
      {"OVER", "BBAA", 0},          // group 0, then group 1 written under the override
      {"WIDE", "", 101},            // 40 bytes from B[2]: beyond the buffer
      {"FINE", "CC", 0},            // the same table, after the fault
      {"SPILL H'0105", "0500", 0},  // the high byte is group 1's count
      {"SPILL 5", "05", 0},
  };
  EncoderHarness h(Compile(kPlacement));
  for (const Case& c : cases) {
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.fatal, c.error) << c.statement;
  }
}

// Actions of one step that write the same byte, or change the value that
// a later one writes, act in the order they are written.
const char kOrder[] = R"(
processor "ORDER"
byte-order lsb-first
action-bytes 14
groups 1 3 5 7 9 11 13 15

variants
  default 0
end

mnemonics
  LAST $00 last
  ADDED $00 added
  BASED $10 based
  LOST $10 lost
  STEPS $00 steps
  MOVED $00 moved
  HIGH $00 high
end

last:   always do count.0 1, byte.0 $11, add.0 1, byte.0 $22
added:  always do count.0 1, add.0 1, byte.0 $33
based:  always do count.0 1, base.0 1, add.0 2
lost:   always do count.0 1, add.0 5, base.0 0
steps:  expr 16 do count.0 1, accset 1, valueop 0, value.0 1
moved:  expr 16 do count.0 2, move.0 $81, value.0 1
high:   expr 16 do count.0 2, value.0 $C2, count.1 1, byte.1 $EE
)";

TEST(Encoder, WritesOfOneStepActInOrder) {
  const Case cases[] = {
      {"LAST", "22", 0},
      {"ADDED", "33", 0},
      {"BASED", "13", 0},
      {"LOST", "10", 0},
      {"STEPS 5", "06", 0},
      {"MOVED H'0107", "0700", 0},
      {"HIGH H'1234", "1201EE", 0},
  };
  EncoderHarness h(Compile(kOrder));
  for (const Case& c : cases) {
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
  }
}

// A scan to a character passes over quoted characters, so a comma between
// quotes does not end the operand; a quote with nothing quoted behind it is
// passed alone.
TEST(Encoder, ScanPassesOverQuotedCharacters) {
  const Case cases[] = {
      {"STA \",\",X", "952C", 0},  {"STA \"\"\"\",X", "9522", 0}, {"STA \"a\",Y", "996100", 0},
      {"STA \",", "", 41},         {"STA \"", "8D0D00", 2},       {"STA 1,\",\"", "", 41},
      {"STA \"\",X", "9D0000", 2},
  };
  EncoderHarness h(ShippedTable("6502.PRO"));
  for (const Case& c : cases) {
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
  }
}

// A search of a name list starts at the first entry the character may
// begin and goes on through the later ones; ranges add the offset.
TEST(Encoder, NameListSearchTriesEveryEntryInOrder) {
  const Case cases[] = {
      {"PAIR AB", "01", 0}, {"PAIR AC", "02", 0}, {"PAIR BX", "05", 0}, {"PAIR DX", "07", 0},
      {"PAIR Q", "09", 0},  {"PAIR AD", "", 41},  {"PAIR EX", "", 41},  {"PAIR ab", "01", 0},
  };
  EncoderHarness h(Compile(kPlacement));
  for (const Case& c : cases) {
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.error, c.error) << c.statement;
  }
}

// A name list that runs out of the table is a fault only for a search that
// reads past the end: a name found before it is used.
TEST(Encoder, NameListLeavingTheTableFaultsWhereTheSearchGetsThere) {
  std::vector<uint8_t> t = Compile(kPlacement);
  const size_t list = t.size();
  for (uint8_t b : {uint8_t{'A'}, uint8_t{1}, uint8_t{7}, uint8_t{'B'}, uint8_t{'C'}})
    t.push_back(b);
  size_t at = TableWord(t, kHdrIndex + 2u * (4u - t[kHdrShortest]));
  MnemonicEntry e;
  while (ReadMnemonicEntry(t, at, 4, e) && e.name != "PAIR") at = e.next;
  ASSERT_EQ(e.name, "PAIR");
  t[e.program] = static_cast<uint8_t>(kStepNameList | list >> 8);  // the step's list moves
  t[e.program + 1] = static_cast<uint8_t>(list);
  const Case cases[] = {
      {"PAIR A", "07", 0}, {"PAIR B", "", 101}, {"PAIR Z", "", 101}, {"PAIR A", "07", 0}};
  EncoderHarness h(t);
  for (const Case& c : cases) {
    Outcome o = h.Run(c.statement);
    EXPECT_EQ(o.bytes, c.bytes) << c.statement;
    EXPECT_EQ(o.fatal, c.error) << c.statement;
  }
}

// Register names written together, without separators: a damaged list whose first
// name has no characters matches without moving on; the set ends there
// instead of being read for ever.
TEST(Encoder, JoinedRegisterSetEndsAtANameOfNoCharacters) {
  std::string joined = kActions;
  joined.replace(joined.find("regset wxyz"), 11, "regset.k wxyz");
  std::vector<uint8_t> t = Compile(joined);
  EncoderHarness good(t);
  EXPECT_EQ(good.Run("SET Z").bytes, "0800");
  const uint8_t w[] = {'W', 1, 0, 'X', 1, 1};
  auto at = std::search(t.begin(), t.end(), std::begin(w), std::end(w));
  ASSERT_NE(at, t.end());
  at[0] = 1;  // W's entry becomes a name of no characters, value 0, and ends the list
  at[1] = 0;
  EncoderHarness damaged(t);
  Outcome o = damaged.Run("SET");
  EXPECT_EQ(o.bytes, "0100");
  EXPECT_EQ(o.error, 0);
  EXPECT_EQ(damaged.Run("SET X").error, 41);
}

}  // namespace

namespace {

const char kValues[] = R"(
processor "VALUES"
action-bytes 6
variants
  default $00
  SMALL mask $FE value $00
  LARGE mask $FE value $01
  FAST mask $FD value $02
end
large:
bytes $01 $01 $00
values
  BANK default 3 mask $FFFFFFFF min 1 max 10
  PAGE default -1 mask $FF min 0 max 255
end
mnemonics
  BANKED $00 banked
  BIG $00 big
end
banked: always do count.0 1, byte.0 $10, scan.0 $A0
big:    variant large do count.0 1, byte.0 $77 else error
)";

// Runs a directive handler on its operand text.
int Directive(EncoderHarness& h, void (*handler)(Assembler&), const std::string& operands) {
  SetLine(h.as, operands);
  h.as.ScanPos = 1;
  h.as.LineError = 0;
  handler(h.as);
  return h.as.LineError;
}

TEST(ProcessorDirectives, ProcvalSetsValuesTheProgramsUse) {
  EncoderHarness h(Compile(kValues));
  EXPECT_EQ(h.as.proc.ProcValues[0], 3);  // the defaults after a reset
  EXPECT_EQ(h.as.proc.ProcValues[1], -1);
  EXPECT_EQ(h.Run("BANKED").bytes, "13");
  EXPECT_EQ(Directive(h, DirectiveProcval, "BANK 5"), 0);
  EXPECT_EQ(h.Run("BANKED").bytes, "15");
  EXPECT_EQ(Directive(h, DirectiveProcval, "BANK 0"), 21);  // below the minimum
  EXPECT_EQ(Directive(h, DirectiveProcval, "BANK 11"), 21);
  EXPECT_EQ(h.as.proc.ProcValues[0], 5);
  EXPECT_EQ(Directive(h, DirectiveProcval, "BANK DEFAULT,PAGE 300"), 0);  // 300 AND FF fits
  EXPECT_EQ(h.as.proc.ProcValues[0], 3);
  EXPECT_EQ(h.as.proc.ProcValues[1], 300);
  EXPECT_EQ(Directive(h, DirectiveProcval, "COLOUR 1"), 41);
  EXPECT_EQ(Directive(h, DirectiveProcval, "BANK,1"), 45);
}

TEST(ProcessorDirectives, ProcsetAppliesVariantsInOrder) {
  EncoderHarness h(Compile(kValues));
  EXPECT_EQ(h.Run("BIG").error, 41);
  EXPECT_EQ(Directive(h, DirectiveProcset, "LARGE,FAST"), 0);
  EXPECT_EQ(h.as.proc.ProcSelection, 3);
  EXPECT_EQ(h.Run("BIG").bytes, "77");
  EXPECT_EQ(Directive(h, DirectiveProcset, "SMALL,NOSUCH"), 41);
  EXPECT_EQ(h.as.proc.ProcSelection, 2);  // SMALL was applied before the error
  EXPECT_EQ(Directive(h, DirectiveProcset, ""), 41);
}

}  // namespace

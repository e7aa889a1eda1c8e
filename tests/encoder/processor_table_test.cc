#include "tests/encoder/encoder_harness.h"

namespace {

// The four lines of the DEMO8 description as the documentation gives them.
const char kDemo8[] =
    "00600100010102040105090D1115191D025E083900000000\r\n"
    "000000000000000044454D4F382020202020202020202020\r\n"
    "20202020202020202020202020202000020200444C443E00\r\n"
    "4E0041010000404A080120009001C3080901410180000000\r\n";

TEST(ProcessorTable, Demo8LoadsAndEqualsItsDescription) {
  std::vector<uint8_t> t;
  ASSERT_EQ(LoadProcessorTable(kDemo8, t), 0);
  EXPECT_EQ(t.size(), 96u);
  EXPECT_EQ(t, Compile(ReadFile(std::string(TARN_SOURCE_DIR) + "/processors/demo8.tpd")));
  EXPECT_EQ(FormatProcessorText(t), kDemo8);
}

TEST(ProcessorTable, AnySingleChangedByteFailsTheLoad) {
  std::string text = kDemo8;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') continue;
    std::string bad = text;
    bad[i] = bad[i] == '7' ? '8' : '7';
    size_t line = i / 50, column = i % 50;
    size_t byte = line * 24 + column / 2;
    std::vector<uint8_t> t;
    EXPECT_EQ(LoadProcessorTable(bad, t), byte == kHdrFormat ? 108 : 101) << "byte " << byte;
  }
}

// kDemo8 with its last three bytes (00 00 00) moved to a line of their own.
std::string Demo8WithLastLine(const char* line) {
  std::string text = kDemo8;
  text.erase(text.size() - 8, 6);
  text += line;
  text += "\r\n";
  return text;
}

TEST(ProcessorTable, DigitsAndLines) {
  std::string lower = kDemo8;
  ASSERT_EQ(lower[71], 'D');
  lower[71] = 'd';
  std::string longer = kDemo8;
  longer += "00\n";
  // The size says 256 bytes more than the file gives (zeros, whose sum is
  // 0), the balance byte (0x39) makes up for the size's changed digit.
  std::string cut = kDemo8;
  cut.replace(0, 4, "0160");
  cut.replace(38, 2, "38");
  struct Case {
    std::string text;
    int error;
  } cases[] = {
      {"", 101},
      {"006\r\n", 101},                      // first line shorter than 4 characters
      {lower, 101},                          // a lower-case digit
      {longer, 101},                         // more bytes than the size
      {cut, 101},                            // fewer bytes than the size: a cut file
      {Demo8WithLastLine("0000007"), 0},     // 7 digits: 3 bytes, the last digit dropped
      {Demo8WithLastLine("0000017"), 101},   // the same line giving a byte 01: sum off
      {Demo8WithLastLine("000000\n\n"), 0},  // empty lines add nothing
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> t;
    EXPECT_EQ(LoadProcessorTable(c.text, t), c.error) << c.text;
  }
}

TEST(ProcessorTable, BitsPerUnit) {
  for (auto [bits, error] : {std::pair{0, 0}, {16, 0}, {12, 101}}) {
    std::vector<uint8_t> t;
    ASSERT_EQ(LoadProcessorTable(kDemo8, t), 0);
    t[kHdrBitsPerUnit] = static_cast<uint8_t>(bits);
    BalanceProcessorTable(t);
    std::vector<uint8_t> back;
    EXPECT_EQ(LoadProcessorTable(FormatProcessorText(t), back), error) << bits;
  }
}

TEST(ProcessorTable, DumpCompilesToTheSameBytes) {
  for (const char* name : {"6502.PRO", "Z80.PRO", "DEMO8.PRO"}) {
    std::vector<uint8_t> t = ShippedTable(name);
    EXPECT_EQ(Compile(DumpTable(t)), t) << name;
  }
}

TEST(ProcessorTable, DumpOfAnOddTableStillCompilesToItsBytes) {
  // Bytes no item accounts for, and an action area with leftovers after the
  // end action, come back as raw bytes.
  std::vector<uint8_t> t;
  ASSERT_EQ(LoadProcessorTable(kDemo8, t), 0);
  t[24] = 0x55;  // an unread header byte
  t[92] = 0x00;  // program: G of the last flow word
  t.push_back(0xAB);
  t.push_back(0xCD);
  BalanceProcessorTable(t);
  ASSERT_EQ(CheckProcessorTable(t), 0);
  EXPECT_EQ(Compile(DumpTable(t)), t);
}

TEST(DescriptionCompiler, MistakesAreReportedWithTheirLine) {
  CompileResult r = CompileDescription(
      "processor \"X\"\nmnemonics\n  LD 1 nowhere\nend\nstart: frobnicate 3\n", "x.tpd");
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0], "x.tpd:5: unknown test or statement frobnicate");
  EXPECT_EQ(r.errors[1], "x.tpd:3: undefined label nowhere");
  EXPECT_TRUE(r.table.empty());
}

}  // namespace

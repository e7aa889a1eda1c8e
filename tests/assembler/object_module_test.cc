// The MUFOM object module: the worked example byte for byte, and the
// record structure for breaks, full buffers, titles and start addresses.
#include <regex>

#include "assembler/object/object_writer.h"
#include "common/text.h"
#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

std::string ReadGolden(const std::string& name) {
  std::ifstream in(std::string(GOLDEN_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(AsmTest, WorkedExampleIsWrittenExactly) {
  Put("demo.asm", Lines({".TITLE Demo", ".LOC 100", ".8 1,2,3", ".START 100", ".END"}));
  AsmRun run = Run("DEMO/R");
  EXPECT_EQ(run.code, 0) << run.console;
  EXPECT_EQ(Get("demo.muf"), ReadGolden("demo.muf"));
  EXPECT_NE(ReadGolden("demo.muf").find("LD010203.CS73.\r\n"), std::string::npos);
}

// The records after the header ("CS." line), with every LD checksum
// verified and then shown as "##".
std::string Body(const std::string& muf, std::string* header) {
  const std::string end = "\r\nCS.\r\n";
  size_t cut = muf.find(end);
  if (cut == std::string::npos) return "no header end: " + muf;
  *header = muf.substr(0, cut + end.size());
  std::string body = muf.substr(cut + end.size());
  return std::regex_replace(body, std::regex(R"(\.CS[0-9A-F]{2}\.)"), ".CS##.");
}

struct RecordCase {
  std::vector<std::string> lines;
  const char* asl;  // the ASL and ASS lines of the header
  std::string body;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << Joined(c.lines);
}

class RecordTest : public AsmTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, WritesTheRecords) {
  const RecordCase& c = GetParam();
  AsmRun run = Assemble(c.lines);
  ASSERT_EQ(run.code, 0) << run.console;
  const std::string muf = Get("t.muf");
  std::string problem;
  LoadImage(muf, &problem);
  EXPECT_EQ(problem, "");
  std::string header;
  EXPECT_EQ(Body(muf, &header), c.body);
  EXPECT_NE(header.find(c.asl), std::string::npos) << header;
}

const std::string k32(64, '7');

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordTest,
    ::testing::Values(
        RecordCase{{".LOC 5", ".BLK.8 3"}, "ASL1,00000000.\r\nASS1,00000000.\r\n", "ME.\r\n"},
        RecordCase{{".LOC 5", ".FILL.8 33,H'77"},
                   "ASL1,00000005.\r\nASS1,00000021.\r\n",
                   "ASP1,00000005.\r\nLD" + k32 + ".CS##.\r\nLD77.CS##.\r\nME.\r\n"},
        RecordCase{{".8 1", ".LOC 1", ".8 2"},
                   "ASL1,00000000.\r\nASS1,00000002.\r\n",
                   "ASP1,00000000.\r\nLD01.CS##.\r\nASP1,00000001.\r\nLD02.CS##.\r\nME.\r\n"},
        // A break right after a full buffer writes nothing itself.
        RecordCase{
            {".FILL.8 32,H'77", ".LOC 40", ".8 1"},
            "ASL1,00000000.\r\nASS1,00000029.\r\n",
            "ASP1,00000000.\r\nLD" + k32 + ".CS##.\r\nASP1,00000028.\r\nLD01.CS##.\r\nME.\r\n"},
        RecordCase{{".LOC H'10", ".8 1", ".START LATER", "LATER:"},
                   "ASL1,00000010.\r\nASS1,00000001.\r\n",
                   "ASP1,00000010.\r\nLD01.CS##.\r\nASG,00000011.\r\nME.\r\n"},
        // Titles: CO3 in the order of the source; control and non-ASCII
        // characters become blanks; 29 characters at most.
        RecordCase{
            {".TITLE First",
             ".CHAP \x01"
             "Chapter\xE9 one two three four five six",
             ".8 9"},
            "ASL1,00000000.\r\nASS1,00000001.\r\n",
            "CO3,3A" + PadRight("First", 58) + ".CS.\r\nCO3,3A" + PadRight("First", 29) +
                " Chapter  one two three four .CS.\r\nASP1,00000000.\r\nLD09.CS##.\r\nME.\r\n"}),
    RowNames());

TEST_F(AsmTest, HeaderCarriesTheTitleAtTheEndOfPass1) {
  AsmRun run = Assemble({".TITLE Early", ".8 1", ".TITLE Late ; comment"});
  ASSERT_EQ(run.code, 0);
  const std::string muf = Get("t.muf");
  EXPECT_EQ(muf.substr(0, 41), "MBM,1DLate" + std::string(25, ' ') + ".\r\nCO1");
  Assemble({".8 1"});
  EXPECT_EQ(Get("t.muf").substr(0, 36), "MBM,1D" + std::string(29, ' ') + ".");
}

// Appended bytes land behind those the record holds, and only there, for
// every length and every count short of a full record.
TEST(ObjectWriterTest, AppendsBytesThatLeaveTheRecordShortOfFull) {
  const uint8_t bytes[] = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
  for (const int held : {0, 1, 2, 26, 27, 28, 29, 30, 31}) {
    for (int n = 1; n <= 6; ++n) {
      ObjectWriter w;
      for (int i = 0; i < 32; ++i) w.ObjectBuffer[i] = static_cast<uint8_t>(i < held ? i : 0xEE);
      w.ObjectCount = held;
      const bool appended = AppendObjectBytesUnfilled(w, bytes, n);
      ASSERT_EQ(appended, held + n < 32) << held << " " << n;
      const int count = appended ? held + n : held;
      EXPECT_EQ(w.ObjectCount, count);
      for (int i = 0; i < 32; ++i) {
        const int expected = i < held ? i : i < count ? bytes[i - held] : 0xEE;
        EXPECT_EQ(w.ObjectBuffer[i], expected) << held << " " << n << " " << i;
      }
    }
  }
}

}  // namespace

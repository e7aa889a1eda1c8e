#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/converter/converter_test_support.h"
#include "tests/converter/muf_builder.h"
#include "tests/support/row_names.h"

namespace {

using muf::At;
using muf::Continue;
using muf::Header;

// The module of the assembler's worked example, byte for byte.
const std::string kDemoModule =
    "MBM,1DDemo                         .\r\n"
    "CO1,2BMACRO ASSEMBLER TARN   1   4.5   22-XI-1996.\r\n"
    "DT19961214093512.\r\n"
    "AD8,2,M.\r\n"
    "SB1.\r\n"
    "ST1,A.\r\n"
    "ASL1,00000064.\r\n"
    "ASS1,00000003.\r\n"
    "CS.\r\n"
    "CO3,3ADemo                                                      .CS.\r\n"
    "ASP1,00000064.\r\n"
    "LD010203.CS73.\r\n"
    "ASG,00000064.\r\n"
    "ME.\r\n";

TEST(ObjectReader, ReadsTheAssemblersWorkedExample) {
  ConverterRun run = FreshRun(FormatBinary);
  ASSERT_EQ(Convert(run, kDemoModule), -1) << run.console.output;
  EXPECT_EQ(run.output.bytes, Bytes({1, 2, 3}));
  EXPECT_EQ(run.image.FirstAddress, 0x64u);
  // EndAddress is exclusive: three bytes from 0x64 occupy 0x64 to 0x66, so it is 0x67. The summary
  // prints this same value as "Last address".
  EXPECT_EQ(run.image.EndAddress, 0x67u);
  EXPECT_EQ(run.image.EntryAddress, 0x64u);
  // Nothing after "ME." is read, not even its line end.
  EXPECT_EQ(run.reader.LinesRead, 14u);
  EXPECT_NE(run.console.output.find("\nFirst address: 00000064\nLast address:  00000067\n"
                                    "Length:        00000003\n"),
            std::string::npos);
}

// The checksum in the module stays correct without the carriage returns because line ends are not
// counted in it.
TEST(ObjectReader, BareLineFeedsWorkLikeCrLf) {
  std::string module = kDemoModule;
  std::string lf;
  for (char c : module) {
    if (c != '\r') lf += c;
  }
  ConverterRun run = FreshRun(FormatBinary);
  ASSERT_EQ(Convert(run, lf), -1) << run.console.output;
  EXPECT_EQ(run.output.bytes, Bytes({1, 2, 3}));
}

// Load data digits are read in pairs; a line end or a byte the reader
// skips may stand anywhere between them, and a digit that is no capital hex
// digit stops the run on its own line, wherever it stands.
TEST(ObjectReader, LoadDataDigitsAroundLineEndsSkippedBytesAndBadDigits) {
  struct Case {
    const char* what;
    std::string digits;  // between "LD" and ".CS"
    std::string bytes;   // the image; empty when the run fails
    // The message number Convert must return, or -1 when the digits are accepted.
    int fail;
    const char* line;  // where a failure is reported
  };
  const std::vector<Case> cases = {
      {"one run", "0102A0FF", Bytes({1, 2, 0xA0, 0xFF}), -1, ""},
      {"line end between pairs", "0102\r\nA0FF", Bytes({1, 2, 0xA0, 0xFF}), -1, ""},
      {"line end inside a pair", "010\r\n2A0FF", Bytes({1, 2, 0xA0, 0xFF}), -1, ""},
      {"skipped bytes inside pairs",
       "0\t102\x80"
       "A\x01"
       "0FF",
       Bytes({1, 2, 0xA0, 0xFF}), -1, ""},
      {"small letter", "0102a0FF", "", 0, "Line: 11"},
      {"bad digit after a line end", "0102\r\nA0F\r\nG", "", 0, "Line: 13"},
      {"odd count", "0102A", "", 0, "Line: 11"},
  };
  for (const Case& c : cases) {
    // The sum covers the ASP and LD records together, since the header's CS has just reset it.
    // Checksum leaves out control characters and bytes from 0x80 up, so line ends and skipped
    // bytes among the digits do not change the value.
    const std::string counted = "ASP1,00000000.LD" + c.digits + ".CS";
    const std::string module = Header(0, 4) + "ASP1,00000000.\r\nLD" + c.digits + ".CS" +
                               muf::Hex(muf::Checksum(counted), 2) + ".\r\n" + muf::End();
    ConverterRun run = FreshRun(FormatBinary);
    EXPECT_EQ(Convert(run, module), c.fail) << c.what << "\n" << run.console.output;
    if (c.fail < 0) {
      EXPECT_EQ(run.output.bytes, c.bytes) << c.what;
    } else {
      EXPECT_NE(run.console.output.find(c.line), std::string::npos) << c.what << "\n"
                                                                    << run.console.output;
    }
  }
}

TEST(ObjectReader, GapsHoldTheFillByte) {
  // ASL 100, ASS 10, ASP 104, LD 01 02: a 16-byte image at 100.
  std::string module = Header(0x100, 0x10) + At(0x104, {1, 2}) + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.fillByte = 0xEE;
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;
  std::string expected(16, '\xEE');
  // The load address 0x104 is 4 past the section start 0x100, so the two data bytes replace the
  // fill at offsets 4 and 5.
  expected[4] = 1;
  expected[5] = 2;
  EXPECT_EQ(run.output.bytes, expected);
}

// A 16-bit MAU is two bytes, so addresses and sizes in the module are doubled to give byte
// positions: start 0x80 becomes 0x100, size 4 becomes 8, and entry 0x82 becomes 0x104. The load
// address 0x81 becomes 0x102, which puts AA BB at offset 2 of the image.
TEST(ObjectReader, SixteenBitMausDoubleEveryAddress) {
  std::string module = Header(0x80, 4, 16) + At(0x81, {0xAA, 0xBB}) + muf::EndAt(0x82);
  ConverterRun run = FreshRun(FormatBinary);
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;
  EXPECT_EQ(run.image.FirstAddress, 0x100u);
  EXPECT_EQ(run.image.ImageLength, 8u);
  EXPECT_EQ(run.image.EntryAddress, 0x104u);
  EXPECT_EQ(run.output.bytes, Bytes({0, 0, 0xAA, 0xBB, 0, 0, 0, 0}));
}

// With a mask the image size is the mask plus one, 0x4000, and not the four bytes the module
// declares. 0xC000 folds to 0 and 0xC001 to 1, where the byte 7 is expected.
TEST(ObjectReader, MaskFoldsAddressesAndSetsTheSize) {
  std::string module = Header(0xC000, 4) + At(0xC001, {7}) + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.maskGiven = true;
  run.settings.mask = 0x3FFF;
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;
  EXPECT_EQ(run.image.FirstAddress, 0u);
  EXPECT_EQ(run.image.ImageLength, 0x4000u);
  ASSERT_EQ(run.output.bytes.size(), 0x4000u);
  EXPECT_EQ(run.output.bytes[1], 7);
}

// The order shows in the result: 0x12340 masked is 0x2340, and adding 0xFFFF0000 gives 0xFFFF2340.
// Adding first would wrap around 32 bits to 0x2340, and the mask would then leave the high half
// zero.
TEST(ObjectReader, OffsetIsAddedAfterTheMask) {
  std::string module = Header(0x12340, 2) + At(0x12340, {1, 2}) + muf::EndAt(0x12341);
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.maskGiven = true;
  run.settings.mask = 0xFFFF;
  run.settings.offsetGiven = true;
  run.settings.offset = 0xFFFF0000;
  ASSERT_EQ(Convert(run, module), -1);
  EXPECT_EQ(run.image.FirstAddress, 0xFFFF2340u);
  EXPECT_EQ(run.image.EntryAddress, 0xFFFF2341u);
}

TEST(ObjectReader, ImageGrowsDownwardAndUpward) {
  // Declared 2 bytes at 0x200; data also lands below and above.
  std::string module = Header(0x200, 2) + At(0x200, {0xA0, 0xA1}) + At(0x1FE, {0xB0}) +
                       At(0x205, {0xC0}) + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.fillByte = 0xFF;
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;
  EXPECT_EQ(run.image.FirstAddress, 0x1FEu);
  EXPECT_EQ(run.image.EndAddress, 0x206u);
  // The image runs from 0x1FE to 0x205. Fill stands at 0x1FF and at 0x202 to 0x204, the addresses
  // no record loads.
  EXPECT_EQ(run.output.bytes, Bytes({0xB0, 0xFF, 0xA0, 0xA1, 0xFF, 0xFF, 0xFF, 0xC0}));
}

// Load positions below and above the declared section grow the image up to
// one byte less than the buffer; one byte more is "Binary too long".
TEST(ObjectReader, LoadPositionsGrowTheImageToOneLessThanTheBuffer) {
  const uint32_t size = 4096;  // the smallest buffer there is
  const uint32_t base = 0x20000;
  // Upward, a byte at base + size - 2 makes the image run from base to that address, size - 1
  // bytes. Downward, the last byte stays at base + 1, so a start at base + 3 - size gives the same
  // length. One address further in either direction must fail with 4.
  const struct {
    uint32_t at;  // the address of the one byte loaded beside the section
    int fail;
  } cases[] = {
      {base + size - 2, -1},  // upward: the image is size - 1 long
      {base + size - 1, 4},
      {base + 2 - (size - 1), -1},  // downward: the image is size - 1 long
      {base + 2 - size, 4},
  };
  for (const auto& c : cases) {
    std::string module = Header(base, 2) + At(base, {0xA0, 0xA1}) + At(c.at, {0x5A}) + muf::End();
    ConverterRun run = FreshRun(FormatIntel);
    run.image.BufferSize = size;
    run.settings.fillByte = 0xEE;
    EXPECT_EQ(Convert(run, module), c.fail) << std::hex << c.at << "\n" << run.console.output;
    if (c.fail != -1) continue;
    ASSERT_EQ(run.image.ImageLength, size - 1) << std::hex << c.at;
    // The section's bytes kept their place, moved up when the image grew down.
    const uint32_t first = std::min(base, c.at);
    EXPECT_EQ(run.image.FirstAddress, first);
    const std::string image(run.image.ImageBuffer.begin(),
                            run.image.ImageBuffer.begin() + size - 1);
    // When the image grew upward the section is still at offset 0. When it grew downward the
    // section has moved to offset size - 3, which is 4093.
    EXPECT_EQ(image.substr(base - first, 2), Bytes({0xA0, 0xA1})) << std::hex << c.at;
    EXPECT_EQ(image[c.at - first], '\x5A') << std::hex << c.at;
    // Three bytes of the size - 1 are loaded, two in the section and one beside it, so size - 4
    // hold the fill.
    EXPECT_EQ(static_cast<uint32_t>(std::count(image.begin(), image.end(), '\xEE')), size - 4)
        << std::hex << c.at;
  }
}

// The record starts inside the section and runs over its end, and the surplus bytes 3 and 4 are
// dropped without an error. This differs from an ASP address outside the section, which makes the
// image grow.
TEST(ObjectReader, BytesPastTheDeclaredEndAreNotWritten) {
  std::string module = Header(0, 2) + At(0, {1, 2, 3, 4}) + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  ASSERT_EQ(Convert(run, module), -1);
  EXPECT_EQ(run.output.bytes, Bytes({1, 2}));
}

// Were the sum not reset, the extra "CS." would add 196, or 68 modulo 128, and the value in the
// next record would no longer match.
TEST(ObjectReader, ChecksumWithoutValueOnlyResetsTheSum) {
  // Junk-free text with a CS record of no value in the middle, then a
  // correct value computed from that point on.
  std::string module = Header(0, 1) + "CS.\r\n" + At(0, {9}) + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  EXPECT_EQ(Convert(run, module), -1) << run.console.output;
}

// The reader prints the value it computed, 73, just before the message, while the module carries
// 74. The assertion on the good text first pins the builder to the checksum of the worked example.
TEST(ObjectReader, WrongChecksumShowsTheComputedValue) {
  std::string good = At(0x64, {1, 2, 3});
  ASSERT_EQ(good, "ASP1,00000064.\r\nLD010203.CS73.\r\n");
  std::string module = Header(0x64, 3) + "ASP1,00000064.\r\nLD010203.CS74.\r\n" + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  EXPECT_EQ(Convert(run, module), 2);
  EXPECT_NE(
      run.console.output.find("73\n*** Checksum error\nLine: 11\nInternal buffer size: 65520\n"),
      std::string::npos)
      << run.console.output;
}

// A record is checked whole before it is acted on: a damaged address must
// not bring gigabytes of gap fill, nor damaged data any record, before the
// checksum error.
struct DamagedRecord {
  const char* what;
  OutputFormat format;
  // Copied to the setting of the same name; set here for the two record formats and clear for the
  // two stream formats.
  bool unsorted;
  const char* good;  // text of the first data record and what damages it
  const char* bad;
};

class DamagedRecordTest : public testing::TestWithParam<DamagedRecord> {};

TEST_P(DamagedRecordTest, NothingIsWrittenBeforeTheChecksumError) {
  const DamagedRecord& c = GetParam();
  // The 40 bytes go into a single LD record, so its checksum comes after all of them. The damage
  // changes one digit and leaves the old checksum in place: 00401000 raises the sum by 4, and
  // LD0101 raises it by 1.
  std::string module = Header(0x1000, 0x100) + At(0x1000, muf::Counting(40)) + muf::End();
  const std::size_t at = module.find(c.good);
  ASSERT_NE(at, std::string::npos);
  module.replace(at, std::string_view(c.good).size(), c.bad);
  ConverterRun run = FreshRun(c.format);
  run.settings.maskGiven = true;
  // A mask of all ones leaves every address as it is.
  run.settings.mask = 0xFFFFFFFF;
  run.settings.unsorted = c.unsorted;
  // At 16 bytes a line, 40 bytes hold two full output lines and 8 bytes more, so output written
  // while the data is still being read would show in the total.
  run.settings.bytesPerLine = 16;
  EXPECT_EQ(Convert(run, module), 2) << run.console.output;
  EXPECT_EQ(run.output.total, 0u) << c.what;
  EXPECT_NE(run.console.output.find("\n*** Checksum error\nLine: 11\n"), std::string::npos)
      << run.console.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordTest,
    testing::Values(
        DamagedRecord{"binary stream gap", FormatBinary, false, "ASP1,00001000.", "ASP1,00401000."},
        DamagedRecord{"hex stream gap", FormatHex, false, "ASP1,00001000.", "ASP1,00401000."},
        DamagedRecord{"intel records", FormatIntel, true, "LD0001", "LD0101"},
        DamagedRecord{"motorola records", FormatMotorola, true, "LD0001", "LD0101"}),
    RowNames());

// A module with no section and no data is still a success, not an error.
TEST(ObjectReader, NoSectionMeansNoOutputAndNoSummary) {
  std::string module = "MBM,00.\r\nCS.\r\nME.\r\n";
  ConverterRun run = FreshRun(FormatIntel);
  ASSERT_EQ(Convert(run, module), -1);
  EXPECT_TRUE(run.output.bytes.empty());
  EXPECT_EQ(run.console.output.find("First address"), std::string::npos);
}

TEST(ObjectReader, ProgressMarkEveryTenthLine) {
  std::string module = Header(0, 0);
  for (int i = 0; i < 20; ++i) module += "\r\n";
  module += muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  ASSERT_EQ(Convert(run, module), -1);
  // 9 header lines and 20 empty ones end before ME: two marks.
  EXPECT_EQ(std::count(run.console.output.begin(), run.console.output.end(), '+'), 2);
}

// The comment text contains "4.5", yet it must be shown whole: its hex length 2B, 43 characters,
// decides where it ends, not the first stop. The module name likewise keeps the blanks that pad it
// to 1D, 29 characters.
TEST(ObjectReader, VerboseShowsTheModuleFields) {
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.verbose = true;
  ASSERT_EQ(Convert(run, kDemoModule), -1);
  const std::string& out = run.console.output;
  for (const char* line : {
           "\nModule Begin:      M, Demo                         ",
           "\nComment:           1, MACRO ASSEMBLER TARN   1   4.5   22-XI-1996",
           "\nDateTime:          19961214093512",
           "\nBits per MAU:      8",
           "\nMAUs per address:  2",
           "\nByte order:        M",
           "\nSection Begin:     1",
           "\nSection Type:      1,A",
           "\nLowest address:    1, 00000064",
           "\nSize:              1, 00000003",
           "\nStartaddress:      00000064",
           "\nModule End",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n---\n" << out;
  }
}

// Every damaged module ends with its numbered message.
struct BadModule {
  const char* what;
  std::string text;
  // Both the value Convert must return and the number ConverterMessage turns into the expected
  // text.
  int error;
};

class DamagedModule : public testing::TestWithParam<BadModule> {};

TEST_P(DamagedModule, StopsWithItsNumberedMessage) {
  const BadModule& bad = GetParam();
  ConverterRun run = FreshRun(FormatBinary);
  EXPECT_EQ(Convert(run, bad.text), bad.error) << bad.what << "\n" << run.console.output;
  EXPECT_NE(run.console.output.find("*** " + std::string(ConverterMessage(bad.error)) + "\n"),
            std::string::npos);
}

// Ends with a CS record, so a record appended to it starts with a sum of zero. The case without a
// final stop depends on this when it computes its checksum from "LD01.CS" alone.
const std::string kHead = Header(0, 4);

// Several cases fix which check wins. A bad data digit gives 0 although the checksum 00 after it
// would be wrong too, and an address with too many digits gives 7 even when all are zeros, so the
// digit count matters and not the value. The cases ending in 4 pass the default buffer of 65520
// bytes: upward the image would need 65521 bytes, downward 65536, and the last data run would end
// at 65536.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedModule,
    testing::Values(
        BadModule{"empty file", "", 9},
        BadModule{"only binary junk", std::string("\x01\x02\xff\xfe\x80\r\n", 7), 9},
        BadModule{"no ME", kHead, 9}, BadModule{"blank between commands", kHead + " ME.\r\n", 6},
        BadModule{"lower-case command", kHead + "me.\r\n", 6},
        BadModule{"unknown first letter", kHead + "XX.\r\n", 6},
        BadModule{"unknown second letter", kHead + "MX.\r\n", 3},
        BadModule{"unknown AS command", kHead + "ASX1,0.\r\n", 3},
        BadModule{"end of file inside LD", kHead + "ASP1,00000000.\r\nLD0102", 6},
        BadModule{"end of file inside a text", "MBM,1DDemo", 6},
        BadModule{"lower-case second digit of data", kHead + "LD0a.CS00.\r\nME.\r\n", 0},
        BadModule{"non-digit first digit of data", kHead + "LDG1.CS00.\r\nME.\r\n", 0},
        BadModule{"checksum digit not hex", kHead + "LD01.CSX0.\r\nME.\r\n", 0},
        BadModule{"count digit not hex", kHead + "CO3,3G.\r\nME.\r\n", 0},
        BadModule{"wrong checksum", kHead + "LD01.CS00.\r\nME.\r\n", 2},
        BadModule{"checksum without final stop",
                  kHead + "LD01.CS" + muf::Hex(muf::Checksum("LD01.CS"), 2) + ",\r\nME.\r\n", 3},
        BadModule{"ME without stop", kHead + "ME,\r\n", 3},
        BadModule{"DT closed by comma", "DT1996,12.\r\nME.\r\n", 3},
        BadModule{"SB closed by comma", "SB1,2.\r\nME.\r\n", 3},
        BadModule{"address not closed by stop", "ASL1,0000G.\r\nME.\r\n", 3},
        BadModule{"nine-digit address", "ASL1,000000000.\r\nME.\r\n", 7},
        BadModule{"very long address", "ASG," + std::string(5000, '0') + ".\r\nME.\r\n", 7},
        BadModule{"12 bits per MAU", "AD12,2,M.\r\nME.\r\n", 8},
        BadModule{"0 bits per MAU", "AD0.\r\nME.\r\n", 8},
        BadModule{"no bits per MAU", "AD,2,M.\r\nME.\r\n", 8},
        BadModule{"huge bits per MAU", "AD" + std::string(40, '8') + ".\r\nME.\r\n", 8},
        BadModule{"AD with a third text", "AD8,2,M,X.\r\nME.\r\n", 3},
        BadModule{"image too long upward", Header(0, 0x10) + At(0xFFF0, {1}) + muf::End(), 4},
        BadModule{"image too long downward", Header(0xFFF0, 0x10) + At(0, {1}) + muf::End(), 4},
        BadModule{"data run past the buffer",
                  Header(0, 0xFFE0) + At(0xFFE0, muf::Counting(32)) + muf::End(), 4}),
    RowNames());

TEST(ObjectReader, FailureBeforeAnyLineEndReportsLineOne) {
  ConverterRun run = FreshRun(FormatBinary);
  EXPECT_EQ(Convert(run, "QQ"), 6);
  EXPECT_NE(run.console.output.find("\n*** Illegal MUFOM format\nLine: 1\n"), std::string::npos);
}

// The builder writes "LD.CS" with no digits between, and the checksum must still match over the
// ASP record and these letters.
TEST(ObjectReader, EmptyLoadDataRecordIsAccepted) {
  std::string module = Header(0, 1) + At(0, {}) + muf::End();
  ConverterRun run = FreshRun(FormatBinary);
  EXPECT_EQ(Convert(run, module), -1) << run.console.output;
}

}  // namespace

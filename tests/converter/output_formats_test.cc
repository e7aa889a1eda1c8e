/*
 * Converts small MUF modules built in memory and compares the resulting files byte for byte with
 * Intel hex, Motorola, hex text, binary, DOS and TOS output. Each conversion starts from its own
 * FreshRun, changes the settings its case needs and hands the module text to Convert, which leaves
 * the file in run.output.bytes and the messages in run.console.output. Convert returns -1 when it
 * reports no error number; some refusals return -1 too, so those tests also check for empty output
 * and a message. Later tests declare sections that reach the buffer size, where the converter
 * streams, stops or writes unsorted records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/converter/converter_test_support.h"
#include "tests/converter/muf_builder.h"
#include "tests/support/row_names.h"

namespace {

// Little-endian read, as the binary and DOS headers store their words. The casts to uint8_t matter
// because char may be signed: a byte of 0x80 or more would otherwise extend its sign over the high
// half. The caller must make sure that s holds at + 2 bytes.
uint16_t Low16(const std::string& s, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

// Big-endian read, most significant byte first, as the TOS header stores its lengths: 00 00 00 66
// gives 102.
uint32_t High32(const std::string& s, std::size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v = v << 8 | static_cast<uint8_t>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

// With the default line length, 40 bytes split into records of 32 and 8. The checksum makes all
// bytes of a record add up to 0 modulo 256: in the second record 08 + 01 + 20 + 00 and the data 20
// to 27 add up to 0x145, so it ends in BB.
TEST(IntelHex, FortyBytesAt0100) {
  ConverterRun run = FreshRun(FormatIntel);
  ASSERT_EQ(Convert(run, muf::Module(0x100, muf::Counting(40))), -1) << run.console.output;
  EXPECT_EQ(run.output.bytes,
            ":20010000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FEF\r\n"
            ":080120002021222324252627BB\r\n"
            ":00000001FF\r\n");
}

// Records carry the low 16 address bits; above 64 KB an extended linear
// address record (04) precedes them whenever the upper bits change, no record
// crosses a 64 KB boundary, and a start above 64 KB also goes in a 05 record.
struct HighIntel {
  const char* what;
  uint32_t low;
  std::vector<uint8_t> bytes;
  // Goes into the module's end record. Its low 16 bits reappear in the address field of the Intel
  // end record, even when a 05 record carries the full value.
  uint32_t start;
  bool unsorted;
  const char* expected;
  uint32_t backTo = 0;  // when not 0: one more byte, EE, at this lower address after the others
};

class HighIntelTest : public testing::TestWithParam<HighIntel> {};

TEST_P(HighIntelTest, UpperAddressBitsGoInTheirOwnRecords) {
  const HighIntel& c = GetParam();
  ConverterRun run = FreshRun(FormatIntel);
  run.settings.bytesPerLine = 4;
  run.settings.unsorted = c.unsorted;
  // One past the last byte of the main block. With backTo set, the header has to span from the
  // lower address up to here: for 0x100 and four bytes at 0x1FFFC that is a length of 0x1FF00.
  const uint32_t end = c.low + static_cast<uint32_t>(c.bytes.size());
  const std::string module = c.backTo == 0
                                 ? muf::Module(c.low, c.bytes, &c.start)
                                 : muf::Header(c.backTo, end - c.backTo) + muf::At(c.low, c.bytes) +
                                       muf::At(c.backTo, {0xEE}) + muf::End(&c.start);
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;
  EXPECT_EQ(run.output.bytes, c.expected) << c.what;
}

// Splitting at a boundary does not restart the count of bytes per line. Six bytes from 0xFFFE at
// four per line form chunks of 4 and 2; the first chunk is cut into 2 + 2 by the boundary, and the
// second still starts at 0x10002. In the last case the 04 record with value 0000 is essential,
// since a reader would otherwise place the byte EE at 0x10100 instead of 0x100.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighIntelTest,
    testing::Values(
        HighIntel{"one byte at 12345",
                  0x12345,
                  {0xAB},
                  0x12346,
                  false,
                  ":020000040001F9\r\n:01234500ABEC\r\n:04000005000123468D\r\n:0023460196\r\n"},
        HighIntel{"below 64 KB nothing is added",
                  0xFFF8,
                  {1, 2, 3, 4},
                  0xFFF8,
                  false,
                  ":04FFF80001020304FB\r\n:00FFF80108\r\n"},
        HighIntel{"records split at the boundary",
                  0xFFFE,
                  {1, 2, 3, 4, 5, 6},
                  0,
                  false,
                  ":02FFFE000102FE\r\n:020000040001F9\r\n:020000000304F7\r\n"
                  ":020002000506F1\r\n:00000001FF\r\n"},
        HighIntel{"unsorted records split alike",
                  0x2FFFD,
                  {1, 2, 3, 4, 5},
                  0,
                  true,
                  ":020000040002F8\r\n:03FFFD00010203FB\r\n:020000040003F7\r\n"
                  ":0100000004FB\r\n:0100010005F9\r\n:00000001FF\r\n"},
        HighIntel{"unsorted records back below 64 KB",
                  0x1FFFC,
                  {1, 2, 3, 4},
                  0,
                  true,
                  ":020000040001F9\r\n:04FFFC0001020304F7\r\n:020000040000FA\r\n"
                  ":01010000EE10\r\n:00000001FF\r\n",
                  0x100}),
    RowNames());

// The S0 record holds the input name, here TEST.MUF, and its count 0B covers two address bytes,
// eight letters and the checksum. The checksum is the ones' complement of the sum: 06 + 00 + 00 +
// 01 + 02 + 03 is 0x0C, which gives F3.
TEST(Motorola, S1RecordsEndWithS9) {
  ConverterRun run = FreshRun(FormatMotorola);
  run.settings.sRecordType = 1;
  ASSERT_EQ(Convert(run, muf::Module(0, {1, 2, 3})), -1);
  EXPECT_EQ(run.output.bytes,
            "S00B0000544553542E4D55469E\r\n"
            "S1060000010203F3\r\n"
            "S9030000FC\r\n");
}

// The closing record has the same address width as the data records: S2 goes with S8 and S3 with
// S7. It carries the start address, not the load address; the two happen to be equal here.
TEST(Motorola, S2AndS3CarryThreeAndFourAddressBytes) {
  uint32_t start = 0x123456;
  ConverterRun s2 = FreshRun(FormatMotorola);
  s2.settings.sRecordType = 2;
  ASSERT_EQ(Convert(s2, muf::Module(0x123456, {0xFF}, &start)), -1);
  EXPECT_EQ(s2.output.bytes,
            "S00B0000544553542E4D55469E\r\n"
            "S205123456FF5F\r\n"
            "S8041234565F\r\n");
  // sRecordType stays as FreshRun left it, so this half also pins S3 as the default.
  ConverterRun s3 = FreshRun(FormatMotorola);
  ASSERT_EQ(Convert(s3, muf::Module(0x123456, {0xFF}, &start)), -1);
  EXPECT_EQ(s3.output.bytes,
            "S00B0000544553542E4D55469E\r\n"
            "S30600123456FF5E\r\n"
            "S705001234565E\r\n");
}

// The count byte covers more than the data: 07 is four address bytes, two data bytes and the
// checksum. The third byte gets a record of its own at 0x12, and the module without a start
// address ends with start 0.
TEST(Motorola, RecordLengthFollowsBytesPerLine) {
  ConverterRun run = FreshRun(FormatMotorola);
  run.settings.bytesPerLine = 2;
  run.driver.inputName = "A";
  ASSERT_EQ(Convert(run, muf::Module(0x10, {1, 2, 3})), -1);
  EXPECT_EQ(run.output.bytes,
            "S004000041BA\r\n"
            "S307000000100102E5\r\n"
            "S3060000001203E4\r\n"
            "S70500000000FA\r\n");
}

TEST(HexText, LinesOfBytesPerLine) {
  ConverterRun run = FreshRun(FormatHex);
  run.settings.bytesPerLine = 4;
  ASSERT_EQ(Convert(run, muf::Module(0, muf::Counting(10, 0xF0))), -1);
  EXPECT_EQ(run.output.bytes, "F0F1F2F3\r\nF4F5F6F7\r\nF8F9\r\n");
}

// Zero switches line breaks off altogether, even at the end of the file, so 100 bytes become
// exactly 200 digits.
TEST(HexText, ZeroBytesPerLineIsOneLineWithoutLineEnd) {
  ConverterRun run = FreshRun(FormatHex);
  run.settings.bytesPerLine = 0;
  ASSERT_EQ(Convert(run, muf::Module(0, muf::Counting(100))), -1);
  EXPECT_EQ(run.output.bytes.size(), 200u);
  EXPECT_EQ(run.output.bytes.find('\r'), std::string::npos);
}

// The 256 header bytes are converted to text together with the image, so line breaks ignore the
// border between them. The first seven bytes are 30 12, 03 00, 34 12 and one zero: load address,
// length and start, low byte first.
TEST(HexText, HeaderAndImageFormOneStreamOfLines) {
  uint32_t start = 0x1234;
  ConverterRun run = FreshRun(FormatHex);
  run.settings.wantHeader = true;
  ASSERT_EQ(Convert(run, muf::Module(0x1230, {0xAA, 0xBB, 0xCC}, &start)), -1);
  // 259 bytes at 39 per line: six full lines and one of 25 bytes.
  std::string expected = "30120300341200";
  // The first line already has 7 of its 39 bytes, which leaves 32 zero bytes, or 64 digits.
  expected += std::string(2 * (39 - 7), '0') + "\r\n";
  for (int line = 1; line < 6; ++line) expected += std::string(78, '0') + "\r\n";
  // The header has 256 - 6 * 39 = 22 zero bytes left when the seventh line begins; the three image
  // bytes follow on that same line.
  expected += std::string(2 * 22, '0') + "AABBCC\r\n";
  EXPECT_EQ(run.output.bytes, expected);
}

// The header fields are 16 bits wide, so larger addresses lose their upper half: 0x23456 is stored
// as 0x3456 and the start 0x12345678 as 0x5678. The image begins at offset 256.
TEST(Binary, HeaderHoldsAddressLengthAndStart) {
  uint32_t start = 0x12345678;
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.wantHeader = true;
  ASSERT_EQ(Convert(run, muf::Module(0x23456, muf::Counting(3, 1), &start)), -1);
  ASSERT_EQ(run.output.bytes.size(), 259u);
  EXPECT_EQ(Low16(run.output.bytes, 0), 0x3456);
  EXPECT_EQ(Low16(run.output.bytes, 2), 3);
  EXPECT_EQ(Low16(run.output.bytes, 4), 0x5678);
  EXPECT_EQ(run.output.bytes.substr(6, 250), std::string(250, '\0'));
  EXPECT_EQ(run.output.bytes.substr(256), Bytes({1, 2, 3}));
}

struct Transformation {
  const char* what;
  bool swap, mirror, wrap;
  std::vector<uint8_t> image;
  std::string expected;  // bytes, or empty when error 12 is expected
};

class Transformations : public testing::TestWithParam<Transformation> {};

// An empty expected string selects the error branch, so a case cannot use it to mean a successful
// conversion with an empty file.
TEST_P(Transformations, ActOnTheImage) {
  const Transformation& t = GetParam();
  ConverterRun run = FreshRun(FormatBinary);
  run.settings.wordSwap = t.swap;
  run.settings.wordMirror = t.mirror;
  run.settings.wrapByte = t.wrap;
  int fail = Convert(run, muf::Module(0, t.image));
  if (t.expected.empty()) {
    EXPECT_EQ(fail, 12) << t.what;
    // The refusal must come before the first byte is written, not leave a partial file behind.
    EXPECT_TRUE(run.output.bytes.empty());
  } else {
    EXPECT_EQ(fail, -1) << t.what;
    EXPECT_EQ(run.output.bytes, t.expected) << t.what;
  }
}

// Mirror reverses all 16 bits of a word, so it reverses the bits in each byte and also exchanges
// the two bytes: 0F 03 becomes F0 C0 and then C0 F0. Wrap reverses each byte in place and
// therefore accepts an odd length, while swap and mirror need whole words. With all three on, the
// effects cancel: 01 02 becomes 02 01, then 80 40, then 01 02 again.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transformations,
    testing::Values(
        Transformation{
            "swap", true, false, false, {0x12, 0x34, 0x56, 0x78}, Bytes({0x34, 0x12, 0x78, 0x56})},
        Transformation{"mirror",
                       false,
                       true,
                       false,
                       {0x01, 0x80, 0x0F, 0x03},
                       Bytes({0x01, 0x80, 0xC0, 0xF0})},
        Transformation{"wrap", false, false, true, {0x01, 0x02, 0xF0}, Bytes({0x80, 0x40, 0x0F})},
        Transformation{"swap then mirror", true, true, false, {0x01, 0x02}, Bytes({0x80, 0x40})},
        Transformation{"all three", true, true, true, {0x01, 0x02}, Bytes({0x01, 0x02})},
        Transformation{"odd swap", true, false, false, {1, 2, 3}, ""},
        Transformation{"odd mirror", false, true, false, {1, 2, 3}, ""}),
    RowNames());

// Bit n must land in bit 7 - n; trying all 256 values leaves no entry unchecked, whichever way
// ReverseBits works.
TEST(Transformations, ReverseBitsTurnsEveryByteEndForEnd) {
  for (int b = 0; b < 256; ++b) {
    uint8_t r = ReverseBits(static_cast<uint8_t>(b));
    for (int bit = 0; bit < 8; ++bit) {
      EXPECT_EQ((b >> bit) & 1, (r >> (7 - bit)) & 1) << b;
    }
  }
}

// The DOS executable header, field by field.
struct ExeHeader {
  uint16_t lastPage, pages, relocations, headerParagraphs, minAlloc, maxAlloc, ss, sp, checksum, ip,
      cs, relocationTable, overlay;
};

// The values are matched to the members by position, so this list and the declaration order of
// ExeHeader must change together. Reading starts at offset 2, behind the "MZ" signature, and ends
// with the word at 26.
ExeHeader ReadExeHeader(const std::string& file) {
  return {Low16(file, 2),  Low16(file, 4),  Low16(file, 6),  Low16(file, 8),  Low16(file, 10),
          Low16(file, 12), Low16(file, 14), Low16(file, 16), Low16(file, 18), Low16(file, 20),
          Low16(file, 22), Low16(file, 24), Low16(file, 26)};
}

// The stack is not part of the file here but is requested from DOS through MINALLOC, so the file
// is just 512 header bytes and 512 code bytes.
TEST(DosExecutable, Structure3With512BytesAndA256ByteStack) {
  ConverterRun run = FreshRun(FormatExe);
  run.settings.exeStructure = 3;
  run.settings.stackParagraphs = 16;
  uint32_t start = 0x10;
  ASSERT_EQ(Convert(run, muf::Module(0, muf::Counting(512), &start)), -1) << run.console.output;
  const std::string& file = run.output.bytes;
  ASSERT_EQ(file.size(), 1024u);
  EXPECT_EQ(file.substr(0, 2), "MZ");
  ExeHeader h = ReadExeHeader(file);
  // Zero stands for a last page that is completely full, not for an empty one.
  EXPECT_EQ(h.lastPage, 0);
  EXPECT_EQ(h.pages, 2);
  EXPECT_EQ(h.relocations, 0);
  EXPECT_EQ(h.headerParagraphs, 32);
  EXPECT_EQ(h.minAlloc, 16);
  EXPECT_EQ(h.maxAlloc, 16);
  // In paragraphs from the start of the load image: the 512 code bytes take 0x20 of them, so the
  // stack segment begins right behind the code. SP is the stack size in bytes, 16 * 16 = 0x100.
  EXPECT_EQ(h.ss, 0x20);
  EXPECT_EQ(h.sp, 0x100);
  EXPECT_EQ(h.checksum, 0);
  EXPECT_EQ(h.ip, 0x10);
  EXPECT_EQ(h.cs, 0);
  EXPECT_EQ(h.relocationTable, 0x20);
  EXPECT_EQ(h.overlay, 0);
  // The header words end at byte 28; everything from there up to the code must be zero padding.
  EXPECT_EQ(file.substr(28, 512 - 28), std::string(512 - 28, '\0'));
  std::vector<uint8_t> code = muf::Counting(512);
  EXPECT_EQ(file.substr(512), std::string(code.begin(), code.end()));
  EXPECT_NE(run.console.output.find("Number of bytes in the last page (= 512 bytes): 16'0000\n"
                                    "Size of .EXE (pages incl. header): 16'0002\n"
                                    "Header size (x 16 bytes): 16'0020\n"
                                    "MINALLOC = MAXALLOC (x 16 bytes): 16'0010\n"
                                    "SS:SP: 16'0020:0100\n"
                                    "CS:IP: 16'0000:0010\n"
                                    "hc   1024 bytes written\n"),
            std::string::npos)
      << run.console.output;
}

TEST(DosExecutable, Structure1PutsTheStackBeforeTheCode) {
  ConverterRun run = FreshRun(FormatExe);
  run.settings.exeStructure = 1;
  run.settings.stackParagraphs = 2;
  ASSERT_EQ(Convert(run, muf::Module(0, {0xC3, 0x90, 0x90})), -1);
  const std::string& file = run.output.bytes;
  // Header, 32 stack bytes, 3 code bytes padded to 16.
  ASSERT_EQ(file.size(), 512u + 32 + 16);
  ExeHeader h = ReadExeHeader(file);
  // In paragraphs the file is 32 of header, 2 of stack and 1 of code. 35 % 32 leaves 3, and 3 * 16
  // = 48 bytes is what the 560-byte file has beyond its first 512-byte page.
  EXPECT_EQ(h.lastPage, (35 % 32) * 16);  // T = 32 + 2 + 1
  EXPECT_EQ(h.pages, 2);
  // No extra memory is requested because the stack bytes are already in the file.
  EXPECT_EQ(h.minAlloc, 0);
  EXPECT_EQ(h.maxAlloc, 0);
  EXPECT_EQ(h.ss, 0);
  EXPECT_EQ(h.sp, 32);
  // The code starts two paragraphs into the load image, behind the stack at SS = 0.
  EXPECT_EQ(h.cs, 2);
  EXPECT_EQ(file.substr(512, 32), std::string(32, '\0'));
  EXPECT_EQ(file.substr(544), Bytes({0xC3, 0x90, 0x90}) + std::string(13, '\0'));
  EXPECT_NE(run.console.output.find("hsc   560 bytes written"), std::string::npos);
}

// The 33 code bytes are padded to three paragraphs, or 48 bytes. Stack and data stay out of the
// file, so MINALLOC is 3 + 5 = 8, and SS = 3 puts the stack directly behind the padded code.
TEST(DosExecutable, Structure2AllocatesStackAndData) {
  ConverterRun run = FreshRun(FormatExe);
  run.settings.exeStructure = 2;
  run.settings.stackParagraphs = 3;
  run.settings.dataParagraphs = 5;
  ASSERT_EQ(Convert(run, muf::Module(0, muf::Counting(33))), -1);
  ExeHeader h = ReadExeHeader(run.output.bytes);
  EXPECT_EQ(run.output.bytes.size(), 512u + 48);
  EXPECT_EQ(h.minAlloc, 8);
  EXPECT_EQ(h.maxAlloc, 8);
  EXPECT_EQ(h.ss, 3);
  EXPECT_EQ(h.sp, 48);
  EXPECT_EQ(h.cs, 0);
  EXPECT_EQ(h.lastPage, 3 * 16);  // T = 32 + 3
  EXPECT_EQ(h.pages, 2);
}

TEST(DosExecutable, RefusesALoadAddressOtherThanZero) {
  ConverterRun run = FreshRun(FormatExe);
  // The refusal has no error number, so the return value looks like success; only the empty output
  // and the message tell them apart.
  ASSERT_EQ(Convert(run, muf::Module(0x100, {1})), -1);
  EXPECT_TRUE(run.output.bytes.empty());
  EXPECT_NE(run.console.output.find("Load address <> 0 ! Use .LOC 0\n\nFirst address: 00000100"),
            std::string::npos)
      << run.console.output;
}

// The odd length is padded to 102 bytes, and that padded value goes into the header. The file is
// then 28 header bytes, 102 of text and 6 of relocation table: 136, or 0x88.
TEST(TosProgram, OddImageOf101Bytes) {
  ConverterRun run = FreshRun(FormatTos);
  ASSERT_EQ(Convert(run, muf::Module(0, muf::Counting(101))), -1) << run.console.output;
  const std::string& file = run.output.bytes;
  ASSERT_EQ(file.size(), 136u);
  EXPECT_EQ(file.substr(0, 2), Bytes({0x60, 0x1A}));
  EXPECT_EQ(High32(file, 2), 102u);
  EXPECT_EQ(file.substr(6, 22), std::string(22, '\0'));
  std::vector<uint8_t> code = muf::Counting(101);
  EXPECT_EQ(file.substr(28, 101), std::string(code.begin(), code.end()));
  // One padding byte after the 101 code bytes, followed by the six zero bytes of the relocation
  // table.
  EXPECT_EQ(file.substr(129), std::string(7, '\0'));
  EXPECT_NE(run.console.output.find("Text length:             16'00000066\n"
                                    "Relocation table length: 16'00000006\n"
                                    "Header size:             16'0000001C\n"
                                    "Program size:            16'00000066\n"
                                    "File size:               16'00000088\n"
                                    "hcs   136 bytes written\n"),
            std::string::npos)
      << run.console.output;
}

// One module breaks all three rules at once, which proves that checking goes on after the first
// complaint and fixes the order of the messages.
TEST(TosProgram, RefusesEveryUnsuitableImage) {
  uint32_t start = 2;
  ConverterRun run = FreshRun(FormatTos);
  ASSERT_EQ(Convert(run, muf::Module(0x10, {}, &start)), -1);
  EXPECT_TRUE(run.output.bytes.empty());
  EXPECT_NE(run.console.output.find("Load address <> 0 ! Use .LOC 0\n"
                                    "Start address <> 0 ! Program must start at 0\n"
                                    "Length is zero !\n"),
            std::string::npos)
      << run.console.output;
}

// Large sections: streamed for binary and hex, refused for the rest unless
// the records are unsorted.
struct LargeCase {
  OutputFormat format;
  bool header;
  bool unsorted;
  // The value Convert must return; -1 means the section is converted.
  int error;
};

// The format by its option letter: /B, /H, /I, /M, /E, /T.
void PrintTo(const LargeCase& c, std::ostream* os) {
  *os << "format /" << static_cast<char>(c.format) << (c.header ? " with header" : "")
      << (c.unsorted ? " unsorted" : "");
}

class SectionOfBufferSize : public testing::TestWithParam<LargeCase> {};

// The section is exactly MaxBufferSize long, so reaching the limit is already enough to leave the
// buffered path. Only its first two bytes and its last one are given, which leaves the gap between
// them to the fill byte.
TEST_P(SectionOfBufferSize, StreamsOrStops) {
  const LargeCase& c = GetParam();
  ConverterRun run = FreshRun(c.format);
  run.settings.wantHeader = c.header;
  run.settings.unsorted = c.unsorted;
  run.settings.fillByte = 0x55;
  std::string module = muf::Header(0x1000, MaxBufferSize) + muf::At(0x1000, {1, 2}) +
                       muf::At(0x1000 + MaxBufferSize - 1, {9}) + muf::End();
  EXPECT_EQ(Convert(run, module), c.error) << run.console.output;
  // After an error number there is no finished file to examine.
  if (c.error >= 0) return;
  if (c.format == FormatBinary) {
    ASSERT_EQ(run.output.bytes.size(), MaxBufferSize);
    EXPECT_EQ(run.output.bytes.substr(0, 3), Bytes({1, 2, 0x55}));
    EXPECT_EQ(run.output.bytes.back(), 9);
  }
  // Unsorted records skip the streaming path, so its notice is expected only from the sorted cases
  // that succeed.
  if (!c.unsorted) {
    EXPECT_NE(run.console.output.find(
                  "\nBinary must be contiguous, because binary is longer than internal buffer.\n"),
              std::string::npos);
    EXPECT_NE(run.console.output.find("Length:        0000FFF0\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionOfBufferSize,
    testing::Values(LargeCase{FormatBinary, false, false, -1},
                    LargeCase{FormatHex, false, false, -1}, LargeCase{FormatBinary, true, false, 4},
                    LargeCase{FormatHex, true, false, 4}, LargeCase{FormatIntel, false, false, 4},
                    LargeCase{FormatMotorola, false, false, 4},
                    LargeCase{FormatExe, false, false, 4}, LargeCase{FormatTos, false, false, 4},
                    LargeCase{FormatIntel, false, true, -1},
                    LargeCase{FormatMotorola, false, true, -1}),
    RowNames());

// The declared length of 0x20000 is what selects streaming, although only two bytes follow. Bytes
// already sent cannot be revisited, so the step back from 0x100 to 0x50 ends in error 10.
TEST(StreamMode, AnAddressBelowTheCurrentOneIsNotContiguous) {
  ConverterRun run = FreshRun(FormatBinary);
  std::string module =
      muf::Header(0, 0x20000) + muf::At(0x100, {1}) + muf::At(0x50, {2}) + muf::End();
  EXPECT_EQ(Convert(run, module), 10);
}

// Streaming never holds the whole image, and even wrap, which works on single bytes, is refused
// with error 11.
TEST(StreamMode, TransformationsAreRefused) {
  ConverterRun run = FreshRun(FormatHex);
  run.settings.wrapByte = true;
  std::string module = muf::Header(0, 0x20000) + muf::At(0, {1}) + muf::End();
  EXPECT_EQ(Convert(run, module), 11);
}

// Output begins at the declared address 0, so two filler bytes come before the data at 2. It stops
// after the last data byte instead of filling up to the declared 0x20000, and the short second
// line still gets its CR LF.
TEST(StreamMode, HexTextGetsItsLastLineEnd) {
  ConverterRun run = FreshRun(FormatHex);
  run.settings.bytesPerLine = 4;
  std::string module = muf::Header(0, 0x20000) + muf::At(2, {1, 2, 3}) + muf::End();
  ASSERT_EQ(Convert(run, module), -1);
  EXPECT_EQ(run.output.bytes, "00000102\r\n03\r\n");
}

// A long stream goes out in pieces of every size (a gap filled a kilobyte at
// a time, data decoded 256 bytes at a time, text gathered in blocks); the file
// is the bytes one after the other all the same, with a "." on the console
// for every address that is a multiple of 1024.
struct StreamCase {
  OutputFormat format;
  uint16_t bytesPerLine;
};

// Must stay in the same namespace as StreamCase, where GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << "format /" << static_cast<char>(c.format) << " " << c.bytesPerLine << " per line";
}

class StreamPieces : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamPieces, MakeTheSameFileAsByteByByte) {
  const StreamCase& c = GetParam();
  ConverterRun run = FreshRun(c.format);
  run.settings.bytesPerLine = c.bytesPerLine;
  run.settings.fillByte = 0x55;
  // Deliberately not a multiple of 1024, so the pieces and the progress dots do not line up with
  // the start of the data.
  const uint32_t low = 0x10100;
  const std::vector<uint8_t> first = muf::Counting(3000, 7), second = muf::Counting(700, 200);
  std::string module = muf::Header(low, 0x20000) + muf::At(low + 5, first) +
                       muf::At(low + 9000, second) + muf::End();
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;

  // The expected image is built in one go: five filler bytes, 3000 data bytes, a gap of 5995
  // filler bytes and the last 700, which makes 9700. The rest of the declared length is not
  // written.
  std::string image(9000 + second.size(), '\x55');
  std::copy(first.begin(), first.end(), image.begin() + 5);
  std::copy(second.begin(), second.end(), image.begin() + 9000);
  std::string expected = image;
  if (c.format == FormatHex) {
    expected.clear();
    for (std::size_t i = 0; i < image.size(); ++i) {
      expected += muf::Hex(static_cast<uint8_t>(image[i]), 2);
      // The test for zero must come first, because it guards the modulus against a division by
      // zero.
      if (c.bytesPerLine != 0 && (i + 1) % c.bytesPerLine == 0) expected += "\r\n";
    }
    // Only an incomplete last line needs this; a full one got its line end in the loop. At 39 per
    // line, 28 bytes remain.
    if (c.bytesPerLine != 0 && image.size() % c.bytesPerLine != 0) expected += "\r\n";
  }
  EXPECT_EQ(run.output.bytes, expected);
  std::string marks = run.console.output;
  const std::string notice = "because binary is longer than internal buffer.";
  ASSERT_NE(marks.find(notice), std::string::npos);
  // The notice ends in a full stop, which would otherwise be counted as a progress dot.
  marks.erase(marks.find(notice), notice.size());
  const auto dots = std::count(marks.begin(), marks.end(), '.');
  // Counts the 1024-byte borders crossed: from 65792 to 75492 the quotient goes from 64 to 73, so
  // nine dots are expected.
  EXPECT_EQ(dots, ((low + image.size()) >> 10) - (low >> 10));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamPieces,
                         testing::Values(StreamCase{FormatBinary, 0}, StreamCase{FormatHex, 0},
                                         StreamCase{FormatHex, 1}, StreamCase{FormatHex, 7},
                                         StreamCase{FormatHex, 39}, StreamCase{FormatHex, 250}),
                         RowNames());

// A block's last record is written even when it is short, so the data at 0x20 gives records of two
// and one bytes. The lower address 0x10 then follows in arrival order, and the gaps get no filler.
TEST(UnsortedMode, RecordsFollowTheDataAsItArrives) {
  ConverterRun run = FreshRun(FormatIntel);
  run.settings.unsorted = true;
  run.settings.bytesPerLine = 2;
  std::string module =
      muf::Header(0x10, 0x20) + muf::At(0x20, {1, 2, 3}) + muf::At(0x10, {4}) + muf::End();
  ASSERT_EQ(Convert(run, module), -1) << run.console.output;
  EXPECT_EQ(run.output.bytes,
            ":020020000102DB\r\n"
            ":0100220003DA\r\n"
            ":0100100004EB\r\n"
            ":00000001FF\r\n");
}

// Data records are written as the module is read, so the S0 record has to go out before the first
// of them.
TEST(UnsortedMode, MotorolaHeaderComesBeforeTheData) {
  ConverterRun run = FreshRun(FormatMotorola);
  run.settings.unsorted = true;
  run.settings.sRecordType = 1;
  run.driver.inputName = "A";
  ASSERT_EQ(Convert(run, muf::Module(0x20, {5})), -1);
  EXPECT_EQ(run.output.bytes, "S004000041BA\r\nS104002005D6\r\nS9030000FC\r\n");
}

}  // namespace

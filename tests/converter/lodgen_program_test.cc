// The real lodgen on real files: golden outputs, round trips through
// srec_cat and objcopy, answers from a script and from a terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/converter/muf_builder.h"
#include "tests/support/row_names.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file. One that cannot be opened gives an empty string, so an absent golden file
// shows up as a difference from any output that is not empty.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's content. The stream is a temporary and closes at the end of the statement,
// so the content has left its buffer before the caller goes on.
void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Makes one shell word of any text. Inside single quotes the shell gives no character a special
// meaning except the closing quote, so a quote in the text closes the word, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// What a shell command left behind: its exit code, or -1 if the shell did not exit normally, and
// standard output and error mixed in one text.
struct Result {
  int exitCode = -1;
  std::string console;
};

// Base of the tests that run the real program. Lodgen builds a quoted command line and hands it to
// Shell, which runs it in the scratch directory and collects the console; tests that need a pipe,
// a redirection or an environment variable call Shell themselves. Both remove their helper files,
// so what stays in the directory comes from the test or from the program.
class LodgenTest : public ScratchDirTest {
 protected:
  // Runs a shell command in the scratch directory; its output is the console.
  Result Shell(const std::string& command) {
    // The braces make one group of the command, so the redirection catches the output of each part
    // of a pipeline or list and not just of the last one.
    std::string full = "cd " + Quote(dir_) + " && { " + command + " ; } > console.txt 2>&1";
    int status = std::system(full.c_str());
    Result r;
    // The value from system() is a wait status, not an exit code. The -1 for an abnormal end
    // equals neither 0 nor 1, so tests for either code fail on it.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.console = Get("console.txt");
    // Removed after reading, because a test may compare the whole list of files in the directory.
    fs::remove(fs::path(dir_) / "console.txt");
    return r;
  }

  // lodgen with the arguments, answers on standard input.
  Result Lodgen(const std::vector<std::string>& args, const std::string& answers = "") {
    // Without answers the file is empty, and the first question then meets the end of input.
    Put("answers.txt", answers);
    std::string command = Quote(LODGEN_PATH);
    // Each argument is quoted by itself, so a name with a space, such as "src/Out File", reaches
    // lodgen as one argument.
    for (const std::string& a : args) {
      command += ' ';
      command += Quote(a);
    }
    Result r = Shell(command + " < answers.txt");
    fs::remove(fs::path(dir_) / "answers.txt");
    return r;
  }

  // Puts a fixture into the scratch directory under the name the test wants, so that the command
  // lines do not depend on fixture names.
  void CopyFixture(const std::string& name, const std::string& as) {
    Put(as, ReadFile(fs::path(FIXTURE_DIR) / name));
  }
};

// Whole outputs against the golden files (LODGEN_UPDATE_GOLDEN=1 rewrites them).
struct GoldenCase {
  const char* name;     // golden file: <name>.out and <name>.console
  const char* fixture;  // copied as IN.MUF
  std::vector<std::string> args;
  const char* output;  // the file lodgen writes
};

// Runs one test per GoldenCase, with the shell helpers of LodgenTest at hand.
class GoldenOutputs : public LodgenTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenOutputs, MatchTheGoldenFiles) {
  const GoldenCase& c = GetParam();
  CopyFixture(c.fixture, "IN.MUF");
  Result r = Lodgen(c.args);
  // These two checks are fatal and come before the rewriting below, so a failed run cannot replace
  // the golden files.
  ASSERT_EQ(r.exitCode, 0) << r.console;
  ASSERT_TRUE(Exists(c.output)) << r.console;
  std::string output = Get(c.output);
  fs::path golden = fs::path(GOLDEN_DIR) / c.name;
  // When rewriting, the comparisons below still run, now against the files just written.
  if (std::getenv("LODGEN_UPDATE_GOLDEN") != nullptr) {
    WriteFile(golden.string() + ".out", output);
    WriteFile(golden.string() + ".console", r.console);
  }
  EXPECT_EQ(output, ReadFile(golden.string() + ".out")) << c.name;
  EXPECT_EQ(r.console, ReadFile(golden.string() + ".console")) << c.name;
}

// In the DOS-style arguments a value stands before its slash: "16/l" is a line length of 16 and
// "ff/j" a fill byte of FF. The output takes the name of the input unless "/o" gives another, as
// "out/o" does for gaps_binary_mask. The first field is also the test's name, so it has to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenOutputs,
    testing::Values(
        GoldenCase{"demo_binary", "demo.muf", {"in", "/b", "/n"}, "in.bin"},
        GoldenCase{"demo_hex_header", "demo.muf", {"in", "/h", "/y"}, "in.bin"},
        GoldenCase{"demo_verbose", "demo.muf", {"in", "/i", "/v"}, "in.hex"},
        GoldenCase{"gaps_intel", "gaps.muf", {"in", "/i"}, "in.hex"},
        GoldenCase{"gaps_intel_unsorted", "gaps.muf", {"in", "/i", "/u", "16/l"}, "in.hex"},
        GoldenCase{"gaps_intel_offset", "gaps.muf", {"in", "/i", "8000/a"}, "in.hex"},
        GoldenCase{"gaps_s1", "gaps.muf", {"in", "1/m"}, "in.frs"},
        GoldenCase{"gaps_s2_fill", "gaps.muf", {"in", "2/m", "ff/j"}, "in.frs"},
        GoldenCase{"gaps_s3_unsorted", "gaps.muf", {"in", "/m", "/u"}, "in.frs"},
        GoldenCase{"gaps_hex_16", "gaps.muf", {"in", "/h", "/n", "16/l"}, "in.bin"},
        GoldenCase{"gaps_binary_mask", "gaps.muf", {"in", "/b", "/n", "3ff/f", "out/o"}, "out.bin"},
        GoldenCase{"code_exe3", "code.muf", {"in", "3/e", "100/s"}, "in.exe"},
        GoldenCase{"code_exe1", "code.muf", {"in", "1/e", "40/s"}, "in.exe"},
        GoldenCase{"code_exe2", "code.muf", {"in", "2/e", "100/s", "200/d"}, "in.exe"},
        GoldenCase{"code_tos", "code.muf", {"in", "/t"}, "in.tos"},
        GoldenCase{"code_swap_mirror", "code.muf", {"in", "/b", "/n", "/ws", "/wm"}, "in.bin"},
        GoldenCase{"code_wrap", "code.muf", {"in", "/b", "/n", "/wb"}, "in.bin"},
        GoldenCase{"words_intel", "words.muf", {"in", "/i"}, "in.hex"},
        GoldenCase{"high_s2", "high.muf", {"in", "2/m"}, "in.frs"}),
    [](const testing::TestParamInfo<GoldenCase>& p) { return std::string(p.param.name); });

// Equal byte strings; on a difference only the sizes and the first
// differing position are shown.
void ExpectSameBytes(const std::string& got, const std::string& expected, const std::string& what) {
  if (got == expected) return;
  // If one string is the beginning of the other, the position shown is the length of the shorter:
  // "ab" against "abc" differs at 2.
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  // This failure is not fatal, so the caller goes on and can report further formats in the same
  // run.
  ADD_FAILURE() << what << ": " << got.size() << " bytes instead of " << expected.size()
                << ", first difference at " << at;
}

// Intel HEX and S records read back by independent tools give exactly the
// bytes of lodgen's own raw binary.
std::string Tool(const char* path, const char* package) {
  // A tool that is not there fails the test instead of skipping it, so the round trips cannot drop
  // out unnoticed. The empty string tells the caller to stop.
  if (path[0] == '\0' || !fs::exists(path)) {
    ADD_FAILURE() << "the round-trip tests need the tool from the package '" << package
                  << "': apt-get install -y " << package;
    return "";
  }
  return path;
}

// One way to write the module as text records, with the lodgen options that ask for it.
struct RoundTripFormat {
  std::vector<std::string> args;
  const char* extension;
  // Chooses the output's file name, the input form named to srec_cat and objcopy, and the shape
  // expected of the end record.
  bool intel;
};

// Converts one module to raw binary and then to several record formats, and has two independent
// tools turn each record file back into bytes for comparison with the raw binary.
class RoundTrip : public LodgenTest {
 protected:
  // S1 records hold 16 address bits, S2 records 24: they are left out for
  // modules above 64 KB and 16 MB, which lodgen refuses to cut into them.
  void Check(const std::string& module, bool withS1 = true, bool withS2 = true) {
    const std::string srecCat = Tool(SREC_CAT_PATH, "srecord");
    const std::string objcopy = Tool(OBJCOPY_PATH, "binutils");
    if (srecCat.empty() || objcopy.empty()) return;
    Put("MOD.MUF", module);
    // The raw binary is the yardstick for all formats, so it is made first and under its own name,
    // which the later runs with "out/o" do not overwrite.
    Result raw = Lodgen({"mod", "/b", "/n", "raw/o"});
    ASSERT_EQ(raw.exitCode, 0) << raw.console;
    const std::string expected = Get("raw.bin");
    ASSERT_FALSE(expected.empty());
    // Short and long records, sorted and unsorted. The 250 is the most data an S3 record can hold:
    // 4 address bytes, 250 of data and 1 of checksum make 255, the largest count its one count
    // byte can express.
    const std::vector<RoundTripFormat> formats = {
        {{"/i"}, "HEX", true},         {{"/i", "/u"}, "HEX", true},
        {{"/i", "7/l"}, "HEX", true},  {{"1/m"}, "FRS", false},
        {{"2/m"}, "FRS", false},       {{"3/m"}, "FRS", false},
        {{"2/m", "/u"}, "FRS", false}, {{"/m", "/u", "250/l"}, "FRS", false}};
    for (const RoundTripFormat& f : formats) {
      if (!withS1 && f.args[0] == "1/m") continue;
      // A module that S2 cannot address is out of reach for S1 as well, so both are left out.
      if (!withS2 && (f.args[0] == "1/m" || f.args[0] == "2/m")) continue;
      std::vector<std::string> args = {"mod", "out/o"};
      args.insert(args.end(), f.args.begin(), f.args.end());
      std::string what;
      // The joined arguments label the failures, since all formats run within one test.
      for (const std::string& a : args) what += a + " ";
      Result r = Lodgen(args);
      ASSERT_EQ(r.exitCode, 0) << what << r.console;
      const std::string file = std::string("out.") + (f.intel ? "hex" : "frs");
      const std::string text = Get(file);
      // The end record closes the file (neither tool insists on one).
      std::size_t last = text.rfind('\n', text.size() - 2);
      // The search above starts before the file's own final line feed, or it would find that one
      // and leave an empty last line. In "X\r\nY\r\n", 6 characters long, it starts at 4, finds
      // the line feed at 2, and the last line begins at 3. A file of a single line is taken whole.
      std::string lastLine = text.substr(last == std::string::npos ? 0 : last + 1);
      if (f.intel) {
        // An Intel HEX record has the colon, two digits of count, four of address and then the
        // type, which puts the type at position 1 + 2 + 4 = 7. The end record has count 00 and
        // type 01.
        EXPECT_EQ(lastLine.substr(0, 3), ":00") << what;
        EXPECT_EQ(lastLine.substr(7, 2), "01") << what;
      } else {
        // S7, S8 and S9 are the end records that belong to S3, S2 and S1 data.
        EXPECT_TRUE(lastLine[0] == 'S' && lastLine[1] >= '7' && lastLine[1] <= '9') << what;
      }
      const std::string form = f.intel ? "-intel" : "-motorola";
      // The raw binary begins with the module's lowest byte, whereas srec_cat would begin its file
      // at address 0. Subtracting the lowest address found in the same file brings the two into
      // line.
      Result check = Shell(srecCat + " " + file + " " + form + " -offset - -minimum-address " +
                           file + " " + form + " -o back1.bin -binary");
      ASSERT_EQ(check.exitCode, 0) << what << check.console;
      ExpectSameBytes(Get("back1.bin"), expected, what + "srec_cat");
      // objcopy needs no such offset, because its binary output starts at the lowest address it
      // holds.
      Result copy = Shell(objcopy + " -I " + (f.intel ? "ihex" : "srec") + " -O binary " + file +
                          " back2.bin");
      ASSERT_EQ(copy.exitCode, 0) << what << copy.console;
      ExpectSameBytes(Get("back2.bin"), expected, what + "objcopy");
    }
  }
};

TEST_F(RoundTrip, Fixtures) {
  for (const char* fixture : {"demo.muf", "gaps.muf", "code.muf", "words.muf", "high.muf"}) {
    SCOPED_TRACE(fixture);
    // Compared as a string_view, since comparing two char pointers would compare addresses and not
    // the text.
    Check(ReadFile(fs::path(FIXTURE_DIR) / fixture), std::string_view(fixture) != "high.muf");
  }
}

TEST_F(RoundTrip, ModuleFillingMostOfTheBuffer) {
  std::vector<uint8_t> bytes(60000);
  // The term i / 977 shifts the pattern as it goes on. Without it the bytes would repeat every
  // 256, and a block put 256 bytes off could pass.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + i / 977);
  // The last byte lies at 0x0100 + 59999 = 0xEB5F, still within the 16 address bits of S1, so all
  // formats take part.
  Check(muf::Module(0x0100, bytes));
}

// Above 64 KB the Intel HEX records carry their upper address bits in
// extended linear address records; across a 64 KB boundary and far up.
TEST_F(RoundTrip, ImagesAboveSixtyFourKilobytes) {
  std::vector<uint8_t> bytes(60000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 300);
  // The first image starts 8 bytes before the boundary at 0x20000. The second starts at an odd
  // address and ends at 0x20DA4, past the same boundary. The third ends at 0xFFFFEA5F, close under
  // the top of the 32-bit range.
  for (uint32_t low : {0x1FFF8u, 0x12345u, 0xFFFF0000u}) {
    SCOPED_TRACE(low);
    // S1 is out for all three. S2 stays for the first two, which end below 0x1000000, and falls
    // away for the third.
    Check(muf::Module(low, bytes), false, low + bytes.size() <= 0x1000000);
  }
  // Pieces with gaps between them, one across the boundary.
  Check(muf::Header(0x3FFF0, 0xFF12) + muf::At(0x3FFF0, muf::Counting(40)) +
            muf::At(0x40100, muf::Counting(32, 0x80)) + muf::At(0x4FF00, muf::Counting(2, 0xF0)) +
            muf::End(),
        false);
}

// A section larger than the image buffer: streamed to raw binary and hex
// text, and cut into unsorted S records that read back to the same bytes.
TEST_F(RoundTrip, SectionLargerThanTheBuffer) {
  const std::string srecCat = Tool(SREC_CAT_PATH, "srecord");
  if (srecCat.empty()) return;
  const uint32_t low = 0x10000, size = 300000;
  // The zeros matter: the module gives no data for offsets 200000 to 249999, and each output is
  // expected to show zeros there.
  std::string expected(size, '\0');
  std::string module = muf::Header(low, size);
  // Two stretches of data, 200000 bytes from offset 0 and 50000 from offset 250000, leave a hole
  // of 50000 bytes between them and end exactly at the section's size.
  for (uint32_t from : {0u, 250000u}) {
    std::vector<uint8_t> bytes(from == 0 ? 200000 : 50000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<uint8_t>((from + i) * 11 + (from + i) / 4099);
      expected[from + i] = static_cast<char>(bytes[i]);
    }
    // Cuts the stretch into records of 32 bytes. 200000 divides evenly, but 50000 leaves a last
    // piece of 16, hence the min. The first record sets the address and the rest continue from it.
    for (std::size_t i = 0; i < bytes.size(); i += 32) {
      std::vector<uint8_t> piece(
          bytes.begin() + static_cast<std::ptrdiff_t>(i),
          bytes.begin() + static_cast<std::ptrdiff_t>(std::min(i + 32, bytes.size())));
      module += i == 0 ? muf::At(low + from, piece) : muf::Continue(piece);
    }
  }
  Put("BIG.MUF", module + muf::End());

  Result raw = Lodgen({"big", "/b", "/n"});
  ASSERT_EQ(raw.exitCode, 0) << raw.console;
  // The notice shows that the run really took the streaming way, which this test is about.
  EXPECT_NE(raw.console.find("Binary must be contiguous, because binary is longer than internal "
                             "buffer."),
            std::string::npos);
  ExpectSameBytes(Get("big.bin"), expected, "raw binary");

  Result hex = Lodgen({"big", "/h", "/n", "0/l"});
  ASSERT_EQ(hex.exitCode, 0) << hex.console;
  std::string text = Get("big.bin");
  // With a line length of 0 there are no line ends, just two digits for each byte, so the size has
  // to be exactly 600000.
  ASSERT_EQ(text.size(), 2u * size);
  // Byte n stands at position 2n in the text. Byte 250000 is the first after the hole, so a hole
  // filled with too many or too few bytes shows here.
  EXPECT_EQ(text.substr(2 * 250000, 4), muf::Hex(static_cast<uint8_t>(expected[250000]), 2) +
                                            muf::Hex(static_cast<uint8_t>(expected[250001]), 2));

  // Unsorted records, Intel HEX with extended linear addresses among them.
  for (const char* type : {"2/m", "3/m", "/i"}) {
    // The second character tells the formats apart: it is 'i' in "/i" and a slash in "2/m" and
    // "3/m".
    const bool intel = type[1] == 'i';
    const std::string file = intel ? "big.hex" : "big.frs";
    const std::string form = intel ? " -intel" : " -motorola";
    Result s = Lodgen({"big", type, "/u"});
    ASSERT_EQ(s.exitCode, 0) << s.console;
    // The module starts at 0x10000, so the lowest address is taken off again before the
    // comparison.
    Result back = Shell(srecCat + " " + file + form + " -offset - -minimum-address " + file + form +
                        " -o back.bin -binary");
    ASSERT_EQ(back.exitCode, 0) << back.console;
    ExpectSameBytes(Get("back.bin"), expected, type);
  }
}

// Each record is read twice (checked, then acted on): the input keeps a
// record that crosses the end of a block, and a file whose record is longer
// than a block is sought back to it. Records cross the input blocks both ways;
// the module is read a second time one byte shifted (its first line ending
// in a bare LF), so that the blocks also end inside a pair of digits, and a
// third time as a single record of 300,000 digits.
TEST_F(LodgenTest, ModuleFromAFileOrAPipeGivesTheSameBytes) {
  std::vector<uint8_t> bytes(150000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + i / 251);
  const std::string module = muf::Module(0x2000, bytes);
  std::string shifted = module;
  // Takes out the CR of the first line end, which moves the rest of the module one byte forward
  // against the input blocks.
  shifted.erase(shifted.find("\r\n"), 1);
  const std::string oneRecord = muf::Header(0x2000, static_cast<uint32_t>(bytes.size())) +
                                muf::At(0x2000, bytes) + muf::End();
  const std::string lodgen = Quote(LODGEN_PATH);
  for (const std::string& text : {module, shifted, oneRecord}) {
    Put("big.muf", text);
    // The same module as a named file, as standard input from a file, and as standard input from a
    // pipe, which cannot be sought back. "con" stands for standard input here.
    for (const std::string& command :
         {lodgen + " big /b /n out/o < /dev/null", lodgen + " con /b /n out/o < big.muf",
          "cat big.muf | " + lodgen + " con /b /n out/o"}) {
      Result r = Shell(command);
      ASSERT_EQ(r.exitCode, 0) << command << r.console;
      ExpectSameBytes(Get("out.bin"), std::string(bytes.begin(), bytes.end()), command);
      // Without this, a command that wrote nothing could pass on the output of the one before.
      fs::remove(fs::path(dir_) / "out.bin");
    }
  }
}

#ifdef ASTARN_PATH
// Programs assembled by the real assembler go the same way.
class AssembledPrograms : public RoundTrip {
 protected:
  // Assembles a source of tests/converter/programs or examples; answers the module.
  std::string Assemble(const fs::path& source) {
    // Copies the .asm files of both directories, not just the one to assemble, so a source can
    // refer to another one by its bare name.
    for (const fs::path& dir : {fs::path(PROGRAM_DIR), fs::path(EXAMPLES_DIR)}) {
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".asm")
          Put(entry.path().filename(), ReadFile(entry.path()));
      }
    }
    // The assembler gets the name without extension: gaps6502.asm becomes the argument
    // "gaps6502/R", and the module is then read from gaps6502.muf.
    const std::string name = source.stem().string();
    Result r = Shell(Quote(ASTARN_PATH) + " " + Quote(name + "/R") + " < /dev/null");
    // Not a fatal check, because those need a function that returns void. Callers therefore test
    // the module for being empty.
    EXPECT_EQ(r.exitCode, 0) << r.console;
    return Get(name + ".muf");
  }
};

// Each program goes through all formats, S1 included, so it has to lie below 64 KB.
TEST_F(AssembledPrograms, RoundTripThroughIndependentTools) {
  for (const fs::path& source :
       {fs::path(PROGRAM_DIR) / "gaps6502.asm", fs::path(PROGRAM_DIR) / "blocks_z80.asm",
        fs::path(EXAMPLES_DIR) / "hello6502.asm", fs::path(EXAMPLES_DIR) / "hello_z80.asm"}) {
    SCOPED_TRACE(source.filename().string());
    std::string module = Assemble(source);
    ASSERT_FALSE(module.empty());
    Check(module);
  }
}

// The raw binary of the same module is made first, and both program files must contain it
// unchanged behind their headers.
TEST_F(AssembledPrograms, TosAndDosFilesWrapTheRawImage) {
  std::string module = Assemble(fs::path(PROGRAM_DIR) / "blocks_z80.asm");
  ASSERT_FALSE(module.empty());
  Put("Z.MUF", module);
  ASSERT_EQ(Lodgen({"z", "/b", "/n"}).exitCode, 0);
  const std::string image = Get("z.bin");
  ASSERT_EQ(image.size(), 0x9Cu);

  Result tos = Lodgen({"z", "/t"});
  ASSERT_EQ(tos.exitCode, 0) << tos.console;
  const std::string program = Get("z.tos");
  // A header of 28 bytes, the image of 156 and 6 zero bytes behind it: 190 in all.
  ASSERT_EQ(program.size(), 28 + image.size() + 6);
  // The header opens with 60 1A and the length of the program text as four bytes, high byte first:
  // 0x9C is 156. The explicit 6 is needed because the literal contains zero bytes, at which a
  // plain string would end.
  EXPECT_EQ(program.substr(0, 6), std::string("\x60\x1A\0\0\0\x9C", 6));
  EXPECT_EQ(program.substr(28, image.size()), image);
  EXPECT_EQ(program.substr(28 + image.size()), std::string(6, '\0'));

  Result exe = Lodgen({"z", "3/e", "80/s"});
  ASSERT_EQ(exe.exitCode, 0) << exe.console;
  const std::string dos = Get("z.exe");
  // 0x9C bytes are 10 paragraphs: 512 + 160 bytes, 42 paragraphs in all.
  ASSERT_EQ(dos.size(), 512u + 160);
  EXPECT_EQ(dos.substr(0, 2), "MZ");
  // Low byte first, these are 0x00A0 bytes in the last page and 2 pages of 512: the file's 672
  // bytes are one full page and 160 more.
  EXPECT_EQ(dos.substr(2, 4), std::string("\xA0\0\x02\0", 4));
  EXPECT_EQ(dos.substr(512, image.size()), image);
  // The image is filled up to whole paragraphs, here with 160 - 156 = 4 zero bytes.
  EXPECT_EQ(dos.substr(512 + image.size()), std::string(160 - image.size(), '\0'));
  // SS is 000A because the stack begins after the image's 10 paragraphs, and SP is the 80 given
  // with "/s".
  EXPECT_NE(exe.console.find("SS:SP: 16'000A:0080\nCS:IP: 16'0000:0000\n"), std::string::npos)
      << exe.console;
}
#endif

// Every failure ends with exit code 1 and leaves no output file, also when
// much of it was written already.
struct FailedRun {
  const char* what;
  std::string module;  // written as IN.MUF
  std::vector<std::string> args;
  const char* message;  // on the console
  const char* output;   // the file that must not be left
};

// Runs one test per FailedRun, each in the scratch directory of LodgenTest.
class FailedRuns : public LodgenTest, public testing::WithParamInterface<FailedRun> {};

TEST_P(FailedRuns, EndWithExitCodeOneAndNoOutput) {
  const FailedRun& c = GetParam();
  Put("IN.MUF", c.module);
  Result r = Lodgen(c.args);
  EXPECT_EQ(r.exitCode, 1) << r.console;
  EXPECT_NE(r.console.find(c.message), std::string::npos) << r.console;
  // An output that was opened and partly written before the failure must be gone as well.
  EXPECT_FALSE(Exists(c.output)) << c.what;
}

// Changes one digit of a start address in the demo module, 00000064 to 08000064, and nothing else,
// so the checksum in the module no longer agrees. Both texts are 14 characters long. If the
// fixture ever loses this text, find answers npos and replace throws.
std::string DamagedDemo() {
  std::string module = ReadFile(fs::path(FIXTURE_DIR) / "demo.muf");
  return module.replace(module.find("ASP1,00000064."), 14, "ASP1,08000064.");
}

// Writes 200000 bytes upward from 0x1000 in 6250 records of 32, then one record that goes back to
// 0x1000. By then much of the output is on its way, so the run has to fail late and still leave no
// file.
std::string BigThenDownward() {
  std::vector<uint8_t> bytes(200000, 0x5A);
  std::string module = muf::Header(0x1000, 0x40000);
  for (std::size_t i = 0; i < bytes.size(); i += 32) {
    std::vector<uint8_t> piece(32, 0x5A);
    module += i == 0 ? muf::At(0x1000, piece) : muf::Continue(piece);
  }
  return module + muf::At(0x1000, {1}) + muf::End();
}

// Each value lies just beyond a limit or breaks one rule. Eight bytes from 0x1FFFC end at 0x20003,
// the address the S1 message names; 0x1000000 is the first address that needs more than the 24
// bits of S2; 1ff is more than a fill byte holds; three bytes cannot be swapped in pairs. For the
// input that does not exist, IN.MUF is written empty and the arguments name another module.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRuns,
    testing::Values(FailedRun{"damaged address with a full mask",
                              DamagedDemo(),
                              {"in", "/b", "/n", "ffffffff/f"},
                              "7B\n*** Checksum error\nLine: 12\n",
                              "in.bin"},
                    FailedRun{"stream that goes back after 200 KB",
                              BigThenDownward(),
                              {"in", "/b", "/n"},
                              "*** Binary not contiguous\n",
                              "in.bin"},
                    FailedRun{"image too long for Intel HEX",
                              muf::Module(0, std::vector<uint8_t>(70000)),
                              {"in", "/i"},
                              "*** Binary too long\n",
                              "in.hex"},
                    FailedRun{"S1 records of data above 64 KB",
                              muf::Module(0x1FFFC, {1, 2, 3, 4, 5, 6, 7, 8}),
                              {"in", "1/m"},
                              "*** Address 020003 does not fit S1 records; S2 or S3 records",
                              "in.frs"},
                    FailedRun{"S2 records of data above 16 MB",
                              muf::Module(0x1000000, {1}),
                              {"-M2", "IN.MUF"},
                              "*** Address 01000000 does not fit S2 records; S3 records",
                              "IN.frs"},
                    FailedRun{"option value out of range",
                              muf::Module(0, {1}),
                              {"in", "1ff/j", "/b", "/n"},
                              "*** Value too big\n",
                              "in.bin"},
                    FailedRun{"word swap of an odd image",
                              muf::Module(0, {1, 2, 3}),
                              {"in", "/b", "/n", "/ws"},
                              "*** Binary has to be even long when word swap/mirror\n",
                              "in.bin"},
                    FailedRun{"DOS program not at 0",
                              muf::Module(0x100, {1}),
                              {"in", "3/e", "100/s"},
                              "Load address <> 0 ! Use .LOC 0\n",
                              "in.exe"},
                    FailedRun{"TOS program of no bytes",
                              muf::Module(0, {}),
                              {"in", "/t"},
                              "Length is zero !\n",
                              "in.tos"},
                    FailedRun{"input that does not exist",
                              "",
                              {"none", "/b", "/n"},
                              "Cannot open NONE.MUF\nInput filename (.MUF): \n*** Input ended",
                              "none.bin"},
                    FailedRun{"question left unanswered",
                              muf::Module(0, {1}),
                              {"in"},
                              "*** Input ended before the question was answered: Output format:",
                              "in.bin"}),
    RowNames());

// The Linux-style line reaches the settings of the DOS-style one: the same
// bytes and the same console.
struct BothStyles {
  const char* what;
  const char* fixture;
  std::vector<std::string> dos;    // writes dos.EXT
  std::vector<std::string> linux;  // writes linux.EXT
  const char* extension;
};

// Runs both command lines of a BothStyles row in one scratch directory. Their outputs have
// different names, so neither replaces the other.
class BothStylesTest : public LodgenTest, public testing::WithParamInterface<BothStyles> {};

TEST_P(BothStylesTest, GiveTheSameOutput) {
  const BothStyles& c = GetParam();
  CopyFixture(c.fixture, "IN.MUF");
  Result dos = Lodgen(c.dos);
  Result linux = Lodgen(c.linux);
  ASSERT_EQ(dos.exitCode, 0) << dos.console;
  ASSERT_EQ(linux.exitCode, 0) << linux.console;
  const std::string dosOut = Get(std::string("dos.") + c.extension);
  // Two empty outputs would be equal and prove nothing.
  EXPECT_FALSE(dosOut.empty());
  EXPECT_EQ(Get(std::string("linux.") + c.extension), dosOut) << c.what;
  // The two output names differ, so a console that printed its own would fail here.
  EXPECT_EQ(linux.console, dos.console) << c.what;
}

// Between them the rows use the ways to give an option: a value joined to its letter (-M2), as the
// next argument (-a 1000) or after an equals sign (--fill=0xff), letters run together (-Tv), "--"
// before the module, and options after the module.
INSTANTIATE_TEST_SUITE_P(
    Cases, BothStylesTest,
    testing::Values(
        BothStyles{"srec with offset and fill",
                   "gaps.muf",
                   {"in", "1000/a", "ff/j", "2/m", "dos/o"},
                   {"-a", "1000", "--fill=0xff", "-M2", "-o", "linux.frs", "IN.MUF"},
                   "frs"},
        BothStyles{"unsorted intel",
                   "gaps.muf",
                   {"in", "/i", "/u", "16/l", "dos/o"},
                   {"--intel", "--unsorted", "--line-length", "16", "IN.MUF", "--output=linux.hex"},
                   "hex"},
        BothStyles{"hex text with header and mask",
                   "gaps.muf",
                   {"in", "/h", "/y", "3ff/f", "dos/o"},
                   {"-Hy", "-f3ff", "-olinux.bin", "IN.MUF"},
                   "bin"},
        BothStyles{"dos program",
                   "code.muf",
                   {"in", "2/e", "100/s", "200/d", "dos/o"},
                   {"--exe=2", "--stack", "100", "-d", "200", "-o", "linux.exe", "--", "IN.MUF"},
                   "exe"},
        BothStyles{"word swap and byte wrap",
                   "code.muf",
                   {"in", "/b", "/n", "/ws", "/wb", "dos/o"},
                   {"-Bn", "--word-swap", "-w", "b", "-o", "linux.bin", "IN.MUF"},
                   "bin"},
        BothStyles{"verbose tos",
                   "code.muf",
                   {"in", "/t", "/v", "dos/o"},
                   {"-Tv", "IN.MUF", "-o", "linux.tos"},
                   "tos"}),
    RowNames());

// Host paths as they stand: directories with "/", capitals kept, the output
// beside the input; an existing file as the first argument is read the same
// way, unless a DOS option follows it.
TEST_F(LodgenTest, LinuxStyleTakesHostPaths) {
  const std::string demo = ReadFile(fs::path(FIXTURE_DIR) / "demo.muf");
  fs::create_directories(fs::path(dir_) / "Sub.dir");
  fs::create_directories(fs::path(dir_) / "src");
  Put("Sub.dir/Prog.v2.muf", demo);
  Put("src/prog.muf", demo);
  Put("prog.muf", demo);
  // The rows show how the output name is formed: just the last extension is replaced, so
  // Prog.v2.muf gives Prog.v2.bin; a name without extension finds its .muf; and a name given with
  // -o is used as it stands, with no extension added.
  const struct {
    std::vector<std::string> args;
    std::string output;
  } cases[] = {
      {{"--binary", "--no-header", "Sub.dir/Prog.v2.muf"}, "Sub.dir/Prog.v2.bin"},
      {{"-Bn", "src/prog.muf"}, "src/prog.bin"},
      {{"src/prog.muf", "-B", "--no-header", "-o", "src/Out File"}, "src/Out File"},
      {{"-Bn", "./prog"}, "prog.bin"},
      {{"-Bn", dir_ + "/src/prog"}, "src/prog.bin"},
      {{"-n", "-B", "--", dir_ + "/Sub.dir/Prog.v2.muf"}, "Sub.dir/Prog.v2.bin"},
      {{"prog.muf", "/b", "/n"}, "prog.bin"},  // DOS-style: the options follow the name
  };
  for (const auto& c : cases) {
    Result r = Lodgen(c.args);
    ASSERT_EQ(r.exitCode, 0) << c.args[0] << r.console;
    EXPECT_EQ(Get(c.output), std::string("\x01\x02\x03")) << c.args[0];
    // Several rows write the same file, such as prog.bin, so each output is removed before the
    // next row could be mistaken for it.
    fs::remove(fs::path(dir_) / c.output);
  }

  // No format is given, so the answers choose Intel HEX and the filling of gaps.
  Result asked = Lodgen({"Sub.dir/Prog.v2.muf"}, "i\ny\n");
  ASSERT_EQ(asked.exitCode, 0) << asked.console;
  // The checksum brings the sum of a record's bytes to zero modulo 256: 03 + 00 + 64 + 00 + 01 +
  // 02 + 03 is 6D, and 100 - 6D is 93. For the end record, 64 + 01 is 65, which gives 9B.
  EXPECT_EQ(Get("Sub.dir/Prog.v2.hex"), ":0300640001020393\r\n:000064019B\r\n");

  // A single "-" reads the module from standard input. There is no input name to derive the
  // output's from, so -o gives it.
  Result fromStdin = Shell("cat src/prog.muf | " + Quote(LODGEN_PATH) + " -Bn -o piped.bin -");
  ASSERT_EQ(fromStdin.exitCode, 0) << fromStdin.console;
  EXPECT_EQ(Get("piped.bin"), std::string("\x01\x02\x03"));
}

TEST_F(LodgenTest, LinuxStyleMistakesEndWithExitCodeOne) {
  CopyFixture("demo.muf", "IN.MUF");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The rows go from mistakes in the command line itself, over files that cannot be opened or
  // created, to a fill value that is a proper number but too big for a byte.
  for (const Case& c : std::vector<Case>{
           {{"-q", "IN.MUF"}, "lodgen: unknown option '-q' (lodgen --help lists the options)\n"},
           {{"--fill=zz", "-B", "IN.MUF"}, "lodgen: --fill takes a hexadecimal number, not 'ZZ'"},
           {{"-B", "-n"}, "lodgen: no object module given"},
           {{"-B", "IN.MUF", "OTHER.MUF"}, "lodgen: one module only"},
           {{"-Bn", "missing.muf"}, "Cannot open missing.muf: No such file or directory\n"},
           {{"-Bn", "-o", "nodir/x.bin", "IN.MUF"}, "Cannot create nodir/x.bin: "},
           {{"-B", "-n", "--fill=1ff", "IN.MUF"}, "*** Value too big\n"},
       }) {
    Result r = Lodgen(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args[0] << r.console;
    EXPECT_NE(r.console.find(c.message), std::string::npos) << r.console;
    // Both spellings are checked, as the Linux style keeps the capitals of the name and the DOS
    // style writes it small.
    EXPECT_FALSE(Exists("IN.bin") || Exists("in.bin")) << c.args[0];
  }
}

TEST_F(LodgenTest, FullDiskIsAnInputOutputErrorWithANonZeroExitCode) {
  // Drive X: is /dev, so X:FULL. is /dev/full, where every write fails.
  CopyFixture("gaps.muf", "SMALL.MUF");
  // This output is small, and the error is expected when the file is closed, as the text about
  // closing shows.
  Result small =
      Shell("TARN_DRIVE_X=/dev " + Quote(LODGEN_PATH) + " small /i x:full./o < /dev/null");
  EXPECT_EQ(small.exitCode, 1);
  EXPECT_NE(small.console.find("Output close error\n*** Input/output error: writing X:FULL.: "),
            std::string::npos)
      << small.console;
  Put("BIG.MUF", muf::Module(0, std::vector<uint8_t>(200000, 0x42)));
  // At two digits a byte this output has at least 400000 characters, so writing fails well before
  // the end. The message must still name the file.
  Result big =
      Shell("TARN_DRIVE_X=/dev " + Quote(LODGEN_PATH) + " big /h /n x:full./o < /dev/null");
  EXPECT_EQ(big.exitCode, 1);
  EXPECT_NE(big.console.find("*** Input/output error: writing X:FULL.: "), std::string::npos)
      << big.console;
}

TEST_F(LodgenTest, ScriptThatEndsBeforeTheAnswerStopsWithAMessage) {
  CopyFixture("demo.muf", "DEMO.MUF");
  // The one answer picks the format; the question about filling the gaps then finds the input at
  // its end, and the message has to repeat that question.
  Result r = Lodgen({"demo"}, "i\n");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.console.find("*** Input ended before the question was answered: "
                           "Fill between code areas and make contiguous ? (Y/N=return)"),
            std::string::npos)
      << r.console;
}

TEST_F(LodgenTest, EndlessEmptyAnswersAreGivenUp) {
  // yes '' answers every question with nothing: a few tries, then the run
  // ends with nothing written.
  CopyFixture("demo.muf", "DEMO.MUF");
  // yes alone would never stop. With head, a lodgen that kept on asking would reach the end of
  // input in time, and the test would fail instead of hanging.
  Result r = Shell("yes '' | head -n 100000 | " + Quote(LODGEN_PATH) + " demo");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(
      r.console.ends_with("\n*** No usable answer to the question in 5 tries: Output format:\n"))
      << r.console.substr(0, 1000);
  std::size_t asked = 0;
  // The space at the end of the search text matters: the closing message ends with "Output
  // format:" and a line feed, so it is not counted as a question.
  for (std::size_t at = r.console.find("Output format: "); at != std::string::npos;
       at = r.console.find("Output format: ", at + 1)) {
    ++asked;
  }
  EXPECT_EQ(asked, 5u);
  // Holds because Shell has already removed console.txt; any other name would be something the run
  // left behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"DEMO.MUF"}));
}

TEST_F(LodgenTest, ScriptAnswersEveryQuestion) {
  CopyFixture("demo.muf", "DEMO.MUF");
  // With no arguments everything is asked for: x is no format and is asked again, h is hex text,
  // the empty line takes the default for the next question, and demo is the module.
  Result r = Lodgen({}, "x\nh\n\ndemo\n");
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_EQ(Get("demo.bin"), "010203\r\n");
}

TEST_F(LodgenTest, AnswersTypedAtATerminal) {
  if (SCRIPT_PATH[0] == '\0') GTEST_SKIP() << "script (util-linux) is not installed";
  CopyFixture("demo.muf", "DEMO.MUF");
  Put("keys.txt", "q\ni\ny\ndemo\n");
  // script runs lodgen on a pseudo-terminal, so lodgen finds a terminal although the keys come
  // from a file. Its option -e hands on lodgen's exit code, and the recording goes to /dev/null.
  Result r = Shell(std::string(SCRIPT_PATH) + " -qec " + Quote(std::string(LODGEN_PATH)) +
                   " /dev/null < keys.txt");
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_EQ(Get("demo.hex"), ":0300640001020393\r\n:000064019B\r\n") << r.console;
}

TEST_F(LodgenTest, AtATerminalAQuestionIsAskedAsLongAsTheUserAnswers) {
  if (SCRIPT_PATH[0] == '\0') GTEST_SKIP() << "script (util-linux) is not installed";
  CopyFixture("demo.muf", "DEMO.MUF");
  // More empty lines than the 5 tries after which a run without a terminal gives up, followed by
  // usable answers. The run must still be asking when they come.
  Put("keys.txt", "\n\n\n\n\n\n\ni\ny\ndemo\n");
  Result r = Shell(std::string(SCRIPT_PATH) + " -qec " + Quote(std::string(LODGEN_PATH)) +
                   " /dev/null < keys.txt");
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_EQ(Get("demo.hex"), ":0300640001020393\r\n:000064019B\r\n") << r.console;
}

}  // namespace

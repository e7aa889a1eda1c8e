/*
 * Takes the converter from its command line to the files it writes. The first tests parse a
 * DOS-style line on a fresh run and look at the settings, the failure number and what is left of
 * the line. The Linux-style tests then hold their settings against those of a DOS line, so they
 * lean on the first group. The last tests run the whole program in a scratch directory, with
 * answers from a scripted console, and read back the console text and the files. A question that
 * finds the script at its end stops the run, so no test can wait for a key.
 */
#include "converter/converter_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/host_command_line.h"
#include "tests/converter/converter_test_support.h"
#include "tests/converter/muf_builder.h"
#include "tests/support/row_names.h"
#include "tests/support/scratch_dir.h"

namespace {

// The options of one command line, parsed on a fresh run.
struct Parsed {
  ConverterRun run;
  // Stays at -1 after a parse without error; otherwise it is the number of the message shown.
  int fail = -1;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  p.run.console = ScriptedConsole("");
  p.run.driver.commandLine = BuildCommandLine(args);
  // The stop is swallowed because the number it stands for is already in the driver state, where
  // it is picked up below.
  try {
    ParseConverterOptions(p.run);
  } catch (const ConverterStop&) {
  }
  p.fail = p.run.driver.failNumber;
  return p;
}

// Options are taken out of the command line as they are read, so what is left, without the outer
// blanks, is the file name or whatever no option claimed.
std::string Remaining(const ConverterRun& run) {
  const std::string& line = run.driver.commandLine;
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

TEST(ConverterOptions, CommandLineIsBlankFramedAndUpperCased) {
  EXPECT_EQ(BuildCommandLine({"test", "1000/a"}), " TEST 1000/A  ");
}

// Offset, fill byte and mask are hexadecimal and are taken from the characters before the slash.
// The 2 in front of /M picks the S-record type while the letter itself sets the format.
TEST(ConverterOptions, ValuesStandInFrontOfTheSlash) {
  Parsed p = Parse({"test", "1000/A", "FF/J", "2/M", "3FFF/F"});
  ASSERT_EQ(p.fail, -1);
  const ConverterSettings& s = p.run.settings;
  EXPECT_TRUE(s.offsetGiven);
  EXPECT_EQ(s.offset, 0x1000u);
  EXPECT_EQ(s.fillByte, 0xFF);
  EXPECT_EQ(s.sRecordType, 2);
  EXPECT_TRUE(s.maskGiven);
  EXPECT_EQ(s.mask, 0x3FFFu);
  EXPECT_EQ(p.run.driver.formatLetter, 'M');
  EXPECT_EQ(Remaining(p.run), "TEST");
}

// Nothing stands before the slash, so the offset counts as given with the value 0.
TEST(ConverterOptions, AValueAfterTheLetterStaysInTheFileName) {
  Parsed p = Parse({"/A100"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_TRUE(p.run.settings.offsetGiven);
  EXPECT_EQ(p.run.settings.offset, 0u);
  EXPECT_EQ(Remaining(p.run), "100");
}

TEST(ConverterOptions, ValuesGlueToTheNameInFrontOfThem) {
  // Only the characters that fit are taken: "PROG" is no hex number, so the
  // digits of "ABC" come off the name.
  Parsed p = Parse({"progabc/a"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_EQ(p.run.settings.offset, 0xABCu);
  EXPECT_EQ(Remaining(p.run), "PROG");
}

TEST(ConverterOptions, FlagsAndLetters) {
  Parsed p = Parse({"x", "/B", "/H", "/I", "/Y", "/N", "/U", "/V", "/WB", "/WM", "/W"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_EQ(p.run.driver.formatLetter, 'I');
  EXPECT_EQ(p.run.driver.headerAnswer, 'N');
  EXPECT_TRUE(p.run.settings.unsorted);
  EXPECT_TRUE(p.run.settings.verbose);
  EXPECT_TRUE(p.run.settings.wrapByte);
  EXPECT_TRUE(p.run.settings.wordMirror);
  EXPECT_TRUE(p.run.settings.wordSwap);
  EXPECT_EQ(Remaining(p.run), "X");
}

// X is none of the letters that may follow /W, so it is not used up and stays on the line as a
// name.
TEST(ConverterOptions, WordSwapLetterAfterWIsKeptWhenItIsNoChoice) {
  Parsed p = Parse({"/WX"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_TRUE(p.run.settings.wordSwap);
  EXPECT_EQ(Remaining(p.run), "X");
}

// Stack and data sizes are hexadecimal bytes rounded up to paragraphs of 16: 0x101 is 257 bytes
// and needs 17, and 0xFFF0 gives 0xFFF. The line length is decimal, so 16 means 16 and not 22.
TEST(ConverterOptions, StackDataAndLineLength) {
  Parsed p = Parse({"101/S", "FFF0/D", "16/L", "1/E"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_EQ(p.run.settings.stackParagraphs, 17);
  EXPECT_EQ(p.run.settings.dataParagraphs, 0xFFF);
  EXPECT_EQ(p.run.settings.bytesPerLine, 16);
  EXPECT_TRUE(p.run.driver.lineLengthGiven);
  EXPECT_EQ(p.run.settings.exeStructure, 1);
  EXPECT_EQ(p.run.driver.formatLetter, 'E');
}

TEST(ConverterOptions, OutputNameTakesFileNameCharacters) {
  Parsed p = Parse({"in", "c:\\out\\x_1.s19/O"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_TRUE(p.run.driver.outputNameGiven);
  EXPECT_EQ(p.run.driver.outputName, "C:\\OUT\\X_1.S19");
  EXPECT_EQ(Remaining(p.run), "IN");
}

// An unknown letter is no failure: parsing goes on and still finds the /V after it.
TEST(ConverterOptions, UnknownLetterIsReportedAndIgnored) {
  Parsed p = Parse({"x", "/Q", "/V"});
  ASSERT_EQ(p.fail, -1);
  EXPECT_NE(p.run.console.output.find("Unknown command: /Q\n"), std::string::npos);
  EXPECT_TRUE(p.run.settings.verbose);
}

struct BadOption {
  std::vector<std::string> args;
  int error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadOption. It prints the arguments in place of raw bytes when a case fails.
void PrintTo(const BadOption& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << arg << " ";
}

class BadOptions : public testing::TestWithParam<BadOption> {};

TEST_P(BadOptions, StopWithTheirNumberAndTheRemainingCommandLine) {
  Parsed p = Parse(GetParam().args);
  EXPECT_EQ(p.fail, GetParam().error);
  EXPECT_NE(
      p.run.console.output.find("\n*** " + std::string(ConverterMessage(GetParam().error)) + "\n"),
      std::string::npos);
  EXPECT_NE(p.run.console.output.find("\nInternal buffer size: 65520\n"), std::string::npos);
}

// The number of hex digits is checked before the range of the option: 123456789/J fails with 7 for
// its nine digits, while 100/J fails with 5 because it does not fit a byte. FFF1/S is just past
// FFF0, the value that the test of stack and data sizes accepts for /D.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    testing::Values(BadOption{{"x", "/E"}, 8}, BadOption{{"x", "4/E"}, 8},
                    BadOption{{"x", "0/E"}, 8}, BadOption{{"x", "7/M"}, 8},
                    BadOption{{"x", "100/J"}, 5}, BadOption{{"x", "FFF1/S"}, 5},
                    BadOption{{"x", "10000/D"}, 5}, BadOption{{"x", "123456789/A"}, 7},
                    BadOption{{"x", "123456789/J"}, 7}, BadOption{{"x", "251/L"}, 8},
                    BadOption{{"x", "1000/L"}, 8}, BadOption{{"x", "2510/L"}, 5},
                    BadOption{{"x", "10000000000000000000000/L"}, 8}),
    RowNames());

// Both /V and the failing /E are already off the line when the message is written, so the name
// alone remains.
TEST(ConverterOptions, FailureShowsWhatRemainsOfTheCommandLine) {
  Parsed p = Parse({"prog", "/V", "/E"});
  EXPECT_NE(p.run.console.output.find("*** Illegal number\nPROG\nInternal buffer size: 65520\n"),
            std::string::npos)
      << p.run.console.output;
}

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += arg + " ";
  return text;
}

// Every setting the options can reach, as one text to compare.
std::string SettingsText(const Parsed& p) {
  const ConverterSettings& s = p.run.settings;
  const DriverState& d = p.run.driver;
  // The braces build a string of the two characters themselves.
  std::string text = {d.formatLetter, d.headerAnswer};
  // A braced list in a loop needs one common type, so each number is turned into uint32_t.
  for (uint32_t n :
       {s.offset, s.mask, uint32_t{s.fillByte}, uint32_t{s.bytesPerLine}, uint32_t(s.sRecordType),
        uint32_t(s.exeStructure), uint32_t{s.stackParagraphs}, uint32_t{s.dataParagraphs}}) {
    text += ' ';
    text += std::to_string(n);
  }
  // For the output the flag alone is compared, not the name, since the two styles write names
  // differently.
  for (bool b : {s.offsetGiven, s.maskGiven, s.verbose, s.unsorted, s.wordSwap, s.wordMirror,
                 s.wrapByte, d.lineLengthGiven, d.stackGiven, d.dataGiven, d.outputNameGiven}) {
    text += b ? " 1" : " 0";
  }
  return text + " fail " + std::to_string(p.fail);
}

// The Linux-style line, read as the program reads it.
Parsed ParseHost(const std::vector<std::string>& args) {
  Parsed p;
  p.run.console = ScriptedConsole("");
  // A refused line returns with fail still at -1, as after a good parse. Callers therefore have to
  // look at the settings or the console text as well.
  if (!ReadHostCommandLine(p.run, args)) return p;
  try {
    ParseConverterOptions(p.run);
  } catch (const ConverterStop&) {
  }
  p.fail = p.run.driver.failNumber;
  return p;
}

// Each Linux option reaches exactly what its DOS letter reaches, errors
// included; the module and output are host paths, kept as written.
TEST(HostCommandLine, ReachesTheSettingsOfTheDosStyle) {
  // Each pair must end in the same settings text and failure number. Hexadecimal values may carry
  // 0x here, and "-w mb" stands for /WM and /WB together. Values of the right form but the wrong
  // size, such as -M4 or -l251, get through the Linux reader and fail later with the DOS number.
  const struct {
    std::vector<std::string> dos, linux;
  } cases[] = {
      {{"x", "1000/A", "FF/J", "2/M"}, {"-a", "1000", "--fill=0xff", "-M2", "x"}},
      {{"x", "3FF/F", "/H", "/Y", "16/L"}, {"-f3ff", "-Hy", "--line-length", "16", "x"}},
      {{"x", "/I", "/U", "/V", "/N"}, {"--intel", "--unsorted", "-vn", "x"}},
      {{"x", "2/E", "101/S", "FFF0/D"}, {"--exe=2", "--stack=101", "-d", "0xFFF0", "x"}},
      {{"x", "/B", "/WS", "/WM", "/WB"}, {"-B", "--word-swap", "-w", "mb", "x"}},
      {{"x", "/T", "/M", "/WB"}, {"-T", "--srec", "--wrap-byte", "x"}},
      {{"x", "3/M", "OUT/O"}, {"--srec=3", "-o", "out.s19", "x"}},
      {{"x", "/E"}, {"--exe=12", "x"}},  // no single digit: "Illegal number"
      {{"x", "4/M"}, {"-M4", "x"}},
      {{"x", "100/J"}, {"-j", "100", "x"}},
      {{"x", "123456789/A"}, {"--offset=123456789", "x"}},
      {{"x", "251/L"}, {"-l251", "x"}},
  };
  for (const auto& c : cases) {
    Parsed dos = Parse(c.dos);
    Parsed host = ParseHost(c.linux);
    EXPECT_EQ(SettingsText(host), SettingsText(dos)) << Joined(c.linux) << host.run.console.output;
  }
}

// The extension .muf is added when the last part of the path has no dot; the dot in "dir.d" does
// not count. A lone "-" stays as it is, and an output name may begin with a hyphen when it follows
// "=". Without -o the output path stays empty.
TEST(HostCommandLine, NamesAreHostPathsAsWritten) {
  const struct {
    std::vector<std::string> args;
    const char *input, *output;
  } cases[] = {
      {{"-B", "src/Prog.v2.muf"}, "src/Prog.v2.muf", ""},
      {{"-B", "./prog"}, "./prog.muf", ""},
      {{"-B", "/abs/dir.d/prog", "-o", "/out/x y.bin"}, "/abs/dir.d/prog.muf", "/out/x y.bin"},
      {{"--output=-x.hex", "--", "-"}, "-", "-x.hex"},
  };
  for (const auto& c : cases) {
    Parsed p = ParseHost(c.args);
    EXPECT_EQ(p.run.driver.hostInput, c.input) << Joined(c.args);
    EXPECT_EQ(p.run.driver.hostOutput, c.output) << Joined(c.args);
  }
}

// These lines are refused by the Linux reader itself, before the DOS option parser runs. A line
// length is decimal, so "0x10" is refused there although -d takes such a prefix, and a wrong
// hexadecimal value is quoted in upper case.
TEST(HostCommandLine, RefusesWhatItCannotUse) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"-q", "x"}, "lodgen: unknown option '-q'"},
      {{"--binary=1", "x"}, "lodgen: --binary takes no value"},
      {{"--colour", "x"}, "lodgen: unknown option '--colour'"},
      {{"-a", "1g", "x"}, "lodgen: -a takes a hexadecimal number, not '1G'"},
      {{"-l", "0x10", "x"}, "lodgen: -l takes a decimal number"},
      {{"-w", "q", "x"}, "lodgen: -w takes the letters S, M and B"},
      {{"-M12", "x"}, "lodgen: -M takes the S-record type 1, 2 or 3"},
      {{"x", "-o"}, "lodgen: -o needs a value"},
      {{"-B"}, "lodgen: no object module given"},
      {{"-B", "x", "y"}, "lodgen: one module only, not 'x' and 'y'"},
      {{"-B", "-"}, "lodgen: a module read from standard input needs -o FILE"},
  };
  for (const auto& c : cases) {
    // A fresh run for each case keeps earlier messages out of the text that is searched.
    ConverterRun run;
    run.console = ScriptedConsole("");
    EXPECT_FALSE(ReadHostCommandLine(run, c.args)) << Joined(c.args);
    EXPECT_NE(run.console.output.find(c.message), std::string::npos) << run.console.output;
  }
}

// An extension counts only in the last part of the path, after a backslash or a slash, so the dot
// in "WORK.D" or ".." does not stop .MUF from being added.
TEST(FileNames, InputGetsMufWhenItHasNoExtension) {
  EXPECT_EQ(InputFileName("TEST"), "TEST.MUF");
  EXPECT_EQ(InputFileName("TEST.OBJ"), "TEST.OBJ");
  EXPECT_EQ(InputFileName("WORK.D\\TEST"), "WORK.D\\TEST.MUF");
  EXPECT_EQ(InputFileName("..\\TEST"), "..\\TEST.MUF");
  EXPECT_EQ(InputFileName("/TMP/WORK.D/TEST"), "/TMP/WORK.D/TEST.MUF");
}

// The base name is cut at the first dot of the file name, not the last: PROG.V2.MUF becomes PROG,
// while the dot in the directory X.Y is left alone. A name that already has an extension is kept,
// as are "CON:" and "#1", but "#A:B" still gets one.
TEST(FileNames, OutputIsTheInputUpToItsFirstDotPlusTheExtension) {
  EXPECT_EQ(OutputFileName(OutputBaseName("PROG.V2.MUF"), ".BIN"), "PROG.BIN");
  EXPECT_EQ(OutputFileName(OutputBaseName("A:\\X.Y\\PROG.MUF"), ".HEX"), "A:\\X.Y\\PROG.HEX");
  EXPECT_EQ(OutputFileName("OUT.DAT", ".HEX"), "OUT.DAT");
  EXPECT_EQ(OutputFileName("CON:", ".HEX"), "CON:");
  EXPECT_EQ(OutputFileName("#1", ".HEX"), "#1");
  EXPECT_EQ(OutputFileName("#A:B", ".HEX"), "#A:B.HEX");
}

// Runs the whole driver in a scratch directory with scripted answers.
class ConverterRunTest : public ScratchDirTest {
 protected:
  int Run(const std::vector<std::string>& args, const std::string& answers) {
    // A test may call this several times, so settings and console text of an earlier run are
    // dropped. Those of the latest run stay in run_ for the checks.
    run_ = ConverterRun{};
    run_.console = ScriptedConsole(answers);
    return RunConverter(run_, args);
  }
  const std::string& Console() const { return run_.console.output; }
  ConverterRun run_;
};

TEST_F(ConverterRunTest, CommandLineAloneConvertsWithoutAnyQuestion) {
  // Bytes at 10 and 14: the gap is filled, the addresses raised by 1000.
  Put("TEST.MUF", muf::Header(0x10, 5) + muf::At(0x10, {1, 2}) + muf::At(0x14, {3}) + muf::End());
  ASSERT_EQ(Run({"TEST", "1000/A", "FF/J", "2/M"}, ""), 0);
  // The data record shows both steps: address 0x10 + 0x1000 = 001010, then 01 02, two fill bytes
  // FF and 03. Its count 09 covers 3 address bytes, 5 data bytes and the checksum. The bytes
  // before the checksum add up to 0x22D, and the complement of 2D is D2.
  EXPECT_EQ(Get("test.frs"),
            "S00B0000544553542E4D55469E\r\n"
            "S2090010100102FFFF03D2\r\n"
            "S804000000FB\r\n");
  EXPECT_EQ(Console().find('?'), std::string::npos) << Console();
  EXPECT_NE(Console().find("First address: 00001010\nLast address:  00001015\n"
                           "Length:        00000005\n"),
            std::string::npos)
      << Console();
}

TEST_F(ConverterRunTest, QuestionsRepeatUntilAnswered) {
  Put("prog.muf", muf::Module(0, {0xAA, 0xBB}));
  // Format: "x" is no format, then M with S type 7 (asked again) and 0 (= 3);
  // the fill question gets "?" and then an empty answer (N: unsorted).
  ASSERT_EQ(Run({}, "x\nm\n7\n0\n?\n\nprog\n"), 0);
  EXPECT_EQ(run_.settings.sRecordType, 3);
  EXPECT_TRUE(run_.settings.unsorted);
  const std::string& out = Console();
  const std::string formatQuestion =
      "B(inary)  H(ex)  I(ntel's hex)  M(otorola's S)  .E(XE)  .T(OS)\nOutput format: ";
  // The position found must equal the length of the banner, which proves that the first question
  // follows it directly with nothing in between. The console repeats each scripted answer after
  // its question.
  EXPECT_EQ(out.find(formatQuestion + "x\n" + formatQuestion +
                     "m\n"
                     "Which format S: 1=(S1,S9), 2=(S2,S8), 3=(S3,S7)=default ? 7\n"
                     "Which format S: 1=(S1,S9), 2=(S2,S8), 3=(S3,S7)=default ? 0\n"
                     "Fill between code areas and make contiguous ? (Y/N=return) ?\n"
                     "Fill between code areas and make contiguous ? (Y/N=return) \n"
                     "Binary size not limited. Binary output not sorted and not contiguous.\n"
                     "Input filename (.MUF): prog\n"),
            std::string("LODGEN   15-VII-1994\n").size())
      << out;
  EXPECT_EQ(Get("prog.frs"),
            "S00B000070726F672E4D554626\r\nS30700000000AABB93\r\nS70500000000FA\r\n");
}

TEST_F(ConverterRunTest, HeaderQuestionAndExeStackQuestion) {
  Put("A.MUF", muf::Module(0, {1, 2, 3}));
  ASSERT_EQ(Run({"a", "/b"}, "maybe\ny\n"), 0);
  // "maybe" is neither yes nor no, so the question comes again. With y the file holds 256 header
  // bytes and the 3 of the module.
  EXPECT_EQ(Get("a.bin").size(), 259u);
  ASSERT_EQ(Run({"a", "3/e"}, "0\nn\n100\n"), 0);
  EXPECT_EQ(Console().find("Which .EXE"), std::string::npos);
  EXPECT_NE(Console().find("Stack size: 0\nStack size is <= zero. Sure ? (Y/N=return) n\n"
                           "Stack size: 100\n"),
            std::string::npos)
      << Console();
  // A size typed as an answer is decimal, unlike the value before /S: 100 bytes round up to 7
  // paragraphs, where hexadecimal 100 would give 16.
  EXPECT_EQ(run_.settings.stackParagraphs, 7);
  ASSERT_EQ(Run({"a", "2/e"}, "0\ny\n-5\ny\n"), 0);
  // Zero and negative sizes are taken once they are confirmed, and both end as 0 paragraphs.
  EXPECT_EQ(run_.settings.stackParagraphs, 0);
  EXPECT_EQ(run_.settings.dataParagraphs, 0);
  EXPECT_NE(Console().find("Data size: -5\nData size is <= zero. Sure ? (Y/N=return) y\n"),
            std::string::npos);
}

TEST_F(ConverterRunTest, InteractiveExeStructureQuestion) {
  Put("A.MUF", muf::Module(0, {1}));
  // Structure 4 is out of range and is asked for again; the sizes 16 and 32 then become 1 and 2
  // paragraphs.
  ASSERT_EQ(Run({"a"}, "e\n4\n2\n16\n32\n"), 0);
  EXPECT_EQ(run_.settings.exeStructure, 2);
  EXPECT_EQ(run_.settings.stackParagraphs, 1);
  EXPECT_EQ(run_.settings.dataParagraphs, 2);
  EXPECT_EQ(Get("a.exe").size(), 512u + 16);
}

TEST_F(ConverterRunTest, EndOfInputStopsAQuestionWithAMessage) {
  Put("A.MUF", muf::Module(0, {1}));
  // Each script breaks off at a different point of the questions, and each time the run must
  // return 1 instead of asking on.
  for (const char* answers : {"", "x\n", "m\n", "m\n1\n"}) {
    EXPECT_EQ(Run({"a"}, answers), 1) << answers;
    EXPECT_NE(Console().find("*** Input ended before the question was answered"), std::string::npos)
        << Console();
  }
  EXPECT_FALSE(Exists("a.frs"));
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST_F(ConverterRunTest, ScriptThatAnswersNothingUsefulIsGivenUp) {
  // Every question that repeats: four answers that leave it open are still
  // followed by a good one; the fifth ends the run with nothing written.
  struct Case {
    // One useless try may take more than one line: "0" followed by "n" declines the size just
    // typed, and an empty line after "-1" counts as no.
    std::vector<std::string> args;
    std::string before, useless, after;  // the answers: before, useless n times, after
    std::string question;
  };
  const Case cases[] = {
      {{"a"}, "", "\n", "b\n\n", "Output format:"},
      {{"a"}, "m\n", "7\n", "1\n\n", "Which format S: 1=(S1,S9), 2=(S2,S8), 3=(S3,S7)=default ?"},
      {{"a"}, "e\n", "0\n", "1\n16\n", "Which .EXE memory structure (1..3) ?"},
      {{"a"}, "i\n", "?\n", "y\n", "Fill between code areas and make contiguous ? (Y/N=return)"},
      {{"a", "/b"}, "", "x\n", "n\n", "Add 256 bytes header ? (Y/N=return)"},
      {{"a", "3/e"}, "", "0\nn\n", "16\n", "Stack size:"},
      {{"a", "2/e", "10/s"}, "", "-1\n\n", "16\n", "Data size:"},
      // The name on the command line is no answer; the names typed are.
      {{"none", "/b", "/n"}, "", "none\n", "a\n", "Input filename (.MUF):"},
      {{"a", "/b", "/n", "nodir\\x/o"},
       "",
       "nodir\\y\n",
       "ok\n",
       "Output filename, <CR> if equal input (.BIN):"},
  };
  for (const Case& c : cases) {
    Put("A.MUF", muf::Module(0, {1}));
    EXPECT_EQ(Run(c.args, c.before + Repeated(c.useless, 4) + c.after), 0) << c.question << "\n"
                                                                           << Console();
    // The successful run has left its output behind. It has to go, or the check after the failing
    // run would find it and report a file that run did not write.
    for (const std::string& name : Files()) {
      if (name != "A.MUF") std::filesystem::remove(name);
    }
    EXPECT_EQ(Run(c.args, c.before + Repeated(c.useless, 5) + c.after), 1) << c.question;
    // The message must be the last thing on the console, so the question is not put a sixth time.
    EXPECT_TRUE(Console().ends_with(
        "\n*** No usable answer to the question in 5 tries: " + c.question + "\n"))
        << Console();
    EXPECT_EQ(Files(), std::vector<std::string>{"A.MUF"}) << c.question;
  }
}

// Text that is no number ends the run at the first try, unlike a number out of range, which brings
// the question again.
TEST_F(ConverterRunTest, AnswerThatIsNoNumberIsAnInputError) {
  EXPECT_EQ(Run({"a", "3/e"}, "lots\n"), 1);
  EXPECT_NE(Console().find("*** Input/output error: invalid numeric format: lots"),
            std::string::npos);
}

// An empty name is a way out rather than an error: the run returns 0, shows no message and writes
// nothing.
TEST_F(ConverterRunTest, EmptyInputNameEndsWithoutOutput) {
  EXPECT_EQ(Run({"/b", "/n"}, "\n"), 0);
  EXPECT_NE(Console().find("Input filename (.MUF): \n"), std::string::npos);
  EXPECT_EQ(Console().find("***"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(ConverterRunTest, MissingInputIsAskedForAgain) {
  Put("GOOD.MUF", muf::Module(0, {1}));
  ASSERT_EQ(Run({"nothere", "/b", "/n"}, "also\ngood\n"), 0);
  // The name from the command line is shown in upper case, but typed names are shown as typed.
  // Both get the extension .MUF.
  EXPECT_NE(Console().find("Cannot open NOTHERE.MUF\nInput filename (.MUF): also\n"
                           "Cannot open also.MUF\nInput filename (.MUF): good\n"),
            std::string::npos)
      << Console();
  EXPECT_EQ(Get("good.bin"), Bytes({1}));
}

TEST_F(ConverterRunTest, OutputThatCannotBeCreatedIsAskedForAgain) {
  Put("A.MUF", muf::Module(0, {7}));
  // The directory does not exist, so the first name fails. The module is kept and its byte goes to
  // the name typed next.
  ASSERT_EQ(Run({"a", "/b", "/n", "nodir\\x/o"}, "other\n"), 0);
  EXPECT_NE(Console().find("Cannot create NODIR\\X.BIN\n"
                           "Output filename, <CR> if equal input (.BIN): other\n"),
            std::string::npos)
      << Console();
  EXPECT_EQ(Get("other.bin"), Bytes({7}));
}

TEST_F(ConverterRunTest, UnsortedWithAByteFormatIsNoMufomCommand) {
  // No A.MUF is put here: the clash of options has to be found without reading a module.
  EXPECT_EQ(Run({"a", "/b", "/u"}, ""), 1);
  EXPECT_EQ(run_.driver.failNumber, 3);
}

TEST_F(ConverterRunTest, ZeroBytesPerRecordIsAnIllegalNumber) {
  EXPECT_EQ(Run({"a", "/i", "0/l"}, ""), 1);
  EXPECT_EQ(run_.driver.failNumber, 8);
}

TEST_F(ConverterRunTest, VerboseRunReportsLinesAndSteps) {
  Put("A.MUF", muf::Module(0, {1, 2}));
  ASSERT_EQ(Run({"a", "/h", "/y", "/v", "/ws"}, ""), 0);
  EXPECT_NE(Console().find("Header\n"), std::string::npos);
  // The number of lines depends on how the module builder lays out its text, so a change there
  // shows up here. The steps are listed in the order in which they are carried out.
  EXPECT_NE(Console().find("\nLines read: 12\n\nWrite binary to file\nWord swap\n"
                           "Write header (256 bytes)\n-\n"),
            std::string::npos)
      << Console();
}

TEST_F(ConverterRunTest, ErrorWhileReadingRemovesTheOutputBegun) {
  // The module announces far more than the 600 bytes it holds and then breaks off in a bad
  // command, so reading fails after valid data.
  Put("A.MUF", muf::Header(0, 0x20000) + muf::At(0, muf::Counting(600)) + "LDzz");
  ASSERT_EQ(Run({"a", "/b", "/n"}, ""), 1);
  // An error in the module gives exit code 1 but leaves the failure number at 0, unlike the option
  // errors above.
  EXPECT_EQ(run_.driver.failNumber, 0);
  EXPECT_FALSE(Exists("a.bin"));
}

}  // namespace

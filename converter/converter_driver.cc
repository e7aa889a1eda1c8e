/*
 * Carries one conversion from the arguments to the exit code. The options are cut out of one
 * command line string, the choices left open are asked on the console, and only then are the files
 * opened, the module read and the image written. That order matters: what remains of the line
 * after the options is the input name, and the output name takes its extension from the format
 * settled by the questions. All steps share the one ConverterRun, and a failing step throws
 * ConverterStop, which RunConverter catches and turns into its result.
 */
#include "converter/converter_driver.h"

#include <algorithm>
#include <cstdint>

#include "common/dosname.h"
#include "common/text.h"
#include "converter/converter_messages.h"
#include "converter/host_command_line.h"
#include "converter/object_reader.h"
#include "converter/output_formats.h"

namespace {

constexpr std::size_t kAnswerLength = 80;
constexpr std::size_t kNameLength = 255;

// Small letters are not digits here; BuildCommandLine has already folded its line to capitals. The
// -1 marks the end of a number for OptionHexValue.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A dot at the very end counts too, so "PROG." is left without a further extension.
bool HasExtension(std::string_view name) {
  return name.find('.', FileNameStart(name)) != std::string_view::npos;
}

// A hexadecimal option value, read leftwards from the character before the
// slash; the digits used are blanked.
uint32_t OptionHexValue(ConverterRun& run, std::size_t slash) {
  std::string& line = run.driver.commandLine;
  uint32_t value = 0;
  int digits = 0;
  // The value must touch its slash: "100/A" gives 0x100, while "100 /A" stops at the blank at once
  // and gives 0.
  for (std::size_t i = slash; i-- > 0;) {
    int d = HexValue(line[i]);
    if (d < 0) break;
    // Leading zeros count as digits. A ninth digit has to fail here, because the next line would
    // otherwise shift a 32-bit value by 32.
    if (++digits > 8) ConverterFail(run, 7);
    // The lowest digit comes first. For "1F0/A" the steps add 0, then 0xF0, then 0x100, which
    // makes 0x1F0.
    value |= static_cast<uint32_t>(d) << (4 * (digits - 1));
    line[i] = ' ';
  }
  return value;
}

// Reads a decimal value leftwards, each digit multiplied by a weight that grows tenfold, and
// accepts 0 to 250. No digits at all give 0.
uint16_t OptionLineLength(ConverterRun& run, std::size_t slash) {
  std::string& line = run.driver.commandLine;
  uint64_t value = 0;
  uint64_t weight = 1;
  for (std::size_t i = slash; i-- > 0;) {
    char c = line[i];
    if (c < '0' || c > '9') break;
    // Tested before a further digit is added, so value stays small enough never to overflow.
    // "1300/L" fails here on reaching the 1, with 300 already gathered.
    if (value > 250) ConverterFail(run, 5);
    value += static_cast<uint64_t>(c - '0') * weight;
    // Only leading zeros can bring the weight this far. The cap keeps a long row of them from
    // overflowing it, and a digit other than 0 at this weight is still far above 250.
    weight = std::min<uint64_t>(weight * 10, 10'000'000'000ULL);
    line[i] = ' ';
  }
  // Catches a value that passed the limit with its last digit: "300/L" ends the loop with 300 and
  // fails here, under another number than in the loop.
  if (value > 250) ConverterFail(run, 8);
  return static_cast<uint16_t>(value);
}

// The digit in front of the slash of /M and /E (-1 when there is none).
int OptionDigit(ConverterRun& run, std::size_t slash) {
  std::string& line = run.driver.commandLine;
  if (slash == 0 || line[slash - 1] < '0' || line[slash - 1] > '9') return -1;
  int digit = line[slash - 1] - '0';
  line[slash - 1] = ' ';
  return digit;
}

// The characters a name before /O may hold. A blank is not among them, so the name ends where the
// argument does.
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("#-.:@\\_").find(c) != std::string_view::npos;
}

// Walks left from the slash while the characters fit a name, so "OUT.HEX/O" gives "OUT.HEX". The
// name is blanked afterwards, as it would otherwise be taken for part of the input name. The
// result is empty when nothing stands before the slash.
std::string OptionName(ConverterRun& run, std::size_t slash) {
  std::string& line = run.driver.commandLine;
  std::size_t start = slash;
  while (start > 0 && IsNameChar(line[start - 1])) --start;
  std::string name = line.substr(start, slash - start);
  std::fill(line.begin() + static_cast<std::ptrdiff_t>(start),
            line.begin() + static_cast<std::ptrdiff_t>(slash), ' ');
  return name;
}

// Rounds up to whole units of 16 bytes: 0x101 bytes give (257 + 15) / 16 = 17. The limit 0xFFF0
// gives 4095.
uint16_t ParagraphsOf(ConverterRun& run, uint32_t bytes) {
  if (bytes > 0xFFF0) ConverterFail(run, 5);
  return static_cast<uint16_t>((bytes + 15) / 16);
}

// When the answers come from a file or a pipe, this many answers in a row
// that leave a question open give it up: a script that answers nothing
// useful (yes '' | lodgen) would otherwise be asked forever. At a terminal
// the questions repeat as long as the user answers.
constexpr int kUselessAnswersMax = 5;

// Ends the run on a question that cannot be answered: the report, nothing
// written, exit code 1.
[[noreturn]] void GiveUpQuestion(ConverterRun& run, const std::string& report,
                                 std::string_view prompt) {
  ConsoleText(run, "*** " + report + ": " + TrimBlanks(prompt) + "\n");
  AbandonConverterFiles(run);
  throw ConverterStop{1};
}

// Counts an answer that left the question open; `count` is that question's
// count of such answers in a row.
void CountUselessAnswer(ConverterRun& run, int& count, std::string_view prompt) {
  // At a terminal the test ends before the count is raised. Otherwise the first four calls return
  // and the fifth gives up.
  if (run.console.mode == ConsoleMode::Terminal || ++count < kUselessAnswersMax) return;
  GiveUpQuestion(
      run, "No usable answer to the question in " + std::to_string(kUselessAnswersMax) + " tries",
      prompt);
}

// An answer line; the end of input ends the run, since the question would
// otherwise be asked forever.
std::string AskLine(ConverterRun& run, std::string_view prompt, std::size_t maxLength) {
  ConsoleText(run, prompt);
  std::string line;
  if (!ReadAnswerLine(run.console, line, maxLength)) {
    ConsoleText(run, "\n");  // the prompt's line was not ended
    GiveUpQuestion(run, "Input ended before the question was answered", prompt);
  }
  return line;
}

// A decimal number; an empty answer is 0, anything else not a number ends
// the run as an input error.
int64_t AskNumber(ConverterRun& run, std::string_view prompt) {
  std::string text = TrimBlanks(AskLine(run, prompt, kAnswerLength));
  if (text.empty()) return 0;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    ++i;
  }
  // A sign with no digit after it is an error, not a 0.
  if (i == text.size()) ConverterIoFail(run, "invalid numeric format: " + text);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') ConverterIoFail(run, "invalid numeric format: " + text);
    // Held at 2 to the 40th so that no length of input overflows, yet still far above the limits
    // the callers test against.
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{1} << 40);
  }
  return negative ? -value : value;
}

// An empty line ends the question as N, since AskYesNo answers that for it. The count is raised in
// the loop's step, that is, only after an answer that was neither letter, and starts at 0 for each
// question.
char AskUntilYesOrNo(ConverterRun& run, std::string_view prompt) {
  for (int useless = 0;; CountUselessAnswer(run, useless, prompt)) {
    char answer = AskYesNo(run, prompt);
    if (answer == 'Y' || answer == 'N') return answer;
  }
}

// Asks for a size in bytes and rounds it up to paragraphs: 100 gives 115 / 16 = 7. Zero or a
// negative number gives 0, which is accepted only after a Y to `sure`; any other reply asks for
// the size again.
uint16_t AskParagraphs(ConverterRun& run, std::string_view prompt, std::string_view sure) {
  for (int useless = 0;; CountUselessAnswer(run, useless, prompt)) {
    int64_t bytes = AskNumber(run, prompt);
    // Must come before the cast below, which would cut a larger number to 16 bits without notice.
    if (bytes > 0xFFF0) ConverterFail(run, 5);
    const auto paragraphs = static_cast<uint16_t>(bytes > 0 ? (bytes + 15) / 16 : 0);
    if (paragraphs > 0 || AskYesNo(run, sure) == 'Y') return paragraphs;
  }
}

// A number from 1 to 3, asked until given; an answer of 0 stands for
// `zeroMeans`.
int AskOneToThree(ConverterRun& run, std::string_view prompt, int64_t zeroMeans) {
  for (int useless = 0;; CountUselessAnswer(run, useless, prompt)) {
    int64_t number = AskNumber(run, prompt);
    // With zeroMeans 3 an empty answer picks 3; with zeroMeans 0 it stays out of range and the
    // question is asked again.
    if (number == 0) number = zeroMeans;
    if (number >= 1 && number <= 3) return static_cast<int>(number);
  }
}

// The M and E answers lead to a further question before the format is stored. That one counts its
// useless answers separately.
void AskFormat(ConverterRun& run) {
  ConverterSettings& s = run.settings;
  constexpr std::string_view prompt = "Output format: ";
  for (int useless = 0;; CountUselessAnswer(run, useless, prompt)) {
    ConsoleText(run, "B(inary)  H(ex)  I(ntel's hex)  M(otorola's S)  .E(XE)  .T(OS)\n");
    char letter = AskYesNo(run, prompt);
    if (letter == 'M') {
      s.sRecordType =
          AskOneToThree(run, "Which format S: 1=(S1,S9), 2=(S2,S8), 3=(S3,S7)=default ? ", 3);
    } else if (letter == 'E') {
      s.exeStructure = AskOneToThree(run, "Which .EXE memory structure (1..3) ? ", 0);
    }
    // These letters are the values of OutputFormat, so the cast below gives one of its members.
    // Any other letter, such as the N an empty line yields, shows the menu again.
    if (std::string_view("BEHIMT").find(letter) != std::string_view::npos) {
      s.format = static_cast<OutputFormat>(letter);
      return;
    }
  }
}

}  // namespace

// The blanks between arguments stop the leftward reading of option values at the start of an
// argument. "prog" and "1f/a" become " PROG 1F/A  ".
std::string BuildCommandLine(const std::vector<std::string>& args) {
  std::string line = " ";
  for (const std::string& arg : args) line += arg + " ";
  line += " ";
  return AsciiUpcase(line);
}

// Each pass blanks the leftmost slash and its letter, so the search moves on and the loop ends.
// Text is blanked rather than erased, which keeps the positions valid while a value is read. When
// an option is repeated, the later one wins. From " PROG 100/A  " the offset 0x100 is taken and
// PROG remains as the input name.
void ParseConverterOptions(ConverterRun& run) {
  ConverterSettings& s = run.settings;
  DriverState& d = run.driver;
  std::string& line = d.commandLine;
  for (std::size_t slash = line.find('/'); slash != std::string::npos; slash = line.find('/')) {
    // A slash at the very end of the line yields a blank as its letter and is reported as unknown.
    char letter = slash + 1 < line.size() ? line[slash + 1] : ' ';
    line[slash] = ' ';
    if (slash + 1 < line.size()) line[slash + 1] = ' ';
    switch (letter) {
      case 'A':
        s.offset = OptionHexValue(run, slash);
        s.offsetGiven = true;
        break;
      case 'F':
        s.mask = OptionHexValue(run, slash);
        s.maskGiven = true;
        break;
      case 'S':
        s.stackParagraphs = ParagraphsOf(run, OptionHexValue(run, slash));
        d.stackGiven = true;
        break;
      case 'D':
        s.dataParagraphs = ParagraphsOf(run, OptionHexValue(run, slash));
        d.dataGiven = true;
        break;
      case 'J': {
        uint32_t fill = OptionHexValue(run, slash);
        if (fill > 0xFF) ConverterFail(run, 5);
        s.fillByte = static_cast<uint8_t>(fill);
        break;
      }
      case 'L':
        s.bytesPerLine = OptionLineLength(run, slash);
        d.lineLengthGiven = true;
        break;
      case 'B':
      case 'H':
      case 'I':
      case 'T':
        d.formatLetter = letter;
        break;
      case 'M': {
        int digit = OptionDigit(run, slash);
        // The digit is optional: a plain /M keeps the record type already set.
        if (digit >= 0) {
          if (digit < 1 || digit > 3) ConverterFail(run, 8);
          s.sRecordType = digit;
        }
        d.formatLetter = 'M';
        break;
      }
      case 'E': {
        int digit = OptionDigit(run, slash);
        // Here the digit is required; a missing one arrives as -1 and fails the same test.
        if (digit < 1 || digit > 3) ConverterFail(run, 8);
        s.exeStructure = digit;
        d.formatLetter = 'E';
        break;
      }
      case 'N':
      case 'Y':
        d.headerAnswer = letter;
        break;
      case 'O':
        d.outputName = OptionName(run, slash);
        d.outputNameGiven = true;
        break;
      case 'U':
        s.unsorted = true;
        break;
      case 'V':
        s.verbose = true;
        break;
      case 'W': {
        // A third letter picks the variant and is blanked with the option. Any other character
        // there stays in the line, and the option then means the same as /WS.
        char which = slash + 2 < line.size() ? line[slash + 2] : ' ';
        if (which == 'B' || which == 'M' || which == 'S') line[slash + 2] = ' ';
        if (which == 'B') {
          s.wrapByte = true;
        } else if (which == 'M') {
          s.wordMirror = true;
        } else {
          s.wordSwap = true;
        }
        break;
      }
      default:
        ConsoleText(run, std::string("Unknown command: /") + letter + "\n");
        break;
    }
  }
}

// Returns whatever letter was typed, not just Y or N; AskFormat relies on this to read a format
// letter. Callers that need one of the two must test for it.
char AskYesNo(ConverterRun& run, std::string_view prompt) {
  std::string answer = AskLine(run, prompt, 10);
  return answer.empty() ? 'N' : UpcaseChar(answer[0]);
}

// The format is settled first because the extension, the default line length and the choice of
// further questions all follow from it.
void AskConverterSettings(ConverterRun& run) {
  ConverterSettings& s = run.settings;
  DriverState& d = run.driver;
  if (d.formatLetter == ' ') {
    d.formatAsked = true;
    AskFormat(run);
  } else {
    s.format = static_cast<OutputFormat>(d.formatLetter);
  }
  s.byteFile = IsByteFormat(s.format);
  d.outputExtension = std::string(FormatExtension(s.format));
  if (!d.lineLengthGiven) s.bytesPerLine = DefaultBytesPerLine(s.format);

  if (s.format == FormatIntel || s.format == FormatMotorola) {
    if (s.bytesPerLine == 0) ConverterFail(run, 8);
    // Asked only when the format was asked as well. With the format on the command line, records
    // stay sorted unless /U was given.
    if (!s.unsorted && d.formatAsked) {
      s.unsorted = AskUntilYesOrNo(
                       run, "Fill between code areas and make contiguous ? (Y/N=return) ") == 'N';
    }
    if (s.unsorted) {
      ConsoleText(run, "Binary size not limited. Binary output not sorted and not contiguous.\n");
    }
  } else if (s.unsorted) {
    // Unsorted output is accepted for the two record formats alone.
    ConverterFail(run, 3);
  }

  if (s.format == FormatBinary || s.format == FormatHex) {
    if (d.headerAnswer != ' ') {
      s.wantHeader = d.headerAnswer == 'Y';
    } else {
      s.wantHeader = AskUntilYesOrNo(run, "Add 256 bytes header ? (Y/N=return) ") == 'Y';
    }
    if (s.verbose && s.wantHeader) ConsoleText(run, "Header\n");
  }

  if (s.format == FormatExe) {
    if (!d.stackGiven) {
      s.stackParagraphs =
          AskParagraphs(run, "Stack size: ", "Stack size is <= zero. Sure ? (Y/N=return) ");
    }
    if (s.exeStructure == 2) {
      if (!d.dataGiven) {
        s.dataParagraphs =
            AskParagraphs(run, "Data size: ", "Data size is <= zero. Sure ? (Y/N=return) ");
      }
    } else {
      // Only structure 2 has a data size of its own, so a value from /D is dropped for the others.
      s.dataParagraphs = 0;
    }
  }

  run.writer.headerBuffer.fill(0);
  d.commandLine = TrimBlanks(d.commandLine);
  // From here on ConverterFail reports a line number of the module instead of the command line.
  d.inCommandLine = false;
  // Has to wait until the options are read, since the buffer is filled with the byte /J may have
  // set.
  AllocateImageBuffer(run);
  run.reader.LinesRead = 1;
}

// The name is cut to 255 characters before the extension is looked for, so the result can be four
// longer. "PROG" becomes "PROG.MUF", while "PROG.OBJ" stays.
std::string InputFileName(std::string_view name) {
  std::string result(name.substr(0, kNameLength));
  if (!HasExtension(result)) result += ".MUF";
  return result;
}

// Without a dot, npos makes substr take the whole name. "A.B.MUF" gives "A", as the first dot
// counts.
std::string OutputBaseName(std::string_view name) {
  std::size_t dot = name.find('.', FileNameStart(name));
  return std::string(name.substr(0, dot));
}

// Left as they are: names with a dot, names ending in ":", and names that start with "#" and hold
// no ":". Otherwise "PROG" with ".HEX" gives "PROG.HEX".
std::string OutputFileName(std::string_view name, std::string_view extension) {
  std::string result(name.substr(0, kNameLength));
  bool keep = HasExtension(result) || (!result.empty() && result.back() == ':') ||
              (!result.empty() && result[0] == '#' && result.find(':') == std::string::npos);
  if (!keep) result += extension;
  return result;
}

namespace {

// Host paths from a Linux-style line: nothing is asked, a file that cannot be
// opened or made ends the run.
void OpenHostFiles(ConverterRun& run) {
  DriverState& d = run.driver;
  d.commandLine.clear();
  if (!OpenObjectInputPath(run.input, d.hostInput)) {
    ConsoleText(run, "Cannot open " + d.hostInput + ": " + run.input.error + "\n");
    throw ConverterStop{1};
  }
  d.inputName = d.hostInput;
  std::string output = d.outputNameGiven
                           ? d.hostOutput
                           : HostExtension(d.hostInput, AsciiLowercase(d.outputExtension));
  if (!CreateHostOutputFile(run.output.file, output)) {
    ConsoleText(run, "Cannot create " + output + ": " + run.output.file.error + "\n");
    // The input is already open at this point and has to be closed before the run ends.
    AbandonConverterFiles(run);
    throw ConverterStop{1};
  }
  d.outputName = output;
  run.output.toFile = true;
}

}  // namespace

bool OpenConverterFiles(ConverterRun& run) {
  DriverState& d = run.driver;
  if (d.hostNames) {
    OpenHostFiles(run);
    return true;
  }
  // What the options left of the command line is the first name tried; the question comes only
  // when it is empty or cannot be opened.
  std::string name = TrimBlanks(d.commandLine);
  d.commandLine.clear();
  constexpr std::string_view inputPrompt = "Input filename (.MUF): ";
  bool answered = false;  // the name from the command line is no answer
  for (int useless = 0;;) {
    if (name.empty()) {
      name = TrimBlanks(AskLine(run, inputPrompt, kAnswerLength));
      if (name.empty()) return false;
      answered = true;
    }
    name = InputFileName(name);
    if (OpenObjectInput(run.input, name)) break;
    ConsoleText(run, "Cannot open " + name + "\n");
    if (answered) CountUselessAnswer(run, useless, inputPrompt);
    // An empty name is what makes the next pass ask.
    name.clear();
  }
  d.inputName = name;

  std::string output = d.outputNameGiven ? d.outputName : OutputBaseName(d.inputName);
  const std::string outputPrompt =
      "Output filename, <CR> if equal input (" + d.outputExtension + "): ";
  answered = false;  // nor is the name from /O or the input's
  for (int useless = 0;;) {
    // Done inside the loop so that a name typed as an answer gets its extension too.
    output = OutputFileName(output, d.outputExtension);
    if (CreateOutputFile(run.output.file, output)) break;
    ConsoleText(run, "Cannot create " + output + "\n");
    if (answered) CountUselessAnswer(run, useless, outputPrompt);
    std::string answer = TrimBlanks(AskLine(run, outputPrompt, kAnswerLength));
    answered = true;
    // An empty answer falls back to the input's name, even when /O had given another one.
    output = answer.empty() ? OutputBaseName(d.inputName) : answer;
  }
  d.outputName = output;
  run.output.toFile = true;
  return true;
}

// A failure on the input does not keep the output from being written out and closed; both are
// tried and either one makes the answer false.
bool CloseConverterFiles(ConverterRun& run) {
  bool ok = true;
  if (run.input.open && !CloseObjectInput(run.input)) {
    ConsoleText(run, "Input close error\n");
    ok = false;
  }
  OutputSink& out = run.output;
  if (out.toFile) {
    out.toFile = false;
    bool written = out.bytes.empty() || WriteOutput(out.file, out.bytes);
    out.bytes.clear();
    // The close stands first in the test so that the file is closed even when the last write
    // failed.
    if (!CloseOutputFile(out.file) || !written) {
      ConsoleText(run, "Output close error\n");
      ok = false;
    }
  }
  return ok;
}

int RunConverter(ConverterRun& run, const std::vector<std::string>& args) {
  ConsoleText(run, "LODGEN   15-VII-1994\n");
  try {
    if (IsHostCommandLine(args)) {
      if (!ReadHostCommandLine(run, args)) return 1;
    } else {
      run.driver.commandLine = BuildCommandLine(args);
    }
    ParseConverterOptions(run);
    AskConverterSettings(run);
    // An empty input name is the user's way out: no output has been created yet and the exit code
    // is 0.
    if (!OpenConverterFiles(run)) return 0;
    ReadObjectModule(run);
    ConsoleText(run, "\n");
    if (run.settings.verbose) {
      ConsoleText(run, "Lines read: " + std::to_string(run.reader.LinesRead) + "\n\n");
    }
    WriteImage(run);
    if (run.writer.refused) {
      // A DOS or TOS program that could not be made leaves no empty file.
      AbandonConverterFiles(run);
      FlushProgressMarks(run);
      return 1;
    }
    // The output is buffered, so a full disk shows only here: the file is
    // incomplete, which must not pass for success.
    if (!CloseConverterFiles(run)) {
      // A failed output file is named first; without one, the failure must have come from closing
      // the input.
      std::string why = run.output.file.failed
                            ? "writing " + run.driver.outputName + ": " + run.output.file.error
                            : "reading " + run.driver.inputName;
      ConsoleText(run, "*** Input/output error: " + why + "\n");
      AbandonConverterFiles(run);
      FlushProgressMarks(run);
      return 1;
    }
  } catch (const ConverterStop& stop) {
    // Marks are held back in small groups, so the last ones would be lost without a flush on each
    // way out.
    FlushProgressMarks(run);
    return stop.exitCode;
  }
  FlushProgressMarks(run);
  return 0;
}

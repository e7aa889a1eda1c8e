#include "listcheck/listing_check.h"

#include <string>

#include "common/dosname.h"
#include "common/host_args.h"
#include "common/option_tables.h"
#include "common/text.h"

namespace {

constexpr std::size_t kLineLength = 255;
constexpr std::size_t kFirstPartLength = 80;
constexpr std::size_t kNameLength = 80;

// Upper-case hex digits only: a lower-case letter ends a run of digits.
bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The character at a 0-based index; beyond the end a blank, which ends every run.
char At(const std::string& text, std::size_t index) {
  return index < text.size() ? text[index] : ' ';
}

void Greeting(ListingCheck& check) {
  WriteConsole(check.console,
               "\n"
               "CMTCHECK   27-V-1993\n"
               "\n"
               "Compare in a listing file the generated data to the comment field.\n"
               "Structure (D must be in hexadecimal):\n"
               "xxxx   DDDDDD          instruction ; DDDDDD\n"
               "       ^generated data               ^data in comment field\n"
               "The data starts in minimum at position:    8\n"
               "The comment starts in minimum at position: 32\n"
               "Stop compare with key \"S\".\n"
               "CMTCHECK input_file [/N]                 /N = No wait if different\n"
               "\n");
}

// One key; an extended key is read whole (its zero and its scan code).
int ReadOneKey(ListingCheck& check) {
  int key = ReadKey(check.console);
  if (key == 0) ReadKey(check.console);
  return key;
}

bool IsStopKey(int key) {
  return key == 'S' || key == 's';
}

// Asks for and opens the listing; false when the user ends the program with
// an empty name. The end of input answers the question with an error, since
// it would otherwise be asked for ever.
bool OpenListing(ListingCheck& check, std::string name, int& exitCode) {
  for (;;) {
    if (name.empty()) {
      WriteConsole(check.console, "Input filename (.LST): ");
      if (!ReadAnswerLine(check.console, name, kNameLength)) {
        WriteConsole(check.console,
                     "\n*** Input ended before the question was answered: "
                     "Input filename (.LST):\n");
        exitCode = 1;
        return false;
      }
      name = TrimBlanks(name);
      if (name.empty()) return false;
    }
    name = ListingFileName(name);
    if (OpenInputFile(check.input, name)) return true;
    WriteConsole(check.console, "Cannot open " + name + "\n");
    name.clear();
  }
}

// Every 100 lines a progress mark, and a key pressed meanwhile is read.
void CountProgress(ListingCheck& check) {
  if (--check.progressCountdown > 0) return;
  check.progressCountdown = 100;
  WriteConsole(check.console, ".");
  if (KeyWaiting(check.console) && IsStopKey(ReadOneKey(check))) check.StopRequested = true;
}

void Refuse(ListingCheck& check, const std::string& message) {
  WriteConsole(check.console, UsageMessage(kCmtcheckOptions, message));
}

// `cmtcheck [-n|--no-wait] FILE`. False after a usage error, which has been
// reported.
bool ReadHostCommandLine(ListingCheck& check, const std::vector<std::string>& args,
                         std::string& file) {
  const ParsedCommandLine parsed = ParseHostOptions(kCmtcheckOptions, args);
  for (const ParsedOption& item : parsed.items) {
    if (item.option == nullptr) {
      file = item.value;
    } else if (static_cast<CmtcheckOption>(item.option->id) == CmtcheckOption::NoWait) {
      check.NoWait = true;
    }
  }
  if (!parsed.error.empty()) {
    Refuse(check, parsed.error);
    return false;
  }
  if (file.empty()) {
    Refuse(check, "no listing given");
    return false;
  }
  file = HostListingName(file);
  return true;
}

}  // namespace

std::string HostListingName(const std::string& name) {
  const std::string stem = HostExtension(name, "");
  const bool isSource = AsciiUpcase(name.substr(stem.size())) == ".ASM";
  if (!isSource && IsHostFile(name)) return name;
  return stem + ".lst";
}

std::string ListingFileName(std::string_view name) {
  // Only the last path component can hold the extension.
  std::size_t dot = name.find('.', FileNameStart(name));
  return std::string(name.substr(0, dot)) + ".LST";
}

bool ReadCheckLine(ListingCheck& check) {
  // Each character read gives at least one character, so the first 255 of
  // the file's line are all that can reach the expanded line.
  std::string raw;
  if (!ReadTextLine(check.input, raw, kLineLength)) {
    check.CheckLine.clear();
    return false;
  }
  std::string& line = check.CheckLine;
  line.clear();
  for (char c : raw) {
    if (c == '\t') {
      line.append(8 - line.size() % 8, ' ');
    } else {
      line += c;
    }
    if (line.size() >= kLineLength) break;
  }
  if (line.size() > kLineLength) line.resize(kLineLength);
  return true;
}

void CheckListingLine(ListingCheck& check) {
  std::string& line = check.CheckLine;
  check.FirstPart.clear();
  std::size_t comment = line.find("; ");

  // A code-overflow line: its bytes run past column 24 and its source
  // follows on the next listing line.
  if (comment == std::string::npos && IsHexDigit(At(line, 23)) && IsHexDigit(At(line, 24))) {
    check.FirstPart = line.substr(0, kFirstPartLength);
    ReadCheckLine(check);
    line = check.FirstPart + line;
    comment = line.find("; ");
  }
  if (comment == std::string::npos || comment + 1 < CommentColumn) return;

  line += "  ";
  std::size_t data = DataColumn - 1;
  std::size_t blank = line.find(' ');
  if (blank + 1 > DataColumn) data = blank + 1;

  std::size_t expected = comment + 2;
  if (!IsHexDigit(At(line, expected))) return;
  while (IsHexDigit(At(line, expected)) && At(line, expected) == At(line, data)) {
    ++expected;
    ++data;
  }
  if (!IsHexDigit(At(line, expected)) && !IsHexDigit(At(line, data))) return;

  std::string report = "\n";
  if (!check.FirstPart.empty()) {
    report += check.FirstPart + "\n" + line.substr(check.FirstPart.size()) + "\n";
  } else {
    report += line + "\n";
  }
  report += std::string(data, ' ') + "^";
  WriteConsole(check.console, report);
  ++check.ErrorLines;
  if (!check.NoWait && IsStopKey(ReadOneKey(check))) check.StopRequested = true;
  WriteConsole(check.console, "\n");
}

int RunListingCheck(ListingCheck& check, const std::vector<std::string>& args) {
  if (IsHostCommandLine(args)) {
    std::string file;
    if (!ReadHostCommandLine(check, args, file)) return 1;
    Greeting(check);
    if (!OpenHostInputFile(check.input, file)) {
      WriteConsole(check.console, "Cannot open " + file + ": " + check.input.error + "\n");
      return 1;
    }
    return CheckWholeListing(check);
  }
  std::string command;
  for (const std::string& arg : args) command += arg + " ";
  command = AsciiUpcase(command);
  std::size_t option = command.find(" /N");
  if (option == std::string::npos) option = command.find("/N ");
  if (option != std::string::npos) {
    command.replace(option, 3, "   ");
    check.NoWait = true;
  }
  Greeting(check);

  int exitCode = 0;
  if (!OpenListing(check, TrimBlanks(command), exitCode)) return exitCode;
  return CheckWholeListing(check);
}

int CheckWholeListing(ListingCheck& check) {
  while (!check.StopRequested && ReadCheckLine(check)) {
    CountProgress(check);
    CheckListingLine(check);
    ++check.ListingLinesRead;
  }
  CloseInputFile(check.input);
  WriteConsole(check.console, "\nLines read:  " + std::to_string(check.ListingLinesRead) +
                                  "\nError lines: " + std::to_string(check.ErrorLines) +
                                  "\nEnd of CMTCHECK\n");
  // A line that differs fails the check, so that make and CI can stop on it.
  return check.ErrorLines != 0 ? 1 : 0;
}

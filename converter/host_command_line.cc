/*
 * Turns the options and file names that ParseHostOptions yields into the driver state that the
 * DOS-style path also uses. ReadHostCommandLine takes the items in order: AddOption appends option
 * text to commandLine or records the output name, and an item without an option becomes the input
 * name. A bad value is reported through Usage and ends the reading at once, so commandLine may
 * then hold only the options before it. The checks on the input name come after the loop because
 * they depend on what all the items have set.
 */
#include "converter/host_command_line.h"

#include <string_view>

#include "common/host_args.h"
#include "common/option_tables.h"
#include "common/text.h"
#include "converter/converter_messages.h"

namespace {

void Usage(ConverterRun& run, const std::string& message) {
  ConsoleText(run, UsageMessage(kLodgenOptions, message));
}

// Empty text fails too, so an option that needs a value is refused when it has none.
bool AllOf(const std::string& text, std::string_view allowed) {
  if (text.empty()) return false;
  for (char c : text) {
    if (allowed.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// The DOS letter of an option, last in its DOS form ("hex/A", "[1-3]/M").
char DosLetter(const OptionSpec& o) {
  const std::string_view form = o.dosForm;
  return form.empty() ? ' ' : form.back();
}

// A number in front of its DOS letter: " VALUE/L"; false for a bad value.
bool AddNumber(ConverterRun& run, const ParsedOption& item, bool decimal) {
  const char letter = DosLetter(*item.option);
  std::string value = AsciiUpcase(item.value);
  // "0x1F" has become "0X1F" and is cut to "1F". A bare "0x" is too short to be cut, so its X
  // makes the digit check below fail.
  if (!decimal && value.size() > 2 && value.compare(0, 2, "0X") == 0) value.erase(0, 2);
  if (!AllOf(value, decimal ? "0123456789" : "0123456789ABCDEF")) {
    Usage(run, item.spelled + " takes a " + (decimal ? "decimal" : "hexadecimal") +
                   " number, not '" + value + "'");
    return false;
  }
  // For letter E, "12" is passed on as " 0/E", while a single digit such as "2" stays " 2/E".
  if (letter == 'E' && value.size() != 1) value = "0";  // refused as "Illegal number"
  run.driver.commandLine += " " + value + "/" + letter;
  return true;
}

// One option as the DOS-style text that stands for it; false for a bad value.
bool AddOption(ConverterRun& run, const ParsedOption& item) {
  DriverState& d = run.driver;
  switch (static_cast<LodgenOption>(item.option->id)) {
    case LodgenOption::Offset:
    case LodgenOption::Mask:
    case LodgenOption::Fill:
    case LodgenOption::Stack:
    case LodgenOption::Data:
      return AddNumber(run, item, false);
    case LodgenOption::LineLength:
    case LodgenOption::Exe:
      return AddNumber(run, item, true);
    case LodgenOption::Output:
      if (item.value.empty()) {
        Usage(run, item.spelled + " needs a file name");
        return false;
      }
      d.hostOutput = item.value;
      d.outputNameGiven = true;
      return true;
    case LodgenOption::WordLetters: {
      const std::string letters = AsciiUpcase(item.value);
      if (!AllOf(letters, "SMB")) {
        Usage(run, item.spelled + " takes the letters S, M and B, not '" + letters + "'");
        return false;
      }
      for (char c : letters) d.commandLine += std::string(" /W") + c;
      return true;
    }
    case LodgenOption::Srec:
      if (!item.value.empty()) {
        if (!AllOf(item.value, "0123456789") || item.value.size() != 1) {
          Usage(run, item.spelled + " takes the S-record type 1, 2 or 3, not '" + item.value + "'");
          return false;
        }
        // "2" becomes " 2/M"; without a value the plain " /M" below is used.
        d.commandLine += " " + item.value + "/M";
        return true;
      }
      d.commandLine += " /M";
      return true;
    default:
      break;
  }
  d.commandLine += std::string(" ") + item.option->dosForm;
  return true;
}

}  // namespace

bool ReadHostCommandLine(ConverterRun& run, const std::vector<std::string>& args) {
  DriverState& d = run.driver;
  d.hostNames = true;
  d.commandLine.assign(1, ' ');  // framed in blanks as the DOS-style line is
  const ParsedCommandLine parsed = ParseHostOptions(kLodgenOptions, args);
  for (const ParsedOption& item : parsed.items) {
    if (item.option == nullptr) {
      // A later name replaces an earlier one.
      d.hostInput = item.value;
    } else if (!AddOption(run, item)) {
      return false;
    }
  }
  // Tested after the items, so a bad value among them is reported ahead of a parsing error.
  if (!parsed.error.empty()) {
    Usage(run, parsed.error);
    return false;
  }
  if (d.hostInput.empty()) {
    Usage(run, "no object module given");
    return false;
  }
  // outputNameGiven is set while the items are read, so the output option may stand before or
  // after the "-".
  if (d.hostInput == "-" && !d.outputNameGiven) {
    Usage(run, "a module read from standard input needs -o FILE");
    return false;
  }
  // FILE as given; when there is no such file and it has no extension, FILE.muf.
  if (d.hostInput != "-" && !IsHostFile(d.hostInput) &&
      HostExtension(d.hostInput, "") == d.hostInput) {
    // The extended name is not tested here for existence.
    d.hostInput += ".muf";
  }
  d.commandLine += " ";
  return true;
}

#include "converter/host_command_line.h"

#include <string_view>

#include "common/host_args.h"
#include "common/text.h"
#include "converter/converter_messages.h"

namespace {

void Usage(ConverterRun& run, const std::string& message) {
  ConsoleText(run, "lodgen: " + message + " (lodgen --help lists the options)\n");
}

bool AllOf(const std::string& text, std::string_view allowed) {
  if (text.empty()) return false;
  for (char c : text) {
    if (allowed.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// The options with a value: short letter, long name, DOS letter, kind of value.
struct ValueOption {
  char shortName;
  const char* longName;
  char dosLetter;
  bool decimal;
};
constexpr ValueOption kValueOptions[] = {
    {'a', "offset", 'A', false}, {'f', "mask", 'F', false},   {'j', "fill", 'J', false},
    {'s', "stack", 'S', false},  {'d', "data", 'D', false},   {'l', "line-length", 'L', true},
    {'E', "exe", 'E', true},     {'o', "output", 'O', false}, {'w', "", 'W', false},
};

// The flags: short letter, long name, DOS option text.
struct FlagOption {
  char shortName;
  const char* longName;
  const char* dosText;
};
constexpr FlagOption kFlagOptions[] = {
    {'B', "binary", "/B"},    {'H', "hex", "/H"},        {'I', "intel", "/I"},
    {'T', "tos", "/T"},       {'M', "srec", "/M"},       {'y', "header", "/Y"},
    {'n', "no-header", "/N"}, {'u', "unsorted", "/U"},   {'v', "verbose", "/V"},
    {0, "word-swap", "/WS"},  {0, "word-mirror", "/WM"}, {0, "wrap-byte", "/WB"},
};

const ValueOption* FindValueOption(char shortName, std::string_view longName) {
  for (const ValueOption& o : kValueOptions) {
    if ((shortName != 0 && o.shortName == shortName) ||
        (!longName.empty() && longName == o.longName)) {
      return &o;
    }
  }
  return nullptr;
}

const FlagOption* FindFlagOption(char shortName, std::string_view longName) {
  for (const FlagOption& o : kFlagOptions) {
    if ((shortName != 0 && o.shortName == shortName) ||
        (!longName.empty() && longName == o.longName)) {
      return &o;
    }
  }
  return nullptr;
}

// One option value as the DOS-style text "VALUE/L"; false for a bad value.
bool AddValue(ConverterRun& run, const ValueOption& o, std::string value,
              const std::string& spelled) {
  DriverState& d = run.driver;
  if (o.dosLetter == 'O') {
    if (value.empty()) {
      Usage(run, spelled + " needs a file name");
      return false;
    }
    d.hostOutput = value;
    d.outputNameGiven = true;
    return true;
  }
  value = AsciiUpcase(value);
  if (o.dosLetter == 'W') {
    if (!AllOf(value, "SMB")) {
      Usage(run, spelled + " takes the letters S, M and B, not '" + value + "'");
      return false;
    }
    for (char c : value) d.commandLine += std::string(" /W") + c;
    return true;
  }
  if (!o.decimal && value.size() > 2 && value.compare(0, 2, "0X") == 0) value.erase(0, 2);
  if (!AllOf(value, o.decimal ? "0123456789" : "0123456789ABCDEF")) {
    Usage(run, spelled + " takes a " + (o.decimal ? "decimal" : "hexadecimal") + " number, not '" +
                   value + "'");
    return false;
  }
  if (o.dosLetter == 'E' && value.size() != 1) value = "0";  // refused as "Illegal number"
  d.commandLine += " " + value + "/" + o.dosLetter;
  return true;
}

bool AddFlag(ConverterRun& run, const FlagOption& o, const std::string& digit,
             const std::string& spelled) {
  if (o.dosText == std::string_view("/M") && !digit.empty()) {
    if (!AllOf(digit, "0123456789") || digit.size() != 1) {
      Usage(run, spelled + " takes the S-record type 1, 2 or 3, not '" + digit + "'");
      return false;
    }
    run.driver.commandLine += " " + digit + "/M";
    return true;
  }
  run.driver.commandLine += std::string(" ") + o.dosText;
  return true;
}

// --name, --name=value, --name value.
bool ReadLongOption(ConverterRun& run, const std::vector<std::string>& args, std::size_t& i) {
  const std::string& arg = args[i];
  const std::size_t equals = arg.find('=');
  const std::string name =
      arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
  const bool hasValue = equals != std::string::npos;
  std::string value = hasValue ? arg.substr(equals + 1) : "";
  if (const ValueOption* o = FindValueOption(0, name)) {
    if (!hasValue) {
      if (i + 1 >= args.size()) {
        Usage(run, "--" + name + " needs a value");
        return false;
      }
      value = args[++i];
    }
    return AddValue(run, *o, value, "--" + name);
  }
  if (const FlagOption* o = FindFlagOption(0, name)) {
    if (hasValue && o->dosText != std::string_view("/M")) {
      Usage(run, "--" + name + " takes no value");
      return false;
    }
    return AddFlag(run, *o, value, "--" + name);
  }
  Usage(run, "unknown option '" + arg + "'");
  return false;
}

// -Bn (flags together), -a 1000, -a1000, -M2.
bool ReadShortOptions(ConverterRun& run, const std::vector<std::string>& args, std::size_t& i) {
  const std::string& arg = args[i];
  for (std::size_t k = 1; k < arg.size(); ++k) {
    const std::string spelled = std::string("-") + arg[k];
    if (const ValueOption* o = FindValueOption(arg[k], {})) {
      std::string value = arg.substr(k + 1);
      if (value.empty()) {
        if (i + 1 >= args.size()) {
          Usage(run, spelled + " needs a value");
          return false;
        }
        value = args[++i];
      }
      return AddValue(run, *o, value, spelled);
    }
    const FlagOption* o = FindFlagOption(arg[k], {});
    if (o == nullptr) {
      Usage(run, "unknown option '" + spelled + "'");
      return false;
    }
    if (arg[k] == 'M' && k + 1 < arg.size()) return AddFlag(run, *o, arg.substr(k + 1), spelled);
    if (!AddFlag(run, *o, "", spelled)) return false;
  }
  return true;
}

}  // namespace

bool ReadHostCommandLine(ConverterRun& run, const std::vector<std::string>& args) {
  DriverState& d = run.driver;
  d.hostNames = true;
  d.commandLine.assign(1, ' ');  // framed in blanks as the DOS-style line is
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool ok = true;
    if (!optionsEnd && arg == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      ok = ReadLongOption(run, args, i);
    } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      ok = ReadShortOptions(run, args, i);
    } else if (!d.hostInput.empty()) {
      Usage(run, "one module only, not '" + d.hostInput + "' and '" + arg + "'");
      ok = false;
    } else {
      d.hostInput = arg;
    }
    if (!ok) return false;
  }
  if (d.hostInput.empty()) {
    Usage(run, "no object module given");
    return false;
  }
  if (d.hostInput == "-" && !d.outputNameGiven) {
    Usage(run, "a module read from standard input needs -o FILE");
    return false;
  }
  // FILE as given; when there is no such file and it has no extension, FILE.muf.
  if (d.hostInput != "-" && !IsHostFile(d.hostInput) &&
      HostExtension(d.hostInput, "") == d.hostInput) {
    d.hostInput += ".muf";
  }
  d.commandLine += " ";
  return true;
}

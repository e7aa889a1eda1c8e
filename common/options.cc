/*
 * Reads a Linux-style argument list against a program's option table, and prints the same table as
 * usage line, help text and manual page parts. ParseHostOptions walks the arguments once and hands
 * each to the reader for long options, short options or operands; these share an OptionReader,
 * which holds the position and the result. The items keep the order of the command line, and the
 * first mistake ends the reading with its message in the result. The formatters need no parsing
 * first: they work from the table alone, and the manual page parts pass their text through the
 * roff helpers.
 */
#include "common/options.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Null and "" both count as absent, so a record may leave a text field out.
bool Empty(const char* text) {
  return text == nullptr || *text == '\0';
}

// A single-letter short form (the ones that go together), or a multi-letter
// one that stands only as a whole argument.
const OptionSpec* FindShort(const ProgramOptions& program, std::string_view form) {
  for (const OptionSpec& o : program.options) {
    if (!Empty(o.shortForm) && form == o.shortForm) return &o;
  }
  return nullptr;
}

const OptionSpec* FindLong(const ProgramOptions& program, std::string_view form) {
  for (const OptionSpec& o : program.options) {
    // Rows without a long form are skipped, or `--=x`, whose name is empty, would match the first
    // of them.
    if (!Empty(o.longForm) && form == o.longForm) return &o;
  }
  return nullptr;
}

// The state of one reading: where it stands and what it has found.
struct OptionReader {
  // Both references belong to the caller of ParseHostOptions, and the reader does not outlive that
  // call.
  const ProgramOptions& program;
  const std::vector<std::string>& args;
  std::size_t next = 0;  // the argument after the one being read
  std::string operand;   // the last operand, for the refusal of a second one
  ParsedCommandLine result;
};

void Add(OptionReader& r, const OptionSpec& o, std::string value, bool hasValue, bool longForm,
         std::string spelled) {
  // The item keeps the address of the table row, so the table must outlive the result.
  r.result.items.push_back({&o, std::move(value), hasValue, longForm, std::move(spelled)});
}

// The value of a required option from the next argument; false (and the
// mistake kept) when there is none.
bool TakeNextValue(OptionReader& r, const std::string& spelled, std::string& value) {
  if (r.next >= r.args.size()) {
    r.result.error = spelled + " needs a value";
    return false;
  }
  // The next argument is taken whatever it looks like: `-o -x` gives the value `-x`, and `-o --`
  // does not end the options.
  value = r.args[r.next++];
  return true;
}

// --name, --name=value, --name value.
bool ReadLongOption(OptionReader& r, const std::string& arg) {
  const std::size_t equals = arg.find('=');
  // The first "=" divides name and value, so `--define=A=1` gives `define` and `A=1`: the "=" is
  // at 8 and the name is 6 long. Without one, npos as the count takes the rest of the argument.
  const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
  const bool hasValue = equals != std::string::npos;
  std::string value = hasValue ? arg.substr(equals + 1) : "";
  const std::string spelled = "--" + name;
  const OptionSpec* o = FindLong(r.program, name);
  const bool help = r.program.passesOverHelp && (name == "help" || name == "version");
  if (o == nullptr && !help) {
    r.result.error = "unknown option '" + arg + "'";
    return false;
  }
  // The test of help comes first because o is null for `--help` unless a row has that name.
  if ((help || o->value == OptionValue::None) && hasValue) {
    r.result.error =
        r.program.flagValueIsUnknown ? "unknown option '" + arg + "'" : spelled + " takes no value";
    return false;
  }
  if (help) return true;  // answered only when it stands alone
  // Only a required value may be the next argument. After `--listing FILE` the option has no value
  // and FILE is read as an operand. `--output=` counts as having a value, an empty one.
  if (o->value == OptionValue::Required && !hasValue && !TakeNextValue(r, spelled, value)) {
    return false;
  }
  Add(r, *o, value, hasValue || o->value == OptionValue::Required, true, spelled);
  return true;
}

// One option a whole argument: -n, -MD, -o FILE.
bool ReadWholeShortOption(OptionReader& r, const std::string& arg) {
  const OptionSpec* o = FindShort(r.program, std::string_view(arg).substr(1));
  if (o == nullptr) {
    r.result.error = "unknown option '" + arg + "'";
    return false;
  }
  std::string value;
  if (o->value == OptionValue::Required && !TakeNextValue(r, arg, value)) return false;
  Add(r, *o, value, o->value == OptionValue::Required, false, arg);
  return true;
}

// -lrx (flags together), -o FILE, -oFILE, -M2; a multi-letter form (-MD)
// only as the whole argument.
bool ReadShortOptions(OptionReader& r, const std::string& arg) {
  const OptionSpec* whole = FindShort(r.program, std::string_view(arg).substr(1));
  // A multi-letter form that matches the whole argument wins over its letters: `-MD` is one
  // option, not `-M` and `-D`. One-letter arguments go through the loop, which treats them alike.
  if (!r.program.joinShortOptions || (whole != nullptr && arg.size() > 2)) {
    return ReadWholeShortOption(r, arg);
  }
  for (std::size_t k = 1; k < arg.size(); ++k) {
    const std::string spelled = std::string("-") + arg[k];
    const OptionSpec* o = FindShort(r.program, spelled.substr(1));
    if (o == nullptr) {
      r.result.error = "unknown option '" + spelled + "'";
      return false;
    }
    std::string rest = arg.substr(k + 1);
    // A required value uses up the rest of the argument, or the next one when nothing is left:
    // `-rDN=1` is the flag r and then D with `N=1`, while `-ro x` gives o the value `x`.
    if (o->value == OptionValue::Required) {
      if (rest.empty() && !TakeNextValue(r, spelled, rest)) return false;
      Add(r, *o, rest, true, false, spelled);
      return true;
    }
    // This kind never looks at the next argument: `-M2` has the value 2, but in `-M 2` the 2
    // becomes an operand.
    if (o->value == OptionValue::OptionalJoined && !rest.empty()) {
      Add(r, *o, rest, true, false, spelled);
      return true;
    }
    // Flags come here, and so do options whose value needs the long form. The letters after them
    // are read as further options: for astarn, `-lFILE` fails at `-F`.
    Add(r, *o, "", false, false, spelled);
  }
  return true;
}

bool ReadOperand(OptionReader& r, const std::string& arg) {
  // Without an operand noun the number of operands is not limited here.
  if (!Empty(r.program.operandNoun) && !r.operand.empty()) {
    r.result.error = std::string("one ") + r.program.operandNoun + " only, not '" + r.operand +
                     "' and '" + arg + "'";
    return false;
  }
  r.operand = arg;
  // A null option marks an operand; it stays in its place among the options.
  r.result.items.push_back({nullptr, arg, true, false, arg});
  return true;
}

// False for a table with DOS forms only, and for a program without rows.
bool HasHostOptions(const ProgramOptions& program) {
  return std::any_of(program.options.begin(), program.options.end(),
                     [](const OptionSpec& o) { return !Empty(o.shortForm) || !Empty(o.longForm); });
}

// "-l, --listing[=FILE]", "-w LETTERS", "    --deps=FILE", "-M[1-3], --srec[=1-3]".
std::string HostForms(const OptionSpec& o) {
  std::string text;
  const bool hasLong = !Empty(o.longForm);
  if (!Empty(o.shortForm)) {
    text = std::string("-") + o.shortForm;
    if (o.value == OptionValue::OptionalJoined) text += std::string("[") + o.placeholder + "]";
    // The short form shows a required value only when there is no long form to show it.
    if (o.value == OptionValue::Required && !hasLong) text += std::string(" ") + o.placeholder;
    if (hasLong) text += ", ";
  } else if (hasLong) {
    // Four blanks are as wide as `-l, `, so long forms line up with or without a letter.
    text = "    ";
  }
  if (hasLong) {
    text += std::string("--") + o.longForm;
    if (o.value == OptionValue::Required) text += std::string("=") + o.placeholder;
    if (o.value == OptionValue::OptionalLong || o.value == OptionValue::OptionalJoined) {
      text += std::string("[=") + o.placeholder + "]";
    }
  }
  return text;
}

// Longer text is left as it is, never cut.
void PadTo(std::string& text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

// Describes the test made by IsHostCommandLine and must change with it.
constexpr char kStyleRule[] =
    "A line is read the Linux way when an argument begins with -, or when the first\n"
    "names an existing file and no later one holds a /; any other line the DOS way.\n";

bool IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A "." that joins a word: before a letter or digit, and not one of "...".
bool IsWordDot(const std::string& text, std::size_t i) {
  // In `[.EXT]` the dot joins, so the word is `.EXT`; `OUTPUT.PRO` is likewise one word. The dots
  // of `...` stay outside words.
  return text[i] == '.' && i + 1 < text.size() && IsWordChar(text[i + 1]) &&
         (i == 0 || text[i - 1] != '.');
}

// Text for a roff line of inline fonts: words (runs of letters and digits,
// ".EXT" included) in italics, as what the user fills in, except that a
// single letter after "/" is an option letter in bold; the rest as it stands.
std::string RoffUsage(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsWordChar(text[i]) && !IsWordDot(text, i)) {
      out += RoffEscape(std::string(1, text[i++]));
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && (IsWordChar(text[end]) || IsWordDot(text, end))) ++end;
    const std::string word = text.substr(i, end - i);
    // In `[/N]` the N is bold, while in `[/option ...]` the longer word is italic. The character
    // before the word is looked up in the input, not in the escaped output.
    const bool optionLetter = word.size() == 1 && i > 0 && text[i - 1] == '/';
    out += (optionLetter ? "\\fB" : "\\fI") + RoffEscape(word) + "\\fR";
    i = end;
  }
  return out;
}

// Ends with the switch back to roman, so pieces can be joined without the font running on.
std::string RoffBold(const std::string& text) {
  return "\\fB" + RoffEscape(text) + "\\fR";
}

std::string RoffItalic(const std::string& text) {
  return "\\fI" + RoffEscape(text) + "\\fR";
}

// One optional part of a synopsis line: "[" item "]".
void AddSynopsisItem(std::string& text, const std::string& item) {
  // The bracket also keeps roff from taking a line for a request, which it would if the line began
  // with a dot.
  text += '[';
  text += item;
  text += "]\n";
}

// How another program reads a letter: its long form, else its short form
// with the value.
std::string RoffOtherMeaning(const ProgramOptions& other, const OptionSpec& o) {
  // Lodgen's `-I` gives `lodgen --intel`, but its `-w`, which has no long form, gives `-w
  // LETTERS`.
  std::string text = std::string(other.program) + " ";
  if (!Empty(o.longForm)) return text + RoffBold(std::string("--") + o.longForm);
  text += RoffBold(std::string("-") + o.shortForm);
  if (o.value == OptionValue::Required) text += " " + RoffItalic(o.placeholder);
  return text;
}

}  // namespace

ParsedCommandLine ParseHostOptions(const ProgramOptions& program,
                                   const std::vector<std::string>& args) {
  OptionReader r{program, args, 0, {}, {}};
  bool optionsEnd = false;
  while (r.next < args.size()) {
    // The position moves on before the argument is read, so that TakeNextValue finds the one after
    // it.
    const std::string& arg = args[r.next++];
    bool ok = true;
    // The order of the tests matters: the first `--` is dropped and ends the options, and a second
    // one is an operand, as is everything after the first. A lone `-` is too short for the option
    // tests and is an operand too.
    if (!optionsEnd && arg == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      ok = ReadLongOption(r, arg);
    } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      ok = ReadShortOptions(r, arg);
    } else {
      ok = ReadOperand(r, arg);
    }
    // Items read before the mistake stay in the result, so a caller must look at the error first.
    if (!ok) break;
  }
  // A member of a local is not moved on return by itself; without std::move the items would be
  // copied.
  return std::move(r.result);
}

// For example: `astarn: unknown option '-q' (astarn --help lists the options)`.
std::string UsageMessage(const ProgramOptions& program, const std::string& message) {
  return std::string(program.program) + ": " + message + " (" + program.program +
         " --help lists the options)\n";
}

std::string UsageLine(const ProgramOptions& program) {
  std::string line = program.program;
  if (HasHostOptions(program)) line += " [options]";
  if (!Empty(program.operands)) line += std::string(" ") + program.operands;
  return line;
}

std::string FormatHelp(const ProgramOptions& program) {
  const bool hostOptions = HasHostOptions(program);
  // At least one usage line is always printed: astarn has both, qwed only the DOS line, tarnpc
  // only this one.
  const bool hostLine = hostOptions || Empty(program.dosUsage);
  std::string text;
  if (!Empty(program.dosUsage)) {
    text += std::string("Usage: ") + program.program + " " + program.dosUsage + "\n";
  }
  // Both prefixes are seven characters wide, which aligns the program names.
  if (hostLine) text += (text.empty() ? "Usage: " : "   or: ") + UsageLine(program) + "\n";
  text += program.summary;
  if (hostOptions && !Empty(program.dosUsage)) text += kStyleRule;

  // The widths are measured over all rows before the first is printed, so the columns fit the
  // longest form.
  std::size_t formsWidth = 0;
  std::size_t dosWidth = 0;
  for (const OptionSpec& o : program.options) {
    formsWidth = std::max(formsWidth, HostForms(o).size());
    dosWidth = std::max(dosWidth, std::strlen(o.dosForm));
  }
  for (const OptionSpec& o : program.options) {
    std::string row = "  ";
    if (hostOptions) {
      row += HostForms(o);
      // Two blanks of indent, the widest form, and two blanks before the next column.
      PadTo(row, 2 + formsWidth + 2);
    }
    // Without a DOS form in any row the column is left out.
    if (dosWidth > 0) {
      const std::size_t start = row.size();
      row += o.dosForm;
      PadTo(row, start + dosWidth + 2);
    }
    text += row + o.help + "\n";
  }
  if (hostOptions) {
    text += program.joinShortOptions
                ? "Flags go together; a value follows its letter or is the next argument;\n"
                  "-- ends the options.\n"
                : "-- ends the options.\n";
  }
  if (program.answersHelp) {
    text += "--help (or -h) and --version, as the one argument, show this text and the version.\n";
  }
  return text + program.exitCodes + "\n";
}

std::string FormatVersion(const ProgramOptions& program) {
  return std::string(program.program) + " (TARN toolkit) " + program.version + "\n";
}

std::string FormatManSynopsis(const ProgramOptions& program) {
  std::string text;
  if (HasHostOptions(program) || Empty(program.dosUsage)) {
    text += std::string(".B ") + program.program + "\n";
    // One-letter options that can stand without a value are gathered into one group, in table
    // order: astarn gives `-lxsecnrtwk`.
    std::string flags = "-";
    for (const OptionSpec& o : program.options) {
      if (std::strlen(o.shortForm) == 1 &&
          (o.value == OptionValue::None || o.value == OptionValue::OptionalLong)) {
        flags += o.shortForm;
      }
    }
    // A length of 1 means only the hyphen is there, so no group is printed.
    if (flags.size() > 1) AddSynopsisItem(text, RoffBold(flags));
    // The second pass adds what the group leaves out: letters with a value, multi-letter forms,
    // and options with a long form alone.
    for (const OptionSpec& o : program.options) {
      const std::size_t shortLength = std::strlen(o.shortForm);
      const std::string shortForm = RoffBold(std::string("-") + o.shortForm);
      if (shortLength == 1 && o.value == OptionValue::Required) {
        // The escaped blank keeps the letter and its value on one output line.
        AddSynopsisItem(text, shortForm + "\\ " + RoffItalic(o.placeholder));
      } else if (shortLength == 1 && o.value == OptionValue::OptionalJoined) {
        AddSynopsisItem(text, shortForm + "[" + RoffItalic(o.placeholder) + "]");
      } else if (shortLength > 1) {
        AddSynopsisItem(text, shortForm);
      } else if (shortLength == 0 && !Empty(o.longForm)) {
        const bool value = o.value == OptionValue::Required;
        AddSynopsisItem(text, RoffBold(std::string("--") + o.longForm + (value ? "=" : "")) +
                                  (value ? RoffItalic(o.placeholder) : ""));
      }
    }
    if (!Empty(program.operands)) text += RoffUsage(program.operands) + "\n";
  }
  if (!Empty(program.dosUsage)) {
    // The break is needed only when a Linux-style synopsis stands before the DOS one.
    if (!text.empty()) text += ".br\n";
    text += std::string(".B ") + program.program + "\n" + RoffUsage(program.dosUsage) + "\n";
  }
  return text;
}

std::string FormatManSharedLetters(const ProgramOptions& program,
                                   std::span<const ProgramOptions* const> all) {
  std::string list;
  for (const OptionSpec& o : program.options) {
    if (Empty(o.shortForm)) continue;
    std::string others;
    for (const ProgramOptions* other : all) {
      // Programs are compared by address, so the one passed in must be the very object in the
      // list; a copy would be reported as sharing letters with itself.
      if (other == &program) continue;
      const OptionSpec* same = FindShort(*other, o.shortForm);
      // The same long name means the same thing (-o, --output).
      if (same == nullptr || (!Empty(o.longForm) && std::strcmp(o.longForm, same->longForm) == 0)) {
        continue;
      }
      // Astarn's `-n` collects `lodgen --no-header, cmtcheck --no-wait`, as neither has the long
      // name `--no-object`.
      others += (others.empty() ? "" : ", ") + RoffOtherMeaning(*other, *same);
    }
    if (others.empty()) continue;
    if (!list.empty()) list += ",\n";
    list += RoffBold(std::string("-") + o.shortForm) + " (" + others + ")";
  }
  // No shared letters means no text at all, not an opening sentence without a list.
  if (list.empty()) return "";
  return ".PP\n"
         "Short options that another program of the toolkit reads otherwise:\n" +
         list + ".\n";
}

// Works in one pass, so the backslashes it adds are not escaped again; text must go through it
// once, before font switches are put around it. `\-` prints a minus that can be copied as typed,
// and `\e` prints a backslash.
std::string RoffEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

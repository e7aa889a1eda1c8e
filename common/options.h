// Command-line options as data. Each program has one table (option_tables.h)
// that names every option's short and long form, its value, its help line and
// the DOS-style option it stands for; the Linux-style line is read from that
// table, and the --help text and the manual page's synopsis are written from
// it, so that the three cannot drift apart.
#pragma once

#include <span>
#include <string>
#include <vector>

enum class OptionValue : unsigned char {
  None,            // a flag: -r, --read-only
  Required,        // -o FILE, -oFILE, --output=FILE, --output FILE
  OptionalLong,    // only after the "=" of the long form (--listing[=FILE]); -l is a flag
  OptionalJoined,  // only joined to the option: -M2, --srec=2; -M and --srec alone are flags
};

struct OptionSpec {
  int id;                   // the program's own name for it (an enum of option_tables.h)
  const char* shortForm;    // without the "-": "l"; "MD" stands only as a whole argument
  const char* longForm;     // without the "--": "listing"
  OptionValue value;        //
  const char* placeholder;  // what the value is: "FILE", "HEX"; "" for a flag
  const char* help;         // one line of --help
  const char* dosForm;      // the DOS-style option it stands for: "NAME/L", "hex/A"
};

struct ProgramOptions {
  const char* program = "";     // "astarn"
  const char* version = "1.0";  // "4.5"
  const char* operands = "";    // of the Linux-style line: "FILE"; of the only line when no DOS one
  const char* operandNoun = "";  // one operand at most, named so in the refusal of a second one
                                 // ("source file"); "" when the program counts them itself
  const char* dosUsage = "";     // the DOS-style line after the name; "" when there is none
  const char* summary = "";      // what the program does: lines of --help, each ending in "\n"
  const char* exitCodes = "";    // the last line of --help, without its line end
  std::span<const OptionSpec> options = {};
  bool joinShortOptions = false;    // flags go together (-lrx); else each option is one argument
  bool flagValueIsUnknown = false;  // --read-only=yes is an unknown option, not "takes no value"
  bool passesOverHelp = false;      // --help and --version in a longer line are passed over
  bool answersHelp = false;         // --help, -h and --version as the one argument are answered
};

// One option or operand of a Linux-style line, as it was written.
struct ParsedOption {
  const OptionSpec* option = nullptr;  // nullptr: an operand
  std::string value;                   // the option's value, or the operand
  bool hasValue = false;               // a value was written (--listing=, -M2)
  bool longForm = false;               // written --name
  std::string spelled;                 // "-o" or "--output", for messages
};

struct ParsedCommandLine {
  std::vector<ParsedOption> items;  // in the order written, up to the first mistake
  std::string error;                // that mistake ("unknown option '-q'"); empty when none
};

// Reads a Linux-style line by the program's table: short options (together
// when the table allows it, a value joined or in the next argument), long
// ones (--name=value, or --name value where a value is required), "--" ends
// the options and "-" is an operand. It stops at the first mistake; the
// program acts on the items before it in their order and then reports it, as
// it would had it met the mistake on its way.
ParsedCommandLine ParseHostOptions(const ProgramOptions& program,
                                   const std::vector<std::string>& args);

// "astarn: MESSAGE (astarn --help lists the options)\n".
std::string UsageMessage(const ProgramOptions& program, const std::string& message);

// "tarnpc DESCRIPTION OUTPUT.PRO": the program's Linux-style line.
std::string UsageLine(const ProgramOptions& program);

// The --help text: the usage lines, the summary, every option beside its DOS
// form with its help line, and the exit codes.
std::string FormatHelp(const ProgramOptions& program);

// "astarn (TARN toolkit) 4.5\n".
std::string FormatVersion(const ProgramOptions& program);

// The manual page's synopsis in roff, one line per usage of the program.
std::string FormatManSynopsis(const ProgramOptions& program);

// The short options that other programs of `all` read otherwise, as a roff
// paragraph for the manual page ("" when there are none).
std::string FormatManSharedLetters(const ProgramOptions& program,
                                   std::span<const ProgramOptions* const> all);

// A text with every "-" written "\-" and "\" written "\e", as roff wants it.
std::string RoffEscape(const std::string& text);

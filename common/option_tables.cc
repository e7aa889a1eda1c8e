/*
 * Holds the command-line description of each program as constant data: a table of option rows, a
 * summary text and a ProgramOptions record that ties the two to usage lines and reading rules. The
 * parser and the help and manual formatters in options.cc work from these records, so a change to
 * a row alters what is accepted and what is printed together. The records refer to the arrays
 * above them, which have static storage and so outlive every reader. Programs are reached by their
 * record's name, through the list, or through a search by program name.
 */
#include "common/option_tables.h"

#include <cstring>

namespace {

// Rows carry the enumerator as a plain int, because each program has its own enum but they share
// one row type. A number has meaning only together with its program: AstarnOption::Listing and
// LodgenOption::Offset are both 0.
constexpr int Id(AstarnOption o) {
  return static_cast<int>(o);
}
constexpr int Id(LodgenOption o) {
  return static_cast<int>(o);
}
constexpr int Id(CmtcheckOption o) {
  return static_cast<int>(o);
}
constexpr int Id(QwedOption o) {
  return static_cast<int>(o);
}

// Shorthand for the two value kinds that fill most rows: a flag refuses `=value`, a required value
// may also come from the next argument.
constexpr OptionValue kFlag = OptionValue::None;
constexpr OptionValue kValue = OptionValue::Required;

// A row gives the id, short form, long form, value kind, placeholder, help text and DOS form. An
// absent form is "" and not null, since the formatters call strlen and strcmp on these fields.
// Help and manual pages list the rows in this order. OptionalLong takes a value only as
// `--listing=FILE`; a short `-l` has none, which lets `-lrx` be three flags. `-MD` has two letters
// and is matched only as a whole argument, so it does not clash with `-D`.
constexpr OptionSpec kAstarn[] = {
    {Id(AstarnOption::Listing), "l", "listing", OptionValue::OptionalLong, "FILE", "listing (.LST)",
     "NAME/L"},
    {Id(AstarnOption::Xref), "x", "xref", OptionValue::OptionalLong, "FILE",
     "cross reference (.XRF)", "NAME/X"},
    {Id(AstarnOption::Symbols), "s", "symbols", OptionValue::OptionalLong, "FILE",
     "symbol file (.REF)", "NAME/S"},
    {Id(AstarnOption::SymbolLetters), "S", "symbol-letters", kValue, "LETTERS",
     "symbol file with letters A, 0-3", "NAME/S[A0123]"},
    {Id(AstarnOption::ErrorFile), "e", "error-file", OptionValue::OptionalLong, "FILE",
     "error file (.ERR)", "NAME/E"},
    {Id(AstarnOption::Copy), "c", "copy", OptionValue::OptionalLong, "FILE",
     "assembled source copy (.ASC)", "NAME/C"},
    {Id(AstarnOption::Output), "o", "output", kValue, "FILE", "object module name", "NAME/B"},
    {Id(AstarnOption::NoObject), "n", "no-object", kFlag, "", "no object module", "/V"},
    {Id(AstarnOption::ReadOnly), "r", "read-only", kFlag, "", "the source is never rewritten",
     "/R"},
    {Id(AstarnOption::Define), "D", "define", kValue, "NAME=n", "define a symbol (at most four)",
     "/DNAME=n"},
    {Id(AstarnOption::Trace), "t", "trace", kFlag, "", "echo every source line", "/D"},
    {Id(AstarnOption::Include), "I", "include", kValue, "DIR", "insert-file directories",
     "/Idir;dir"},
    {Id(AstarnOption::Support), "A", "support", kValue, "DIR", "support-file directories",
     "/Adir;dir"},
    {Id(AstarnOption::Wait), "w", "wait", kFlag, "", "wait for a key after each error", "/W"},
    {Id(AstarnOption::KeepRefSymbols), "k", "keep-ref-symbols", kFlag, "",
     "keep unused .REF symbols", "/F"},
    {Id(AstarnOption::Deps), "", "deps", kValue, "FILE", "make rule of the files read", ""},
    {Id(AstarnOption::MakeDeps), "MD", "", kFlag, "", "make rule into OBJECT.d", ""},
    {Id(AstarnOption::Diagnostics), "", "diagnostics", kValue, "gnu|dos",
     "errors also on standard error", ""},
};

// The rows stand in another order than the enumerators of LodgenOption; the id in each row is the
// only link, so either order can change alone. OptionalJoined takes its value only when attached,
// as in `-M2` or `--srec=2`. Ranges such as 1-3 or 0..250 are text for the reader of the help: the
// parser hands the value on as it was typed.
constexpr OptionSpec kLodgen[] = {
    {Id(LodgenOption::Binary), "B", "binary", kFlag, "", "raw binary", "/B"},
    {Id(LodgenOption::Hex), "H", "hex", kFlag, "", "hex text", "/H"},
    {Id(LodgenOption::Intel), "I", "intel", kFlag, "", "Intel HEX", "/I"},
    {Id(LodgenOption::Srec), "M", "srec", OptionValue::OptionalJoined, "1-3",
     "Motorola S1/S9, S2/S8 or S3/S7 records", "[1-3]/M"},
    {Id(LodgenOption::Exe), "E", "exe", kValue, "N", "DOS .EXE, memory structure 1 to 3", "1-3/E"},
    {Id(LodgenOption::Stack), "s", "stack", kValue, "HEX", "stack bytes of a .EXE", "hex/S"},
    {Id(LodgenOption::Data), "d", "data", kValue, "HEX", "data bytes of a .EXE", "hex/D"},
    {Id(LodgenOption::Tos), "T", "tos", kFlag, "", "TOS program", "/T"},
    {Id(LodgenOption::Offset), "a", "offset", kValue, "HEX", "offset added to every address",
     "hex/A"},
    {Id(LodgenOption::Mask), "f", "mask", kValue, "HEX", "address mask", "hex/F"},
    {Id(LodgenOption::Fill), "j", "fill", kValue, "HEX", "fill byte of the gaps", "hex/J"},
    {Id(LodgenOption::LineLength), "l", "line-length", kValue, "N",
     "bytes per line or record (0..250)", "dec/L"},
    {Id(LodgenOption::Header), "y", "header", kFlag, "", "with the 256-byte header", "/Y"},
    {Id(LodgenOption::NoHeader), "n", "no-header", kFlag, "", "without the header", "/N"},
    {Id(LodgenOption::Unsorted), "u", "unsorted", kFlag, "", "records as the data arrives", "/U"},
    {Id(LodgenOption::Verbose), "v", "verbose", kFlag, "", "show the module's fields", "/V"},
    {Id(LodgenOption::WordLetters), "w", "", kValue, "LETTERS", "S, M, B: the three below",
     "/W[SMB]"},
    {Id(LodgenOption::WordSwap), "", "word-swap", kFlag, "", "word swap", "/WS"},
    {Id(LodgenOption::WordMirror), "", "word-mirror", kFlag, "", "word mirror", "/WM"},
    {Id(LodgenOption::WrapByte), "", "wrap-byte", kFlag, "", "byte wrap", "/WB"},
    {Id(LodgenOption::Output), "o", "output", kValue, "FILE", "output file name", "NAME/O"},
};

// The letter is shared with astarn and lodgen under other long names, so the manual text on shared
// letters mentions `-n` for each of the three.
constexpr OptionSpec kCmtcheck[] = {
    {Id(CmtcheckOption::NoWait), "n", "no-wait", kFlag, "",
     "no wait after a difference (else a key goes on, S stops)", "/N"},
};

// Every row has empty short and long forms. HasHostOptions is therefore false for this table, the
// lookups skip the rows, and the help shows the DOS column alone. The value kind has no effect
// here, even for `/Xtext`, as only the Linux-style code consults it. Giving one row a short or
// long form would bring the Linux usage line and the style rule into the help.
constexpr OptionSpec kQwed[] = {
    {Id(QwedOption::SystemOutput), "", "", kFlag, "", "system character output (accepted)", "/B"},
    {Id(QwedOption::Retrace), "", "", kFlag, "", "wait for the display retrace (accepted)", "/S"},
    {Id(QwedOption::Filter), "", "", kFlag, "", "filter control characters when loading", "/F"},
    {Id(QwedOption::CrOnly), "", "", kFlag, "", "CR-only line ends: each CR becomes CR LF", "/C"},
    {Id(QwedOption::LfOnly), "", "", kFlag, "", "LF-only line ends: each LF becomes CR LF", "/L"},
    {Id(QwedOption::Extensions), "", "", kFlag, "", "default extensions (/E alone asks)",
     "/E.EXT.EXT.EXT"},
    {Id(QwedOption::EscString), "", "", kFlag, "", "the ESC string, typed once at the start",
     "/Xtext"},
};

// Each summary ends with a newline, because FormatHelp appends the next part of the text directly
// after it.
constexpr char kAstarnSummary[] =
    "Assembles SOURCE (default extension .ASM) in two passes into an object module.\n"
    "FILE is a host path (FILE.asm when FILE does not exist and has no extension);\n"
    "the outputs lie beside it unless named.\n";

constexpr char kLodgenSummary[] =
    "Converts a MUFOM object module into a loadable file. A DOS option's value stands\n"
    "in front of its slash: lodgen PROG 1000/A FF/J 2/M. FILE is a host path (- is\n"
    "standard input and needs -o); the output lies beside it unless named. What the\n"
    "command line leaves open is asked.\n";

constexpr char kCmtcheckSummary[] =
    "Compares, on every line of LISTING.LST whose comment begins with hex digits,\n"
    "the code bytes astarn generated with the bytes in the comment, and shows each\n"
    "line that differs with a \"^\" under the first wrong digit. FILE is a host path:\n"
    "a source name (.asm) or a name that does not exist stands for FILE with .lst.\n";

constexpr char kTarnpcSummary[] =
    "Compiles a processor description (docs/processor-language.md) into the\n"
    ".PRO table that astarn loads with .PROC. Errors go to standard error as\n"
    "FILE:LINE: TEXT; then no table is written.\n";

constexpr char kTarndumpSummary[] =
    "Prints a processor table in the processor description language, to\n"
    "standard output or to OUTPUT; tarnpc compiles the text back into the\n"
    "same table.\n";

constexpr char kQwedSummary[] =
    "Edits FILE (a name without a dot tries .ASM, .PAS, .TXT, or the /E list) in an\n"
    "80 x 25 area of the terminal. Options are separate words; a host path such as\n"
    "/home/me/a.asm is a file name.\n";

constexpr char kTarnmenuSummary[] =
    "The menu shell: the editor on a work file, ten configured programs, directory\n"
    "listings and typed commands. The settings are TARNMENU.INF in DIRECTORY, else\n"
    "in the current directory.\n";

}  // namespace

// joinShortOptions lets `-lrx` stand for three flags. flagValueIsUnknown makes `--trace=1` fail as
// an unknown option instead of one that takes no value. passesOverHelp lets `--help` or
// `--version` among other arguments be skipped without an item or an error. A nonempty operandNoun
// limits the line to one operand and supplies the words of the refusal: "one source file only, not
// 'a' and 'b'".
const ProgramOptions kAstarnOptions = {
    .program = "astarn",
    .version = "4.5",
    .operands = "FILE",
    .operandNoun = "source file",
    .dosUsage = "SOURCE[.EXT] [NAME/option ...]",
    .summary = kAstarnSummary,
    .exitCodes =
        "Exit codes: 0 no error, 1 errors were counted or a bad command line, 4 fatal error.",
    .options = kAstarn,
    .joinShortOptions = true,
    .flagValueIsUnknown = true,
    .passesOverHelp = true,
    .answersHelp = true,
};

// No version is given here; among these records only astarn names one, and FormatVersion prints
// the default of the field for the others. As the operand noun is set, a second module name is
// refused.
const ProgramOptions kLodgenOptions = {
    .program = "lodgen",
    .operands = "FILE",
    .operandNoun = "module",
    .dosUsage = "[MODULE[.MUF]] [value/letter ...]",
    .summary = kLodgenSummary,
    .exitCodes =
        "Exit codes: 0 converted, 1 failed or a bad command line (no output file is left).",
    .options = kLodgen,
    .joinShortOptions = true,
    .answersHelp = true,
};

// The table has a single flag, so there is nothing to join and joinShortOptions is not set.
const ProgramOptions kCmtcheckOptions = {
    .program = "cmtcheck",
    .operands = "FILE",
    .operandNoun = "listing",
    .dosUsage = "LISTING[.EXT] [/N]",
    .summary = kCmtcheckSummary,
    .exitCodes =
        "Exit codes: 0 every line agrees, 1 a line differs, the question for a name\n"
        "is left unanswered, the command line is bad, or FILE cannot be opened.",
    .options = kCmtcheck,
    .flagValueIsUnknown = true,
    .answersHelp = true,
};

// With neither option rows nor a DOS usage, the help has one usage line, `tarnpc DESCRIPTION
// OUTPUT.PRO`. The operand noun is left out because it would make the parser refuse the second of
// the two names.
const ProgramOptions kTarnpcOptions = {
    .program = "tarnpc",
    .operands = "DESCRIPTION OUTPUT.PRO",
    .summary = kTarnpcSummary,
    .exitCodes =
        "Exit codes: 0 compiled, 1 errors in the description, 2 a file could not be\n"
        "read or written.",
    .answersHelp = true,
};

// Two operands are possible here too, hence no operand noun. The brackets around OUTPUT are only
// shown: nothing in the parser derives a count from them.
const ProgramOptions kTarndumpOptions = {
    .program = "tarndump",
    .operands = "TABLE.PRO [OUTPUT]",
    .summary = kTarndumpSummary,
    .exitCodes =
        "Exit codes: 0 done, 1 not a valid table, 2 a file could not be read or\n"
        "written.",
    .answersHelp = true,
};

// Only the DOS usage is given, and the table has no Linux forms, so the help prints that line
// alone. answersHelp is not set; FormatHelp adds the sentence on `--help` only where it is.
const ProgramOptions kQwedOptions = {
    .program = "qwed",
    .dosUsage = "[/option ...] [FILE]",
    .summary = kQwedSummary,
    .exitCodes =
        "Exit codes: 0 ended by the user, 1 no terminal, one too small, or the keyboard\n"
        "input ended, 2 out of memory.",
    .options = kQwed,
};

const ProgramOptions kTarnmenuOptions = {
    .program = "tarnmenu",
    .operands = "[DIRECTORY]",
    .summary = kTarnmenuSummary,
    .exitCodes =
        "Exit codes: 0 ended with Q, 1 the keyboard input ended, 128 + n ended by\n"
        "signal n.",
};

// A new program must be entered here as well as declared, or the search by name and the callers
// that walk the list will miss it.
std::span<const ProgramOptions* const> AllProgramOptions() {
  // The array is static so that the returned span stays valid after the call.
  static constexpr const ProgramOptions* kAll[] = {
      &kAstarnOptions,   &kLodgenOptions, &kCmtcheckOptions, &kTarnpcOptions,
      &kTarndumpOptions, &kQwedOptions,   &kTarnmenuOptions,
  };
  return kAll;
}

// Compares whole names with case, so `astarn` is found but `bin/astarn` or `ASTARN` is not. The
// name must not be null, as strcmp reads it. The result points to a static record that the caller
// does not own.
const ProgramOptions* FindProgramOptions(const char* program) {
  for (const ProgramOptions* p : AllProgramOptions()) {
    if (std::strcmp(p->program, program) == 0) return p;
  }
  return nullptr;
}

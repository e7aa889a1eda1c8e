// Reading a Linux-style line from an option table, and the --help text and
// manual page synopsis written from it.
#include "common/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum { kAll, kBrief, kOutput, kListing, kRecords, kMakeRule, kDeps };

// An empty string in a row means that form does not exist: kBrief has no long name, kDeps no short
// one, and kMakeRule no DOS form. M and MD stand side by side so that -MD has to be matched as a
// whole, not as -M with the value D.
constexpr OptionSpec kSpecs[] = {
    {kAll, "a", "all", OptionValue::None, "", "everything", "/A"},
    {kBrief, "b", "", OptionValue::None, "", "brief", "/B"},
    {kOutput, "o", "output", OptionValue::Required, "FILE", "output name", "NAME/O"},
    {kListing, "l", "listing", OptionValue::OptionalLong, "FILE", "listing", "NAME/L"},
    {kRecords, "M", "srec", OptionValue::OptionalJoined, "1-3", "records", "[1-3]/M"},
    {kMakeRule, "MD", "", OptionValue::None, "", "make rule", ""},
    {kDeps, "", "deps", OptionValue::Required, "FILE", "make rule into FILE", ""},
};

// Builds the same program description for each test, with the three switches that steer the reader
// left to the caller. kSpecs lives at namespace scope, so the table outlasts the description that
// refers to it.
ProgramOptions Program(bool join, bool flagValueIsUnknown, bool passesOverHelp) {
  return {
      .program = "prog",
      .version = "2.1",
      .operands = "FILE",
      .operandNoun = "thing",
      .dosUsage = "NAME [/option ...]",
      .summary = "Does a thing.\n",
      .exitCodes = "Exit codes: 0 done, 1 not.",
      .options = kSpecs,
      .joinShortOptions = join,
      .flagValueIsUnknown = flagValueIsUnknown,
      .passesOverHelp = passesOverHelp,
      .answersHelp = true,
  };
}

// The items as "-a --output=F @operand", then "!mistake".
std::string Read(const ProgramOptions& program, const std::vector<std::string>& args) {
  ParsedCommandLine parsed = ParseHostOptions(program, args);
  std::string text;
  for (const ParsedOption& item : parsed.items) {
    if (!text.empty()) text += ' ';
    // An item without an option is an operand; "@" keeps it apart from an option of the same
    // spelling.
    if (item.option == nullptr) {
      text += "@" + item.value;
      continue;
    }
    // rfind with position 0 can match at the very start alone, so this is a test for the prefix
    // "--". The long form flag has to agree with what was typed.
    EXPECT_EQ(item.longForm, item.spelled.rfind("--", 0) == 0) << item.spelled;
    // The "=" depends on hasValue, not on the text, so "--output=" with an empty value differs
    // from "--listing" without one.
    text += item.spelled + (item.hasValue ? "=" + item.value : "");
  }
  // Items read before the mistake are kept in the text, so {"x", "-o"} gives "@x !-o needs a
  // value".
  if (!parsed.error.empty()) text += (text.empty() ? "!" : " !") + parsed.error;
  return text;
}

// With joining on, a word of short letters is taken apart from the left until a letter takes a
// value: in "-aoFILE" the o takes "FILE", in "-ao" it takes the next argument. The short -l takes
// no value, hence "-la" is two flags. Reading stops at the first mistake, so the -a after "x y"
// does not appear. After "--" each argument is an operand, even "-a" or a second "--".
TEST(ParseHostOptions, ReadsShortAndLongFormsByTheTable) {
  const ProgramOptions program = Program(true, false, false);
  const struct {
    std::vector<std::string> args;
    const char* items;
  } cases[] = {
      {{"-ab", "x"}, "-a -b @x"},
      {{"-aoFILE"}, "-a -o=FILE"},
      {{"-ao", "FILE", "x"}, "-a -o=FILE @x"},
      {{"x", "-o"}, "@x !-o needs a value"},
      {{"--output=F"}, "--output=F"},
      {{"--output", "F"}, "--output=F"},
      {{"--output=", "x"}, "--output= @x"},
      {{"--output"}, "!--output needs a value"},
      {{"--deps", "d.mk"}, "--deps=d.mk"},
      // An optional value only after "=": the next word is an operand.
      {{"--listing", "x"}, "--listing @x"},
      {{"--listing=l.lst"}, "--listing=l.lst"},
      {{"--listing="}, "--listing="},
      {{"-la"}, "-l -a"},
      // A joined optional value takes the rest of the word.
      {{"-M2"}, "-M=2"},
      {{"-Mab"}, "-M=ab"},
      {{"-aM"}, "-a -M"},
      {{"--srec=3"}, "--srec=3"},
      {{"--srec"}, "--srec"},
      {{"-MD"}, "-MD"},
      {{"-q"}, "!unknown option '-q'"},
      {{"-aq", "x"}, "-a !unknown option '-q'"},
      {{"--frob=1"}, "!unknown option '--frob=1'"},
      {{"--all=1"}, "!--all takes no value"},
      {{"--", "-a", "--"}, "@-a !one thing only, not '-a' and '--'"},
      {{"-", "-b"}, "@- -b"},
      {{"x", "y", "-a"}, "@x !one thing only, not 'x' and 'y'"},
      {{"", "y"}, "@ @y"},  // an empty operand gives way to the next
      {{"--help", "x"}, "!unknown option '--help'"},
  };
  for (const auto& c : cases) {
    std::string joined;
    // The brackets keep empty arguments and blanks visible in a failure message.
    for (const std::string& a : c.args) joined += "[" + a + "]";
    EXPECT_EQ(Read(program, c.args), c.items) << joined;
  }
}

// All three switches are turned round here. Without joining, "-ab" and "-M2" are unknown as whole
// words; a value given to a flag makes the whole word unknown instead of bringing "takes no
// value"; and --help and --version are skipped without an item. "--help=1" is still refused, as
// only the bare word is passed over.
TEST(ParseHostOptions, TheTableDecidesJoiningFlagValuesAndHelp) {
  const ProgramOptions separate = Program(false, true, true);
  EXPECT_EQ(Read(separate, {"-ab"}), "!unknown option '-ab'");
  EXPECT_EQ(Read(separate, {"-a", "-b", "-o", "F"}), "-a -b -o=F");
  EXPECT_EQ(Read(separate, {"-M2"}), "!unknown option '-M2'");
  EXPECT_EQ(Read(separate, {"--all=1"}), "!unknown option '--all=1'");
  EXPECT_EQ(Read(separate, {"--help", "x", "--version"}), "@x");
  EXPECT_EQ(Read(separate, {"--help=1"}), "!unknown option '--help=1'");
}

TEST(ProgramOptionsText, UsageHelpAndVersion) {
  const ProgramOptions program = Program(true, false, false);
  EXPECT_EQ(UsageMessage(program, "unknown option '-q'"),
            "prog: unknown option '-q' (prog --help lists the options)\n");
  EXPECT_EQ(UsageLine(program), "prog [options] FILE");
  EXPECT_EQ(FormatVersion(program), "prog (TARN toolkit) 2.1\n");
  // The widest entry of each column sets its width: "-M[1-3], --srec[=1-3]" has 21 characters, so
  // the DOS forms start two blanks after that. An option without a short form is indented to line
  // up with the other long names, and a missing DOS form leaves its column blank.
  EXPECT_EQ(FormatHelp(program),
            "Usage: prog NAME [/option ...]\n"
            "   or: prog [options] FILE\n"
            "Does a thing.\n"
            "A line is read the Linux way when an argument begins with -, or when the first\n"
            "names an existing file and no later one holds a /; any other line the DOS way.\n"
            "  -a, --all              /A       everything\n"
            "  -b                     /B       brief\n"
            "  -o, --output=FILE      NAME/O   output name\n"
            "  -l, --listing[=FILE]   NAME/L   listing\n"
            "  -M[1-3], --srec[=1-3]  [1-3]/M  records\n"
            "  -MD                             make rule\n"
            "      --deps=FILE                 make rule into FILE\n"
            "Flags go together; a value follows its letter or is the next argument;\n"
            "-- ends the options.\n"
            "--help (or -h) and --version, as the one argument, show this text and the "
            "version.\n"
            "Exit codes: 0 done, 1 not.\n");
}

// With no Linux forms in the table and answersHelp off, the help has a single usage line, drops
// the paragraphs on Linux-style reading, and moves the DOS forms into the first column.
TEST(ProgramOptionsText, DosOnlyProgramsShowTheirDosForms) {
  constexpr OptionSpec specs[] = {{0, "", "", OptionValue::None, "", "line feeds", "/L"},
                                  {1, "", "", OptionValue::None, "", "extensions", "/E.EXT"}};
  ProgramOptions program = Program(false, false, false);
  // The local table is declared before the program that refers to it and so is still there at each
  // use.
  program.options = specs;
  program.answersHelp = false;
  EXPECT_EQ(FormatHelp(program),
            "Usage: prog NAME [/option ...]\n"
            "Does a thing.\n"
            "  /L      line feeds\n"
            "  /E.EXT  extensions\n"
            "Exit codes: 0 done, 1 not.\n");
  // Words in the DOS usage are set in italics one by one, while brackets, the slash and the dots
  // stay roman.
  EXPECT_EQ(FormatManSynopsis(program), ".B prog\n\\fINAME\\fR [/\\fIoption\\fR ...]\n");
}

TEST(ProgramOptionsText, ManSynopsisInRoff) {
  EXPECT_EQ(FormatManSynopsis(Program(true, false, false)),
            ".B prog\n"
            "[\\fB\\-abl\\fR]\n"
            "[\\fB\\-o\\fR\\ \\fIFILE\\fR]\n"
            "[\\fB\\-M\\fR[\\fI1\\-3\\fR]]\n"
            "[\\fB\\-MD\\fR]\n"
            "[\\fB\\-\\-deps=\\fR\\fIFILE\\fR]\n"
            "\\fIFILE\\fR\n"
            ".br\n"
            ".B prog\n"
            "\\fINAME\\fR [/\\fIoption\\fR ...]\n");
  // With an empty dosUsage there is no second form after ".br". Among the operands a name such as
  // TABLE.PRO is a single italic word, dot included, but the letter after a slash is bold because
  // it is typed as it stands.
  ProgramOptions operandsOnly = Program(true, false, false);
  operandsOnly.options = {};
  operandsOnly.dosUsage = "";
  operandsOnly.operands = "TABLE.PRO [OUT] [/N]";
  EXPECT_EQ(FormatManSynopsis(operandsOnly),
            ".B prog\n\\fITABLE.PRO\\fR [\\fIOUT\\fR] [/\\fBN\\fR]\n");
}

// Letters are compared by what they mean. -a is listed since "all" and "address" differ, and -o is
// left out since both mean "output". -b has no long name on either side, but one takes a value and
// the other does not, so it is listed with the letter and the value N.
TEST(ProgramOptionsText, SharedLettersNameTheOtherProgramsMeaning) {
  const ProgramOptions first = Program(true, false, false);
  constexpr OptionSpec otherSpecs[] = {
      {0, "a", "address", OptionValue::Required, "HEX", "", ""},  // -a: another meaning
      {1, "o", "output", OptionValue::Required, "FILE", "", ""},  // -o: the same
      {2, "b", "", OptionValue::Required, "N", "", ""},           // -b: no long form
  };
  ProgramOptions second = Program(true, false, false);
  second.program = "other";
  second.options = otherSpecs;
  // The list holds the program itself too, which must not be reported as differing from itself.
  const ProgramOptions* all[] = {&first, &second};
  EXPECT_EQ(FormatManSharedLetters(first, all),
            ".PP\n"
            "Short options that another program of the toolkit reads otherwise:\n"
            "\\fB\\-a\\fR (other \\fB\\-\\-address\\fR),\n"
            "\\fB\\-b\\fR (other \\fB\\-b\\fR \\fIN\\fR).\n");
  // With nothing to compare against, the heading goes as well and the text is empty.
  const ProgramOptions* alone[] = {&first};
  EXPECT_EQ(FormatManSharedLetters(first, alone), "");
}

}  // namespace

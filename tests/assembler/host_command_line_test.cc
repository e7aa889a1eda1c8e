// The Linux-style command line: it reaches the same settings and files as
// the DOS-style one, takes host paths as they stand, and refuses what it
// cannot use before creating anything.
#include <regex>

#include "assembler/driver/command_line.h"
#include "assembler/driver/driver.h"
#include "tests/assembler/asm_fixture.h"
#include "tests/support/row_names.h"

namespace {

// The program assembled by each command line in the two-style comparison. It takes PART from its
// insert file and A and B from the definitions on the command line, so a row without them ends in
// errors.
constexpr char kSource[] =
    "        .PROC DEMO8\r\n"
    "        .INS PARTS.INS\r\n"
    "START:  .8 PART,A+B\r\n"
    "        .END\r\n";
constexpr char kParts[] = "PART = 7\r\n";

// Turns the switches into one digit each, in the order listed, so two runs can be compared as
// plain strings. A new switch has to be added to the list, or a difference in it goes unnoticed by
// the comparison.
std::string OptionsText(const AsmOptions& o) {
  std::string s;
  for (bool flag :
       {o.AnnotateSource, o.ObjectOn, o.ListingOn, o.SymbolFileOn, o.SymbolsWithAddresses,
        o.SymbolsExclude0, o.SymbolsExclude1, o.SymbolsExclude2, o.SymbolsExclude3, o.XrefOn,
        o.ErrorFileOn, o.AsmCopyOn, o.TraceLines, o.WaitOnError, o.KeepRefSymbols}) {
    s += flag ? '1' : '0';
  }
  return s;
}

// What one run leaves behind, gathered so that two runs can be compared field by field.
struct Outcome {
  int code = -1;
  std::string options, definitions, console;
  std::map<std::string, std::string> files;  // every file of the directory after the run
};

struct StyleCase {
  std::vector<std::string> dos, linux;
  const char* partsDirectory;  // where PARTS.INS lies: "" or a directory for /I and -I
};

// GoogleTest finds this overload through the namespace of StyleCase, so it has to stay beside the
// type. A failing row then shows its two command lines.
void PrintTo(const StyleCase& c, std::ostream* os) {
  *os << Joined(c.dos) << " <-> " << Joined(c.linux);
}

class BothStylesTest : public AsmTest, public ::testing::WithParamInterface<StyleCase> {
 protected:
  // Runs one command line in a fresh directory of its own below the scratch directory, so that
  // files made by one style cannot appear among those of the other. The arguments name files
  // relative to the current directory, which is process-wide: it is set to the run's directory for
  // the run and set back afterwards.
  Outcome RunIn(const std::string& sub, const std::vector<std::string>& args) {
    const std::string home = dir_ + "/" + sub;
    const std::string parts = GetParam().partsDirectory;
    std::filesystem::create_directories(home + "/" + parts);
    std::filesystem::copy_file(TARN_DATA_DIR "/DEMO8.PRO", home + "/DEMO8.PRO");
    WriteFile(home + "/prog.asm", kSource);
    // With "inc" this gives home/inc/parts.ins. With an empty directory name the slash is dropped
    // as well, giving home/parts.ins.
    WriteFile(home + "/" + parts + (parts.empty() ? "" : "/") + "parts.ins", kParts);
    std::filesystem::current_path(home);
    // Declared before the assembler that points to it, so it is destroyed after it.
    Console console = ScriptedConsole("");
    Assembler as;
    as.console = &console;
    Outcome out;
    out.code = RunAssembler(as, args);
    // The free memory shown after each pass changes from run to run.
    out.console = std::regex_replace(console.output, std::regex("[0-9]+ kb free"), "kb free");
    std::filesystem::current_path(dir_);
    out.options = OptionsText(as.opt);
    // The order of the definitions counts too: A=1 then B=2 differs from B=2 then A=1.
    for (const PredefinedValue& v : as.PredefinedValues) {
      out.definitions += v.name + "=" + std::to_string(v.value) + " ";
    }
    // Inputs are gathered along with outputs, so a source rewritten under one style but not the
    // other shows as a difference.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
      if (!entry.is_regular_file()) continue;
      // Cuts off the run's directory and the slash after it, since the two runs differ there: the
      // source becomes "prog.asm" in both.
      std::string name = entry.path().string().substr(home.size() + 1);
      std::string text = ReadFile(entry.path().string());
      // A listing names the insert file as it was found: INC\PARTS.INS or inc/PARTS.INS.
      if (name.ends_with(".lst") && !parts.empty()) text = "(listing)";
      // The name is kept even where the text was replaced above, so a listing made by one style
      // only is still noticed.
      out.files[name] = text;
    }
    return out;
  }

  static void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The two runs are checked against each other, not against fixed results, so rows that end in
// errors fit the same table.
TEST_P(BothStylesTest, ReachTheSameSettingsAndFiles) {
  const StyleCase& c = GetParam();
  Outcome dos = RunIn("dos", c.dos);
  Outcome linux = RunIn("linux", c.linux);
  EXPECT_EQ(dos.code, linux.code);
  EXPECT_EQ(dos.options, linux.options);
  EXPECT_EQ(dos.definitions, linux.definitions);
  EXPECT_EQ(dos.files, linux.files);
  // The console names an insert file as it was found (INC\PARTS.INS, inc/PARTS.INS).
  if (std::string(c.partsDirectory).empty()) {
    EXPECT_EQ(dos.console, linux.console);
  }
}

// The two sides of a row must ask for the same thing. For example, /V pairs with -n or
// --no-object, and a bare /D with --trace, while /DA=1 defines a symbol. In the last row the first
// insert directory, x, is never created, so the search has to go on to inc.
INSTANTIATE_TEST_SUITE_P(
    Cases, BothStylesTest,
    ::testing::Values(
        StyleCase{{"PROG/L/R", "/DA=1/DB=2"}, {"-l", "-r", "-DA=1", "-D", "B=2", "prog.asm"}, ""},
        StyleCase{{"PROG/L/X/R/DA=1/DB=2"}, {"-lxr", "--define=A=1", "-DB=2", "prog"}, ""},
        StyleCase{{"PROG/S1A/R/V/DA=1/DB=2"},
                  {"-S", "1A", "-r", "--no-object", "-DA=1", "-DB=2", "prog.asm"},
                  ""},
        StyleCase{{"PROG/S03/R/DA=1/DB=2"},
                  {"--symbols", "-S03", "--read-only", "-DA=1", "-DB=2", "prog.asm"},
                  ""},
        StyleCase{{"PROG", "OBJ/B", "LIST/L", "/R/DA=1/DB=-2"},
                  {"-o", "obj.muf", "--listing=list.lst", "-r", "-DA=1", "-DB=-2", "prog.asm"},
                  ""},
        // Without the definitions: errors, so the object goes and the error file stays.
        StyleCase{{"PROG", "ERR/E/R"}, {"--error-file=err.err", "-r", "prog.asm"}, ""},
        StyleCase{{"PROG/C/R/V/DA=1/DB=2"}, {"-crn", "-DA=1", "-DB=2", "--", "prog.asm"}, ""},
        StyleCase{
            {"PROG/W/F/DA=1/DB=2"}, {"-w", "--keep-ref-symbols", "-DA=1", "-DB=2", "prog.asm"}, ""},
        StyleCase{{"PROG/R/V", "/D"}, {"--trace", "-rn", "prog.asm"}, ""},
        StyleCase{
            {"PROG/R/L/IINC/DA=1/DB=2"}, {"-rl", "-I", "inc", "-DA=1", "-DB=2", "prog.asm"}, "inc"},
        StyleCase{{"PROG/R/IX;INC/DA=1/DB=2"},
                  {"-r", "--include=x", "--include", "inc", "-DA=1", "-DB=2", "prog.asm"},
                  "inc"}),
    RowNames());

// The files expected afterwards are relative to the scratch directory, include the source, and
// must be listed in sorted order.
struct HostPathCase {
  std::vector<std::string> args;  // "@" stands for the scratch directory
  std::vector<std::string> filesAfter;
};

void PrintTo(const HostPathCase& c, std::ostream* os) {
  *os << Joined(c.args);
}

class HostPathTest : public AsmTest, public ::testing::WithParamInterface<HostPathCase> {};

// Host paths as they stand: "/" between directories, "+" and blanks in
// names, absolute paths; the outputs lie beside the source unless named.
TEST_P(HostPathTest, TakesHostPathsAsTheyStand) {
  std::filesystem::create_directories(dir_ + "/my src");
  std::filesystem::create_directories(dir_ + "/out");
  Put("my src/a+b.asm", ".8 1\r\n.END\r\n");
  std::vector<std::string> args;
  // Taken by value because the placeholder is replaced in it; only the first "@" of an argument
  // is.
  for (std::string a : GetParam().args) {
    if (a.find('@') != std::string::npos) a.replace(a.find('@'), 1, dir_);
    args.push_back(a);
  }
  AsmRun run = RunArgs(args);
  EXPECT_EQ(run.code, 0) << run.console;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string().substr(dir_.size() + 1));
  }
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, GetParam().filesAfter);
}

// Each list is complete, so an output in the wrong place or an extra file fails the row. With -o
// and --listing both named, nothing new may lie beside the source.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostPathTest,
    ::testing::Values(HostPathCase{{"my src/a+b.asm"}, {"my src/a+b.asm", "my src/a+b.muf"}},
                      HostPathCase{{"-r", "./my src/a+b"}, {"my src/a+b.asm", "my src/a+b.muf"}},
                      HostPathCase{
                          {"@/my src/a+b.asm", "-l", "-s"},
                          {"my src/a+b.asm", "my src/a+b.lst", "my src/a+b.muf", "my src/a+b.ref"}},
                      HostPathCase{{"my src/a+b.asm", "-o", "out/x+y.muf", "--listing=@/out/l.lst"},
                                   {"my src/a+b.asm", "out/l.lst", "out/x+y.muf"}},
                      HostPathCase{{"-MD", "my src/a+b.asm"},
                                   {"my src/a+b.asm", "my src/a+b.d", "my src/a+b.muf"}}),
    RowNames());

// The message is a fragment that may stand anywhere in the console text.
struct RefusedCase {
  std::vector<std::string> args;
  int code;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << Joined(c.args);
}

class RefusedTest : public AsmTest, public ::testing::WithParamInterface<RefusedCase> {};

// A command line that cannot be used says why on the console and creates
// nothing: exit code 1 for an option, 4 (fatal 109) when no source is named.
TEST_P(RefusedTest, SaysWhyAndCreatesNothing) {
  Put("prog.asm", ".8 1\r\n");
  AsmRun run = RunArgs(GetParam().args);
  EXPECT_EQ(run.code, GetParam().code);
  EXPECT_NE(run.console.find(GetParam().message), std::string::npos) << run.console;
  EXPECT_EQ(Files(), std::vector<std::string>{"prog.asm"});
}

// Several rows sit just past a limit: five definitions where four are allowed, or "19", where 1 is
// a valid letter and 9 is not. In "PROG/DA=1/K" a valid option comes first, so the options after
// it must be checked too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTest,
    ::testing::Values(
        RefusedCase{{"-q", "prog.asm"}, 1, "astarn: unknown option '-q'"},
        RefusedCase{{"prog.asm", "--frobnicate"}, 1, "astarn: unknown option '--frobnicate'"},
        RefusedCase{{"--read-only=yes", "prog.asm"}, 1, "unknown option '--read-only=yes'"},
        RefusedCase{{"prog.asm", "other.asm"}, 1, "one source file only"},
        RefusedCase{{"prog.asm", "-o"}, 1, "-o needs a value"},
        RefusedCase{{"prog.asm", "--define"}, 1, "--define needs a value"},
        RefusedCase{{"-D", "X", "prog.asm"}, 1, "a definition is NAME=number, not 'X'"},
        RefusedCase{{"-DX=", "prog.asm"}, 1, "a definition is NAME=number"},
        RefusedCase{
            {"-DA=1", "-DB=1", "-DC=1", "-DD=1", "-DE=1", "prog.asm"}, 1, "at most four symbols"},
        RefusedCase{{"-S", "19", "prog.asm"}, 1, "symbol file letters are A, 0, 1, 2 and 3"},
        RefusedCase{{"--diagnostics=clang", "prog.asm"}, 1, "--diagnostics is gnu or dos"},
        RefusedCase{{"--listing=", "prog.asm"}, 1, "--listing= needs a file name"},
        RefusedCase{{"-r"}, 4, "Fatal: no source file named"},
        RefusedCase{{"PROG/L/Q"}, 1, "astarn: unknown option '/Q'"},
        RefusedCase{{"PROG", "/"}, 1, "astarn: unknown option '/'"},
        RefusedCase{{"PROG/DA=1/K"}, 1, "astarn: unknown option '/K'"}),
    RowNames());

// Only a dot in the last component counts: "v1.2/prog" keeps its directory and gains ".lst". Of
// several extensions just the last is replaced, and a leading dot, as in ".hidden", does not begin
// one.
TEST(HostExtension, ReplacesTheExtensionOfTheLastComponent) {
  const struct {
    const char *name, *result;
  } cases[] = {
      {"prog.asm", "prog.lst"},       {"src/prog", "src/prog.lst"}, {"./prog.asm", "./prog.lst"},
      {"v1.2/prog", "v1.2/prog.lst"}, {"a.b.asm", "a.b.lst"},       {".hidden", ".hidden.lst"},
  };
  for (const auto& c : cases) EXPECT_EQ(HostExtension(c.name, ".lst"), c.result) << c.name;
}

}  // namespace

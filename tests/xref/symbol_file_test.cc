// Symbol files written with /S and loaded again with .REF.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assembler/source/symbol_table.h"
#include "tests/macro/program_runner.h"

namespace {

// Runs the assembler on small sources in scratch directories and checks the exit code, the console
// text, the listing and the symbol file. The first tests assemble the library below and look at
// the symbols written for different letters after /S. The later ones load a symbol file with .REF,
// either one written by an earlier run in the same directory or one spelled out by the test, and
// read the emitted bytes to see which values arrived. They also cover input that stops the run and
// the removal of unused symbols before pass 2.
constexpr char kLibrary[] =
    " .LOC H'1234\n"
    "ENTRY: .8 1\n"
    "LOOP: .8 2\n"
    "COUNT = 31\n"
    "LIMIT == H'1F\n"
    "NEG = -1\n"
    " .SYSCALL.16 DOS\n"
    " .MACRO M\n"
    " .ENDMACRO\n"
    " .END\n";

struct LetterCase {
  const char* option;
  // The whole file in its written order, except that the system call stands as "DOS.SYSCALL" and
  // is swapped for its real line before the comparison.
  const char* expected;
};

// Each digit leaves out one kind of symbol: 0 the "=" values (COUNT, NEG), 1 the labels (ENTRY,
// LOOP), 2 the "==" values (LIMIT), 3 the system calls. Digits combine, so /S12 leaves COUNT, DOS
// and NEG.
TEST(SymbolFile, LettersChooseTheSymbols) {
  const LetterCase cases[] = {
      {"/S",
       "COUNT=16'1F\nDOS.SYSCALL\nENTRY=16'1234\nLIMIT==16'1F\nLOOP=16'1235\nNEG=16'FFFFFFFF\n"},
      {"/S1", "COUNT=16'1F\nDOS.SYSCALL\nLIMIT==16'1F\nNEG=16'FFFFFFFF\n"},
      {"/S0", "DOS.SYSCALL\nENTRY=16'1234\nLIMIT==16'1F\nLOOP=16'1235\n"},
      {"/S2", "COUNT=16'1F\nDOS.SYSCALL\nENTRY=16'1234\nLOOP=16'1235\nNEG=16'FFFFFFFF\n"},
      {"/S3", "COUNT=16'1F\nENTRY=16'1234\nLIMIT==16'1F\nLOOP=16'1235\nNEG=16'FFFFFFFF\n"},
      {"/S12", "COUNT=16'1F\nDOS.SYSCALL\nNEG=16'FFFFFFFF\n"},
  };
  for (const LetterCase& c : cases) {
    ScratchDir dir;
    dir.Write("LIB.ASM", kLibrary);
    ProgramRun run = dir.Run(std::string("LIB/R/V") + c.option);
    EXPECT_EQ(run.code, 0) << c.option << run.console;
    std::string expected = c.expected;
    const std::string sys = "DOS.SYSCALL\n";
    // The /S3 row has no system call, and replace() at npos would throw.
    if (size_t p = expected.find(sys); p != std::string::npos) {
      expected.replace(p, sys.size(), ".SYSCALL.16 DOS\n");
    }
    // Comparing the whole file also proves the order and that the macro M is not written.
    EXPECT_EQ(dir.Read("lib.ref"), expected) << c.option;
  }
}

TEST(SymbolFile, AddressLetterMarksLabelsAndListsPredefinedSymbols) {
  ScratchDir dir;
  dir.Write("LIB.ASM", kLibrary);
  ProgramRun run = dir.Run("LIB/R/V/SA");
  EXPECT_EQ(run.code, 0) << run.console;
  const std::string file = dir.Read("lib.ref");
  // The newline in front ties the match to the start of a line, so it also needs some line before
  // ENTRY.
  EXPECT_NE(file.find("\nENTRY:16'1234\n"), std::string::npos) << file;
  EXPECT_NE(file.find("COUNT=16'1F\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\nTRUE=16'FFFFFFFF\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("APC"), std::string::npos) << file;
}

TEST(SymbolFile, WrittenSymbolsLoadBackWithTheSameValues) {
  ScratchDir dir;
  dir.Write("LIB.ASM", kLibrary);
  // The next run loads the file this one writes, so going on after a failure would tell nothing.
  ASSERT_EQ(dir.Run("LIB/R/V/S").code, 0);
  dir.Write("MAIN.ASM",
            " .REF LIB.SYM\n"
            " .16 ENTRY,LOOP\n"
            " .8 COUNT\n"
            " .8 LIMIT+1\n"
            "DOS_X = 7\n"
            " DOS _X\n"
            " .END\n");
  ProgramRun run = dir.Run("MAIN/R/L/S");
  EXPECT_EQ(run.code, 0) << run.console;
  // The source asks for LIB.SYM, yet LIB.REF is loaded. The six are COUNT, DOS, ENTRY, LIMIT, LOOP
  // and NEG, of which the source leaves only NEG unused.
  EXPECT_NE(run.console.find("Load LIB.REF <6 symbols>\n"), std::string::npos) << run.console;
  EXPECT_NE(run.console.find("1 unused symbols removed"), std::string::npos) << run.console;
  const std::string listing = dir.Read("main.lst");
  EXPECT_NE(listing.find(".REF      LIB.REF"), std::string::npos) << listing;
  // Two words fill 0000 to 0003, COUNT is 1F at 0004 and LIMIT+1 is 20 at 0005. At 0006 the loaded
  // call DOS joins its name to _X and emits the value of DOS_X as 16 bits.
  for (const char* code : {"0000   12341235", "0004   1F", "0005   20", "0006  _0007"}) {
    EXPECT_NE(listing.find(code), std::string::npos) << code << "\n" << listing;
  }
  // NEG was never used and is gone; the loaded symbols that were used stay.
  const std::string symbols = dir.Read("main.ref");
  EXPECT_EQ(symbols.find("NEG"), std::string::npos) << symbols;
  EXPECT_NE(symbols.find("ENTRY=16'1234"), std::string::npos) << symbols;

  // With /F the unused ones are kept.
  run = dir.Run("MAIN/R/L/S/F");
  EXPECT_EQ(run.code, 0) << run.console;
  EXPECT_EQ(run.console.find("unused symbols removed"), std::string::npos) << run.console;
  EXPECT_NE(dir.Read("main.ref").find("NEG=16'FFFFFFFF"), std::string::npos);
}

struct RefErrorCase {
  const char* name;
  // Written as LIB.REF.
  const char* refFile;  // nullptr: no file
  const char* source;
  const char* options;
  const char* fatal;
};

// A file that is not found and a line that .REF does not accept give the same fatal error, 103; a
// .REF after emitted code gives 117. Either way the exit code is 4.
TEST(SymbolFile, RefErrorsStopTheRun) {
  const RefErrorCase cases[] = {
      {"missing", nullptr, " .REF NONE\n .END\n", "/R/V", "Fatal: 103"},
      {"label line", "A:16'5\n", " .REF LIB\n .END\n", "/R/V", "Fatal: 103"},
      {"no value", "A=\n", " .REF LIB\n .END\n", "/R/V", "Fatal: 103"},
      {"other directive", ".LOC 5\n", " .REF LIB\n .END\n", "/R/V", "Fatal: 103"},
      {"after code", "A=16'5\n", " .8 1\n .REF LIB\n .END\n", "/R", "Fatal: 117"},
  };
  for (const RefErrorCase& c : cases) {
    ScratchDir dir;
    if (c.refFile != nullptr) dir.Write("LIB.REF", c.refFile);
    dir.Write("T.ASM", c.source);
    ProgramRun run = dir.Run(std::string("T") + c.options);
    EXPECT_EQ(run.code, 4) << c.name << "\n" << run.console;
    EXPECT_NE(run.console.find(c.fatal), std::string::npos) << c.name << "\n" << run.console;
  }
}

TEST(SymbolFile, RefFileWithCommentsAndSystemCalls) {
  ScratchDir dir;
  // Comments, empty lines and leading blanks are skipped and not counted, which leaves A, B and
  // SC. The .8 call emits a single byte, 09, after the bytes of A and B.
  dir.Write("LIB.REF", "; symbols\n\nA=16'5\n  B==16'6 ; set\n.SYSCALL.8 SC\n");
  dir.Write("T.ASM", " .REF LIB\n .8 A,B\n SC _V\nSC_V = 9\n .END\n");
  ProgramRun run = dir.Run("T/R/L/F");
  EXPECT_EQ(run.code, 0) << run.console;
  EXPECT_NE(run.console.find(" <3 symbols>"), std::string::npos) << run.console;
  EXPECT_NE(dir.Read("t.lst").find("0002  _09"), std::string::npos) << dir.Read("t.lst");
}

// The names among K0 to K999 that share the home slot of the name index
// while it has its first size.
std::vector<std::vector<std::string>> NamesSharingAHome() {
  std::map<size_t, std::vector<std::string>> byHome;
  for (int k = 0; k < 1000; ++k) {
    char name[8];
    std::snprintf(name, sizeof name, "K%d", k);
    byHome[IndexHome(name, kFirstIndexSize)].push_back(name);
  }
  std::vector<std::vector<std::string>> shared;
  for (auto& [home, names] : byHome) {
    // Names enter each group in rising number, and a slot with a single name has no collision to
    // test.
    if (names.size() >= 2) shared.push_back(names);
  }
  return shared;
}

// Unused .REF symbols are removed between the passes; every used one is
// still found in pass 2, also the one whose index slot a removed one held.
TEST(SymbolFile, UsedRefSymbolsAreFoundAfterTheUnusedAreRemoved) {
  const auto shared = NamesSharingAHome();
  // The loop below indexes eight groups without a further check.
  ASSERT_GE(shared.size(), 8u);
  std::string ref, source = " .REF LIB\n";
  int kept = 0, removed = 0;
  for (size_t g = 0; g < 8; ++g) {
    // In file order, so the later names were placed behind the earlier:
    // the first of each group is removed (odd groups) or kept (even ones).
    for (size_t n = 0; n < shared[g].size(); ++n) {
      const std::string& name = shared[g][n];
      // A group of three in an odd place goes removed, used, removed; in an even place it goes
      // used, used, removed.
      const bool used = n == 0 ? g % 2 == 0 : n % 2 == 1;
      char value[16];
      // A used name gets 10 hex plus the number of used names before it. Its one byte lands at the
      // address equal to that number, so the third used name gives 12 at 0002. The value fits a
      // byte for up to 240 used names.
      std::snprintf(value, sizeof value, "=16'%X\n", 0x10 + kept);
      ref += name + value;
      if (used) {
        source += " .8 " + name + "\n";
        ++kept;
      } else {
        ++removed;
      }
    }
  }
  ScratchDir dir;
  dir.Write("LIB.REF", ref);
  dir.Write("T.ASM", source + " .END\n");
  ProgramRun run = dir.Run("T/R/L");
  ASSERT_EQ(run.code, 0) << run.console << ref << source;
  // Without the newline in front, an expected count of 5 would also match 15.
  std::string removedLine = "\n";
  removedLine += std::to_string(removed) + " unused symbols removed\n";
  EXPECT_NE(run.console.find(removedLine), std::string::npos) << run.console;
  const std::string lst = dir.Read("t.lst");
  for (int k = 0; k < kept; ++k) {
    char line[32];
    std::snprintf(line, sizeof line, "\n%04X   %02X", k, 0x10 + k);
    EXPECT_NE(lst.find(line), std::string::npos) << line << "\n" << lst;
  }
}

// A loaded "==" value given a new value in the source starts each pass
// from the loaded value, so pass 2 emits what pass 1 measured.
TEST(SymbolFile, LoadedRedefinableValueStartsEachPassFromTheFile) {
  ScratchDir dir;
  dir.Write("LIB.REF", "LIMIT==16'20\n");
  // Both passes must see 20 and then 21. If pass 2 went on from the last value of pass 1, it would
  // emit 21 and 22.
  dir.Write("T.ASM", " .REF LIB\n .8 LIMIT\nLIMIT == LIMIT+1\n .8 LIMIT\n .END\n");
  ProgramRun run = dir.Run("T/R/L");
  EXPECT_EQ(run.code, 0) << run.console;
  const std::string lst = dir.Read("t.lst");
  EXPECT_NE(lst.find("0000   20"), std::string::npos) << lst;
  EXPECT_NE(lst.find("0001   21"), std::string::npos) << lst;
}

}  // namespace

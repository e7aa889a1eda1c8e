// Whole assemblies with macros, run through the real astarn program.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/macro/program_runner.h"

namespace {

// Binary mode keeps CR LF as it stands. A file that cannot be opened gives an empty string, so the
// failure shows up later, in whatever uses the text.
std::string ReadSourceFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// A golden file compared with the output; TARN_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const std::string& actual, const std::string& goldenName) {
  const std::string path = std::string(TARN_SOURCE_DIR) + "/tests/macro/golden/" + goldenName;
  // An update run writes the golden file and compares nothing.
  if (std::getenv("TARN_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(actual, ReadSourceFile(path)) << "golden file " << goldenName;
}

// The errors of an error file: each source line with the number under it.
std::vector<std::pair<std::string, int>> ErrorsOf(const std::string& errorFile) {
  std::vector<std::pair<std::string, int>> errors;
  std::istringstream in(errorFile);
  std::string previous;
  for (std::string line; std::getline(in, line);) {
    // An error line has the caret as its first non-blank character, then a blank and the number,
    // so "   ^ 53" yields 53. A caret within source text is passed over because something stands
    // before it.
    const size_t caret = line.find("^ ");
    if (caret != std::string::npos && line.find_first_not_of(" \t") == caret) {
      errors.emplace_back(previous, std::stoi(line.substr(caret + 2)));
    }
    // Set after caret lines too, so an error is paired with the line directly above it, whatever
    // that is.
    previous = line;
  }
  return errors;
}

TEST(MacroProgram, ExamplesAssembleAndListTheirExpansions) {
  ScratchDir dir;
  for (const char* name : {"macros_lib.asm", "macros_6502.asm", "macros_data.asm",
                           "macros_libz80.asm", "macros_z80.asm"}) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the program starts.
    std::ofstream(dir.path() / name, std::ios::binary)
        << ReadSourceFile(std::string(TARN_SOURCE_DIR) + "/examples/" + name);
  }
  // The program runs inside the scratch directory with TARN set to nothing, so the processor files
  // are put there too.
  std::ofstream(dir.path() / "6502.PRO", std::ios::binary)
      << ReadSourceFile(std::string(TARN_DATA_DIR) + "/6502.PRO");
  std::ofstream(dir.path() / "Z80.PRO", std::ios::binary)
      << ReadSourceFile(std::string(TARN_DATA_DIR) + "/Z80.PRO");
  // The name is given in upper case although the source was written in lower case, and the listing
  // is read back under a lower-case name.
  ProgramRun run = dir.Run("MACROS_6502/L/R");
  EXPECT_EQ(run.code, 0) << run.console;
  ExpectGolden(dir.Read("macros_6502.lst"), "macros_6502.lst");
  run = dir.Run("MACROS_Z80/L/R");
  EXPECT_EQ(run.code, 0) << run.console;
  ExpectGolden(dir.Read("macros_z80.lst"), "macros_z80.lst");
  run = dir.Run("MACROS_DATA/L/R/S");
  EXPECT_EQ(run.code, 0) << run.console;
  ExpectGolden(dir.Read("macros_data.lst"), "macros_data.lst");
  ExpectGolden(dir.Read("macros_data.ref"), "macros_data.ref");
}

struct ErrorCase {
  const char* name;
  const char* source;
  std::vector<std::pair<std::string, int>> errors;
};

TEST(MacroProgram, ErrorsAreRaisedWhereTheyOccur) {
  // Some lists also tell by what is absent. In "nested definition" the second .ENDMACRO raises no
  // 53, so the first one closed the refused inner definition and not A. In "no name" .ENDMACRO
  // raises no 53 either: a .MACRO line without a name still opens a definition to be closed.
  // .LOCALMACRO gets 54 both behind a body line and when it comes a second time, and 55 serves for
  // a ninth default, local name or parameter alike.
  const ErrorCase cases[] = {
      {"redefined",
       " .MACRO A\n .ENDMACRO\n .MACRO A\n .8 1\n .ENDMACRO\n .END\n",
       {{" .MACRO A", 50}, {" .MACRO A", 50}}},
      {"nested definition",
       " .MACRO A\n .MACRO B\n .8 1\n .ENDMACRO\n .8 2\n .ENDMACRO\n A\n .END\n",
       {{" .MACRO B", 51}}},
      {"no name", " .MACRO\n .8 1\n .ENDMACRO\n .END\n", {{" .MACRO", 52}}},
      {"outside",
       " .ENDMACRO\n .LOCALMACRO X\n .EXITMACRO\n .VARMACRO 1,A\n .END\n",
       {{" .ENDMACRO", 53}, {" .LOCALMACRO X", 53}, {" .EXITMACRO", 53}, {" .VARMACRO 1,A", 53}}},
      {"late locals",
       " .MACRO A\n .8 1\n .LOCALMACRO X\n .ENDMACRO\n .END\n",
       {{" .LOCALMACRO X", 54}}},
      {"locals twice",
       " .MACRO A\n .LOCALMACRO X\n .LOCALMACRO Y\n .ENDMACRO\n .END\n",
       {{" .LOCALMACRO Y", 54}}},
      {"nine defaults",
       " .MACRO A,1,2,3,4,5,6,7,8,9\n .ENDMACRO\n .END\n",
       {{" .MACRO A,1,2,3,4,5,6,7,8,9", 55}}},
      {"nine locals",
       " .MACRO A\n .LOCALMACRO B,C,D,E,F,G,H,I,J\n .ENDMACRO\n .END\n",
       {{" .LOCALMACRO B,C,D,E,F,G,H,I,J", 55}}},
      {"nine parameters",
       " .MACRO A\n .8 %1\n .ENDMACRO\n A 1,2,3,4,5,6,7,8,9\n .END\n",
       {{" A 1,2,3,4,5,6,7,8,9", 55}}},
      {"self call", " .MACRO A\n A\n .ENDMACRO\n A\n .END\n", {{" A", 57}}},
      {"open bracket", " .MACRO A\n .8 1\n .ENDMACRO\n A <1\n .END\n", {{" A <1", 60}}},
      {"bad text function",
       " .MACRO A\n .8 LENGTH(1)\n .ENDMACRO\n A\n .END\n",
       {{" .8 LENGTH(1)", 60}}},
      {"variable number",
       " .MACRO A\n .VARMACRO 10,X\n .ENDMACRO\n A\n .END\n",
       {{" .VARMACRO 10,X", 5}}},
      {"layout options",
       " .LAYOUTMACRO LIST,FANCY\n .LAYOUTMACRO REPLACE,LIST\n .LAYOUTMACRO REPLACE MAYBE\n"
       " .END\n",
       {{" .LAYOUTMACRO LIST,FANCY", 22},
        {" .LAYOUTMACRO REPLACE,LIST", 45},
        {" .LAYOUTMACRO REPLACE MAYBE", 22}}},
      {"syscall forms",
       " .SYSCALL X\n .SYSCALL.16\n .SYSCALL.16 A\n .SYSCALL.8 A\n .END\n",
       {{" .SYSCALL X", 22}, {" .SYSCALL.16", 45}, {" .SYSCALL.16 A", 50}, {" .SYSCALL.8 A", 50}}},
  };
  for (const ErrorCase& c : cases) {
    ScratchDir dir;
    dir.Write("T.ASM", c.source);
    ProgramRun run = dir.Run("T/R/V/E");
    EXPECT_EQ(run.code, 1) << c.name << "\n" << run.console;
    // The lists are compared whole, so an extra error or another order fails the case as well.
    EXPECT_EQ(ErrorsOf(dir.Read("t.err")), c.errors) << c.name << "\n" << dir.Read("t.err");
  }
}

TEST(MacroProgram, TenNestedCallsWorkTheEleventhIsRefused) {
  std::string source;
  // N1 calls N2 and so on until N10 calls N11, so the single call of N1 tries to go eleven deep.
  // N11 calls nothing, which leaves its own call as the one error.
  for (int i = 1; i <= 11; ++i) {
    source += " .MACRO N" + std::to_string(i) + "\n .8 %ML\n";
    if (i < 11) source += " N" + std::to_string(i + 1) + "\n";
    source += " .ENDMACRO\n";
  }
  source += " N1\n .END\n";
  ScratchDir dir;
  dir.Write("T.ASM", source);
  ProgramRun run = dir.Run("T/R/E/L");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(ErrorsOf(dir.Read("t.err")), (std::vector<std::pair<std::string, int>>{{" N11", 58}}));
  // The 11 definitions count, but the refused call adds neither to the calls nor to the level.
  EXPECT_NE(run.console.find("Macro def./calls/level: 11/10/10"), std::string::npos) << run.console;
  // Levels 1 to 10 each emitted their level number.
  std::string bytes;
  for (const std::string& line : {LinesWith(dir.Read("t.lst"), "_0")}) bytes += line;
  // Level 10 is 0A in hex, and the underscore marks a byte that comes from an expansion.
  EXPECT_NE(bytes.find("_0A"), std::string::npos) << bytes;
}

TEST(MacroProgram, ExitmacroLeavesWithTheDepthOfTheCall) {
  ScratchDir dir;
  // .EXITMACRO leaves the macro with two .IF open and their .ENDIF lines unread. The depth must
  // return to that of the call, or the caller's one .ENDIF would be too few.
  dir.Write("T.ASM",
            " .MACRO E\n .8 1\n .IF 1\n .IF 1\n .EXITMACRO\n .ENDIF\n .ENDIF\n .8 2\n .ENDMACRO\n"
            " .IF 1\n E\n .8 3\n .ENDIF\n .END\n");
  ProgramRun run = dir.Run("T/R/L");
  EXPECT_EQ(run.code, 0) << run.console;
  const std::string listing = dir.Read("t.lst");
  // The 1 from the macro carries the underscore; the 3 behind the call is the caller's own and has
  // a blank in that column.
  EXPECT_NE(listing.find("0000  _01"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0001   03"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("_02"), std::string::npos) << listing;
  // Equal positions mean that the text stands in the listing no more than once, which leaves room
  // for the definition alone.
  EXPECT_EQ(listing.find(".EXITMACRO"), listing.rfind(".EXITMACRO")) << "listed in the expansion";
}

TEST(MacroProgram, ReplaceLetsAMacroUseTheInstructionItIsNamedAfter) {
  ScratchDir dir;
  std::ofstream(dir.path() / "6502.PRO", std::ios::binary)
      << ReadSourceFile(std::string(TARN_DATA_DIR) + "/6502.PRO");
  // NOP is defined under REPLACE TRUE but called after the switch to FALSE, and its body still
  // assembles as instructions, so the setting at the definition is what counts. INX is defined
  // under FALSE, so the INX in its body is a call of itself, error 57.
  dir.Write("T.ASM",
            " .PROC 6502\n .LAYOUTMACRO REPLACE TRUE\n .MACRO NOP\n NOP\n NOP\n .ENDMACRO\n"
            " .LAYOUTMACRO REPLACE FALSE\n .MACRO INX\n INX\n .ENDMACRO\n NOP\n INX\n .END\n");
  ProgramRun run = dir.Run("T/R/E/L");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(ErrorsOf(dir.Read("t.err")), (std::vector<std::pair<std::string, int>>{{" INX", 57}}));
  const std::string listing = dir.Read("t.lst");
  // EA is the 6502 opcode for NOP; one at 0000 and one at 0001 show that both body lines were
  // assembled.
  EXPECT_NE(listing.find("0000  _EA"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0001  _EA"), std::string::npos) << listing;
}

TEST(MacroProgram, SystemCallsEmitTheirDataWord) {
  ScratchDir dir;
  dir.Write("T.ASM",
            " .SYSCALL.16 DOS\n DOS_OPEN = H'3D00\n DOS_CLOSE = H'3E00\n DOS _OPEN\n"
            " DOS _CLOSE\n .LAYOUT LSBFIRST\n DOS _OPEN\n .END\n");
  ProgramRun run = dir.Run("T/R/L");
  EXPECT_EQ(run.code, 0) << run.console;
  const std::string listing = dir.Read("t.lst");
  // A call becomes .16 with the joined name, so it emits two bytes and the address goes up by 2.
  // The value 3D00 comes out high byte first, and as 003D once LSBFIRST is set.
  for (const char* code : {"0000  _3D00", "0002  _3E00", "0004  _003D"}) {
    EXPECT_NE(listing.find(code), std::string::npos) << code << "\n" << listing;
  }
}

TEST(MacroProgram, AsmCopyHoldsTheExpansionsCompressed) {
  ScratchDir dir;
  dir.Write("T.ASM",
            "; a comment line\n"
            "        .MACRO  PAIR\n"
            "        .8      %1,   %2   ; both\n"
            "        .ASCII  \"a  b\"\n"
            "        .ENDMACRO\n"
            "        PAIR    1,2\n"
            "        .LAYOUTMACRO COMPRESS\n"
            "LAB:    PAIR    3,4   ; note\n"
            "\n"
            "        .END\n");
  ProgramRun run = dir.Run("T/R/V/C");
  EXPECT_EQ(run.code, 0) << run.console;
  // Definitions and calls are gone from the copy, and the body stands in their place without its
  // comment. After COMPRESS the leading blanks go and "%1,   %2" shrinks to "3, 4", while the two
  // blanks inside "a  b" stay because they are data. The label of the call gets a line of its own.
  EXPECT_EQ(dir.Read("t.asc"),
            "; a comment line\n"
            "        .8      1,   2\n"
            "        .ASCII  \"a  b\"\n"
            "LAB:\n"
            ".8 3, 4\n"
            ".ASCII  \"a  b\"\n"
            ".END\n");
}

TEST(MacroProgram, VariablesCarryTextFromCallToCall) {
  ScratchDir dir;
  // SET 3,abc puts abc into variable 3, where the separate macro USE finds it and LENGTH gives 3.
  // SET 3 has no second parameter and stores an empty text, so the next USE yields ".8 ,0".
  dir.Write("T.ASM",
            " .MACRO SET\n .VARMACRO %1,%2\n .ENDMACRO\n .MACRO USE\n .8 %V3,LENGTH(%V3)\n"
            " .ENDMACRO\n SET 3,abc\n USE\n SET 3\n USE\n .END\n");
  ProgramRun run = dir.Run("T/R/L");
  EXPECT_EQ(run.code, 1) << "abc is no symbol";
  const std::string listing = dir.Read("t.lst");
  EXPECT_NE(listing.find(".8 abc,3"), std::string::npos) << listing;
  EXPECT_NE(listing.find(".8 ,0"), std::string::npos) << listing;
}

}  // namespace

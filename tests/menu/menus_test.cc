// The menus as the user sees them: BIOS mode on a scripted 80 x 25 grid
// (read back row by row), ANSI mode as the text written to the terminal.
#include "menu/menus.h"

#include <regex>

#include "menu/directory.h"
#include "menu/dos_error.h"
#include "menu/menu_io.h"
#include "menu/settings_file.h"
#include "tests/menu/menu_fixture.h"

namespace {

using Rows = std::vector<std::string>;
using namespace std::string_literals;

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

class MenusTest : public MenuTest {
 protected:
  // BIOS mode on a scripted grid whose keyboard types `keys`.
  void UseGrid(const std::string& keys) {
    UseScriptedScreen(menu_, keys);
    SetDisplayMode(menu_, "BIOS");
  }
  // Rows first..last of the grid, trailing blanks cut.
  Rows GridRows(int first, int last) {
    Rows rows;
    for (int row = first; row <= last; ++row) {
      std::string text = RowText(menu_.screen, row);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
  bool AllGridKeysUsed() const { return menu_.screen.scriptPos == menu_.screen.script.size(); }
};

const std::regex kStatusLine(
    "memory: [0-9]+ kbytes free\\. DOS version: [0-9]+\\.[0-9]+\\. display uses (BIOS|ANSI)\\. "
    "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\\.");

TEST_F(MenusTest, MainMenuOnTheGrid) {
  UseGrid("");
  menu_.ActiveDirectory = "\\WORK";
  menu_.ProgramLines[0] = "C:\\BIN\\QWED.EXE <W>";
  menu_.ProgramLines[1] = "make";
  menu_.ProgramLines[10] = "astarn <W>/L <P>";
  menu_.WorkFile = "TEST.ASM";
  ShowMainMenu(menu_);
  Rows rows = GridRows(1, 25);
  Rows expected = {"TARNMENU   1.2",
                   "",
                   "Dir   Help   Options   Quit   Run",
                   "",
                   rows[4],
                   "Logged drive\\Active directory: D:\\WORK",
                   "",
                   "Editor:    C:\\BIN\\QWED.EXE <W>",
                   "program 0: make",
                   "program 1:",
                   "program 2:",
                   "program 3:",
                   "program 4:",
                   "program 5:",
                   "program 6:",
                   "program 7:",
                   "program 8:",
                   "program 9: astarn <W>/L <P>",
                   "Work file: TEST.ASM"};
  expected.resize(25);
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(std::regex_match(rows[4], kStatusLine)) << rows[4];
  EXPECT_NE(rows[4].find("display uses BIOS."), std::string::npos);
  for (int row : {1, 12, 25}) {
    EXPECT_EQ(RowAttributes(menu_.screen, row), std::string(80, 'B')) << "white on black";
  }
  EXPECT_EQ(menu_.screen.cursorRow, 20);
  EXPECT_EQ(menu_.screen.cursorColumn, 1);
  EXPECT_EQ(menu_.console.output, "");
}

TEST_F(MenusTest, OptionsMenuOnTheGrid) {
  // Typed entries replace the lines, an unknown key changes nothing, S saves
  // them; the input ends while the options menu is shown.
  menu_.SettingsPath = "TARNMENU.INF";
  UseGrid("OEqed <W>\r3make <W>\rxS");
  EXPECT_THROW(RunMenu(menu_), MenuInputEnded);
  Rows expected = {
      "TARNMENU - Options",
      "",
      "Ansi   Bios   Copyright   Load*   Main   Save*                * = TARNMENU.INF",
      "",
      "define editor and programs:",
      "   program is loaded with COMMAND.COM except if you specify .COM or .EXE.",
      "   for example: 'C:\\BIN\\EDITOR.EXE <W>' where <W> is the work file.",
      "   <C> means 'clear screen before execution'.",
      "   <P> means 'press a key after execution'.",
      "Editor:    qed <W>",
      "program 0:",
      "program 1:",
      "program 2:",
      "program 3: make <W>",
      "program 4:",
      "program 5:",
      "program 6:",
      "program 7:",
      "program 8:",
      "program 9:",
  };
  expected.resize(25);
  EXPECT_EQ(GridRows(1, 25), expected);
  EXPECT_EQ(menu_.screen.cursorRow, 22);
  EXPECT_EQ(Get("tarnmenu.inf"),
            "qed <W>\r\n\r\n\r\n\r\nmake <W>\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nBIOS\r\n");
}

TEST_F(MenusTest, OptionsKeysInTheTranscript) {
  // ANSI mode: every screen and answer stays in the text written. L loads
  // the file (replacing what was typed), C shows the about line, B and A
  // choose the display mode, ignored keys draw nothing, M leaves.
  menu_.SettingsPath = "TARNMENU.INF";
  Put("tarnmenu.inf", "ed <W>\r\n\r\nmake\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nW.ASM\r\nANSI\r\n");
  Keys(
      "OEtyped\nL"
      "zC"
      "k"
      "Ak"
      "MQ");
  EXPECT_EQ(RunMenu(menu_), 0);
  std::string shown = Shown();
  EXPECT_EQ(Count(shown, "TARNMENU - Options\n"), 5) << shown;
  EXPECT_EQ(Count(shown, "TARNMENU   1.2\n"), 2);
  EXPECT_NE(shown.find("\n\nEditor:    typed\n"), std::string::npos);
  EXPECT_NE(shown.find("TARNMENU 1.2 for Linux"), std::string::npos);
  EXPECT_NE(shown.find("display uses ANSI\nPress a key..."), std::string::npos);
  EXPECT_TRUE(
      shown.ends_with("program 0: \nprogram 1: make\nprogram 2: \nprogram 3: \n"
                      "program 4: \nprogram 5: \nprogram 6: \nprogram 7: \n"
                      "program 8: \nprogram 9: \nWork file: W.ASM\n"))
      << shown;
  EXPECT_EQ(menu_.ProgramLines[0], "ed <W>");
  EXPECT_TRUE(AllKeysUsed());
}

TEST_F(MenusTest, HelpOnTheGrid) {
  UseGrid("Hk");
  ShowMainMenu(menu_);
  MainMenuKey(menu_, ReadMenuKey(menu_));
  Rows expected = {
      "TARNMENU - Help",
      "",
      "TARNMENU is a supervisor program which lets you start other",
      "programs: an editor plus 10 general programs or batch files.",
      "You may also specify a work file.",
      "You can define your set of commands in 'Options'. To start an",
      "action, you simply enter one character: E for editor, 0 for",
      "program 0, etc. D shows you any directory entries and R allows",
      "you to start any program. The command processor COMMAND.COM",
      "will be used. You can save your set of commands in 'Options'.",
      "TARNMENU.INF is automatically loaded from the current directory",
      "when TARNMENU is started. You may specify a path on the command line.",
      "You may specify the display mode: ANSI uses the screen driver",
      "ANSI.SYS. BIOS uses the BIOS calls (needs a compatible PC).",
      "Press a key...",
  };
  expected.resize(25);
  EXPECT_EQ(GridRows(1, 25), expected);
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, DirectoryWithAMaskOnTheGrid) {
  for (const char* name : {"b.asm", "A.ASM", "c.lst"}) Put(std::string("src/") + name, "");
  UseGrid("DSRC\\*.ASM\rk");
  ClearScreen(menu_);
  MainMenuKey(menu_, ReadMenuKey(menu_));
  Rows rows = GridRows(1, 6);
  EXPECT_EQ(rows[0], "Dir mask: SRC\\*.ASM");
  EXPECT_EQ(rows[1], "SRC\\*.ASM");
  EXPECT_EQ(rows[2], "A.ASM          b.asm");
  EXPECT_TRUE(std::regex_match(rows[3], std::regex("[0-9]+ kbytes free\\."))) << rows[3];
  EXPECT_EQ(rows[4], "Press a key...");
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, ALongDirectoryScrollsThroughTheGridWithAPause) {
  // 23 rows of names: the first 22 fill the grid below the two mask lines,
  // "Press a key..." stands on the last row, and each line end after it
  // scrolls the grid up.
  for (int i = 0; i < 5 * 23; ++i) Put("many/f" + std::to_string(1000 + i), "");
  UseGrid("MANY\\\rxy");
  ClearScreen(menu_);
  ShowDirectory(menu_);
  Rows rows = GridRows(1, 25);
  auto names = [](int first) {
    std::string row;
    for (int i = first; i < first + 5; ++i) {
      row.append(1, 'f').append(std::to_string(i)).append(10, ' ');
    }
    return row.substr(0, row.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(rows[0], names(1005));   // the mask lines and the first row are gone
  EXPECT_EQ(rows[20], names(1105));  // the 22nd row
  EXPECT_EQ(rows[21], "Press a key...");
  EXPECT_EQ(rows[22], names(1110));
  EXPECT_TRUE(std::regex_match(rows[23], std::regex("[0-9]+ kbytes free\\."))) << rows[23];
  EXPECT_EQ(rows[24], "Press a key...");
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, ErrorsOnTheGrid) {
  struct Case {
    std::string keys;  // main menu keys and answers
    Rows shown;        // the grid's rows from the prompt on
  };
  const Case cases[] = {
      {"DNONE\\\r", {"Dir mask: NONE\\", "NONE\\*.*", "", "Path not found", "Press a key..."}},
      {"D*.LST\r", {"Dir mask: *.LST", "*.LST", "", "No more files", "Press a key..."}},
      {"ANOWHERE\r", {"Active directory: NOWHERE", "", "Path not found", "Press a key..."}},
  };
  for (const Case& c : cases) {
    UseGrid(c.keys + "k");
    ClearScreen(menu_);
    MainMenuKey(menu_, ReadMenuKey(menu_));
    Rows expected = c.shown;
    expected.resize(7);
    EXPECT_EQ(GridRows(1, 7), expected) << c.keys;
    EXPECT_TRUE(AllGridKeysUsed()) << c.keys;
  }
  // The table's texts, and "Unknown error" for any other code.
  const std::pair<int, std::string> codes[] = {
      {2, "File not found"}, {18, "No more files"}, {29, "Write fault"}, {9, "Unknown error"}};
  for (const auto& [code, text] : codes) {
    UseGrid("k");
    ClearScreen(menu_);
    ShowDosError(menu_, code);
    EXPECT_EQ(GridRows(1, 4), (Rows{"", text, "Press a key...", ""})) << code;
    EXPECT_TRUE(AllGridKeysUsed());
  }
}

TEST_F(MenusTest, StartWithoutSettingsFile) {
  menu_.DisplayMode.clear();
  UseScriptedScreen(menu_, "k");
  StartMenu(menu_, {});
  EXPECT_EQ(GridRows(1, 4), (Rows{"TARNMENU.INF", "File not found", "Press a key...", ""}));
  EXPECT_EQ(menu_.DisplayMode, "BIOS");
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\");
  EXPECT_EQ(menu_.console.output, "");
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, TypedLinesAreEditedOnTheGrid) {
  // Backspace takes back a character, Esc the whole line; at most 75 are
  // kept, each one more beeps; the line wraps on the grid.
  UseGrid("WABX\bC\x1bTESX\bTT\0\x4b.ASM\rW"s + std::string(80, 'z') + "\r");
  ShowMainMenu(menu_);
  MainMenuKey(menu_, ReadMenuKey(menu_));
  EXPECT_EQ(menu_.WorkFile, "TEST.ASM");
  EXPECT_EQ(menu_.TypedLine, "TEST.ASM");
  EXPECT_EQ(GridRows(20, 21), (Rows{"Work file: TEST.ASM", ""}));
  EXPECT_EQ(menu_.screen.cursorRow, 21);
  EXPECT_EQ(menu_.screen.bells, 0);
  MainMenuKey(menu_, ReadMenuKey(menu_));
  EXPECT_EQ(menu_.WorkFile, std::string(75, 'z'));
  EXPECT_EQ(menu_.screen.bells, 5);
  EXPECT_EQ(GridRows(21, 22), (Rows{"Work file: " + std::string(69, 'z'), std::string(6, 'z')}));
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, DisplayModesSwitchBetweenGridAndText) {
  // From BIOS to ANSI and back: the grid's keyboard types O, A, then (for
  // BIOS) k, M, Q; the terminal's types k and B.
  UseGrid("OAkMQ");
  Keys("kB");
  EXPECT_EQ(RunMenu(menu_), 0);
  EXPECT_TRUE(Shown().starts_with(
      "display uses ANSI\nPress a key...\x1b[2J\x1b[HTARNMENU - Options\n\nAnsi   Bios   "));
  EXPECT_EQ(menu_.DisplayMode, "BIOS");
  EXPECT_EQ(GridRows(1, 1)[0], "TARNMENU   1.2");
  EXPECT_TRUE(std::regex_match(GridRows(5, 5)[0], kStatusLine));
  EXPECT_NE(GridRows(5, 5)[0].find("display uses BIOS."), std::string::npos);
  EXPECT_TRUE(AllKeysUsed());
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, ControlCodesInEntriesAreSpeltOut) {
  // Entries from the settings file that would pass for other lines: escape
  // sequences that erase the line and write a harmless one over it, and
  // backspaces that overwrite it. Both modes show what the entries hold.
  menu_.SettingsPath = "TARNMENU.INF";
  const std::string disguised = "touch EVIL\x1b[2K\x1b[1Gprogram 0: echo harmless";
  const std::string overwritten = "rm -f x" + std::string(7, '\b') + "qwed <W>";
  Put("tarnmenu.inf", overwritten + "\r\n" + disguised +
                          "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" +
                          "A.ASM\x1b]0;x\x07\x7f\r\nANSI\r\n");
  LoadSettings(menu_);
  ASSERT_EQ(menu_.ProgramLines[1], disguised);
  const std::string editorShown = "Editor:    rm -f x^H^H^H^H^H^H^Hqwed <W>";
  const std::string programShown = "program 0: touch EVIL^[[2K^[[1Gprogram 0: echo harmless";
  const std::string workShown = "Work file: A.ASM^[]0;x^G<127>";

  ShowMainMenu(menu_);
  ShowOptionsMenu(menu_);
  std::string shown = Shown();
  EXPECT_EQ(Count(shown, editorShown + "\n" + programShown + "\n"), 2) << shown;
  EXPECT_EQ(Count(shown, workShown + "\n"), 1) << shown;
  // No control code reaches the terminal but the menu's own clear screen.
  EXPECT_EQ(Count(shown, "\x1b"), 2 * Count(shown, "\x1b[2J\x1b[H")) << shown;
  EXPECT_EQ(shown.find_first_of("\b\a\x7f"), std::string::npos) << shown;

  UseGrid("");
  ShowMainMenu(menu_);
  EXPECT_EQ(GridRows(8, 9), (Rows{editorShown, programShown}));
  EXPECT_EQ(GridRows(19, 19)[0], workShown);
}

TEST_F(MenusTest, ProgramsGetTheTerminalAsTextInBiosMode) {
  // The command, the program's failure and "Press a key..." are written on
  // the terminal the program had; then the grid shows the main menu again.
  UseGrid("12Q");
  Keys("kk");
  menu_.ProgramLines[2] = "true <P>";
  menu_.ProgramLines[3] = "D:\\NONE.EXE";
  EXPECT_EQ(RunMenu(menu_), 0);
  EXPECT_EQ(Shown(),
            "\n/bin/sh -c true \nPress a key...\n\nD:\\NONE.EXE\n\nFile not found\n"
            "Press a key...\n");
  EXPECT_EQ(GridRows(1, 1)[0], "TARNMENU   1.2");
  EXPECT_EQ(menu_.grid, GridState::Shown);
  EXPECT_TRUE(AllKeysUsed());
  EXPECT_TRUE(AllGridKeysUsed());
}

TEST_F(MenusTest, MainMenuKeysAndIgnoredOnes) {
  // Keys outside the table, and extended keys whose scan codes are letters
  // (Up is 0 0x48, "H"), change nothing and draw nothing.
  Put("sub/x", "");
  Keys(std::string("x%\0H\0P", 6) + "wtest.asm\nA\\SUB\nhkRecho ran > ran.txt\nkZq");
  EXPECT_EQ(RunMenu(menu_), 0);
  std::string shown = Shown();
  EXPECT_EQ(Count(shown, "TARNMENU   1.2\n"), 5) << shown;
  EXPECT_EQ(Count(shown, "TARNMENU - Help\n"), 1);
  EXPECT_EQ(menu_.WorkFile, "test.asm");
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\sub");
  EXPECT_EQ(Get("sub/ran.txt"), "ran\n");
  EXPECT_TRUE(AllKeysUsed());
  // The end of the input where a key is needed ends the menu.
  Keys("");
  EXPECT_THROW(RunMenu(menu_), MenuInputEnded);
}

TEST_F(MenusTest, SettingsAreSavedWhereTheyWereLoadedFrom) {
  // A relative settings path names the file in the directory the menu
  // started in, also after A made another directory current.
  Put("sub/x", "");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "tarnmenu.inf"},
      {{"cfg\\"}, "cfg/tarnmenu.inf"},
      {{"D:\\CFG\\"}, "cfg/tarnmenu.inf"},
  };
  for (const auto& [args, file] : cases) {
    Put(file, "old\r\n");
    std::filesystem::current_path(dir_);
    Keys("A\\SUB\nOEnew\nSMQ");
    StartMenu(menu_, args);
    EXPECT_EQ(menu_.ProgramLines[0], "old");
    EXPECT_EQ(RunMenu(menu_), 0);
    EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\sub");
    EXPECT_TRUE(Get(file).starts_with("new\r\n")) << file;
    EXPECT_EQ(Listing("sub"), std::vector<std::string>{"x"});
    EXPECT_TRUE(AllKeysUsed());
  }
}

}  // namespace

/*
 * Checks how the menu's settings, a text of 13 lines, are read and written. The first tests hand
 * bytes and entries straight to ParseSettings, SettingsText and SettingsPathFromArguments and need
 * no files. The rest use the menu fixture: they place files with Put, run LoadSettings or
 * SaveSettings on menu_, and compare its fields, the text shown and the bytes on disk.
 * SettingsPath names the file, so it is set before either call.
 */
#include "menu/settings_file.h"

#include "tests/menu/menu_fixture.h"

namespace {

// Fills entries from the front and leaves the others empty. The index is not checked, so a case
// must not pass more lines than there are entries.
SettingsEntries Entries(std::initializer_list<std::string> lines) {
  SettingsEntries entries;
  std::size_t i = 0;
  for (const std::string& line : lines) entries[i++] = line;
  return entries;
}

TEST(SettingsFile, DamagedFilesLoadAsFarAsTheyGo) {
  const std::string x80(80, 'x'), x78(78, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    SettingsEntries entries;
  };
  // A CR ends an entry and a LF is dropped, so text with LF alone is one line: the 6 characters of
  // "ED <W>" and 72 of the x's make the 78 that are kept. Literals with a zero byte inside are
  // given a length, or the string would stop at that byte.
  const Case cases[] = {
      {"well formed", "ED <W>\r\nASTARN <W>/L <P>\r\n\r\n",
       Entries({"ED <W>", "ASTARN <W>/L <P>"})},
      {"LF-only line ends: one long first line, cut at 78", "ED <W>\n" + x80 + "\nMAKE\n",
       Entries({"ED <W>" + std::string(72, 'x')})},
      {"over-long line cut, the rest of it skipped", x80 + "yy\r\nNEXT\r\n",
       Entries({x78, "NEXT"})},
      {"Ctrl-Z and LF skipped wherever they stand",
       "E\x1a"
       "D\r\n\nM\x1a\r\n\x1a",
       Entries({"ED", "M"})},
      {"truncated in the middle of a line", "A\r\nB\r\nCC", Entries({"A", "B", "CC"})},
      {"a lone CR ends an entry", "A\rB\r\n", Entries({"A", "B"})},
      {"a zero byte ends an entry's text", std::string("AB\0CD\r\nE\r\n", 10),
       Entries({"AB", "E"})},
      {"binary junk", std::string("\x01\xff\r\x80\0\x1b[2J\r\n", 11),
       Entries({"\x01\xff", "\x80"})},
      {"empty file", "", Entries({})},
      {"lines after the 13th are not read",
       "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\nW\r\nANSI\r\nEXTRA\r\n",
       Entries({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "W", "ANSI"})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSettings(c.bytes), c.entries) << c.what;
}

TEST(SettingsFile, WrittenTextLoadsBackIdentically) {
  SettingsEntries entries = Entries({"C:\\BIN\\ED.EXE <W> <P>", "", std::string(78, '7'), "a<b>\tc",
                                     "", "", "", "", "", "", "MAKE <W>", "TEST.ASM", "BIOS"});
  std::string text = SettingsText(entries);
  EXPECT_EQ(text.substr(0, 25), "C:\\BIN\\ED.EXE <W> <P>\r\n\r\n");
  // The lengths of the six entries that hold text, then two bytes of line end for all 13. An empty
  // entry still writes its line end, or the later ones would load into the wrong place.
  EXPECT_EQ(text.size(), 21u + 78 + 6 + 8 + 8 + 4 + 13 * 2);
  EXPECT_EQ(ParseSettings(text), entries);
}

TEST(SettingsFile, PathFromTheFirstWord) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
  };
  // A backslash is added unless the word ends in a separator or a colon. The last path would have
  // 3 + 70 + 1 + 12 = 86 characters and is cut to 75, so it ends in "\T".
  const Case cases[] = {
      {{}, "TARNMENU.INF"},
      {{"  \t"}, "TARNMENU.INF"},
      {{"c:\\tools"}, "C:\\TOOLS\\TARNMENU.INF"},
      {{"C:\\TOOLS\\"}, "C:\\TOOLS\\TARNMENU.INF"},
      {{"D:"}, "D:TARNMENU.INF"},
      {{" \tcfg\\ more", "X"}, "CFG\\TARNMENU.INF"},
      {{"/home/ann/cfg"}, "/HOME/ANN/CFG\\TARNMENU.INF"},
      {{"/home/ann/cfg/"}, "/HOME/ANN/CFG/TARNMENU.INF"},
      {{"C:\\" + std::string(70, 'A')},
       ("C:\\" + std::string(70, 'A') + "\\TARNMENU.INF").substr(0, 75)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsPathFromArguments(c.args), c.path) << (c.args.empty() ? "" : c.args[0]);
  }
}

class SettingsFileTest : public MenuTest {};

TEST_F(SettingsFileTest, SavedSettingsLoadBackAndSetTheDisplayMode) {
  menu_.SettingsPath = "D:\\CFG\\TARNMENU.INF";
  Put("cfg/keep", "");
  menu_.ProgramLines[0] = "C:\\BIN\\QWED.EXE <W>";
  menu_.ProgramLines[3] = "ASTARN <W>/L <P>";
  menu_.ProgramLines[10] = std::string(75, 'z');
  menu_.WorkFile = "TEST.ASM";
  menu_.DisplayMode = "ANSI";
  SaveSettings(menu_);
  EXPECT_EQ(Shown(), "");
  std::string bytes = Get("cfg/tarnmenu.inf");
  EXPECT_EQ(bytes.substr(0, 45), "C:\\BIN\\QWED.EXE <W>\r\n\r\n\r\nASTARN <W>/L <P>\r\n\r\n");
  EXPECT_TRUE(bytes.ends_with("TEST.ASM\r\nANSI\r\n"));

  MenuState saved = menu_;
  menu_.ProgramLines = {};
  menu_.WorkFile = "OTHER";
  menu_.DisplayMode = "BIOS";
  LoadSettings(menu_);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(menu_.ProgramLines, saved.ProgramLines);
  EXPECT_EQ(menu_.WorkFile, "TEST.ASM");
  EXPECT_EQ(menu_.DisplayMode, "ANSI");

  // Line 13: empty or "B..." is BIOS, anything else ANSI, written exactly.
  const std::pair<std::string, std::string> modes[] = {
      {"", "BIOS"}, {"Bxyz", "BIOS"}, {"bios", "ANSI"}, {"ansi.sys", "ANSI"}, {"BIOS", "BIOS"}};
  for (const auto& [line, mode] : modes) {
    Put("cfg/tarnmenu.inf", std::string(12, '\n') + std::string(12, '\r') + line + "\r\n");
    LoadSettings(menu_);
    EXPECT_EQ(menu_.DisplayMode, mode) << line;
  }
}

TEST_F(SettingsFileTest, FailuresShowThePathAndTheDosError) {
  Put("file.txt", "x");
  struct Case {
    std::string path;
    std::string shown;
  };
  const Case cases[] = {
      {"TARNMENU.INF", "TARNMENU.INF\nFile not found\nPress a key..."},
      {"D:\\NONE\\TARNMENU.INF", "D:\\NONE\\TARNMENU.INF\nPath not found\nPress a key..."},
      {"Q:\\TARNMENU.INF", "Q:\\TARNMENU.INF\nPath not found\nPress a key..."},
  };
  for (const Case& c : cases) {
    Keys("k");
    menu_.SettingsPath = c.path;
    // Stale values, set again for each case, show that a failed load still clears the entries and
    // falls back to BIOS.
    menu_.ProgramLines[1] = "old";
    menu_.DisplayMode = "ANSI";
    LoadSettings(menu_);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(menu_.ProgramLines[1], "") << "entries are emptied first";
    EXPECT_EQ(menu_.DisplayMode, "BIOS");
    EXPECT_TRUE(AllKeysUsed()) << "waits for a key";
  }
  std::filesystem::create_directory(dir_ + "/tarnmenu.inf");
  menu_.SettingsPath = "TARNMENU.INF";
  LoadSettings(menu_);
  EXPECT_EQ(Shown(), "TARNMENU.INF\nAccess denied\nPress a key...");

  // FILE.TXT is a plain file, so it cannot stand as a directory in the path.
  menu_.SettingsPath = "D:\\FILE.TXT\\TARNMENU.INF";
  SaveSettings(menu_);
  EXPECT_EQ(Shown(), "D:\\FILE.TXT\\TARNMENU.INF\nPath not found\nPress a key...");
  menu_.SettingsPath = "TARNMENU.INF";  // a directory
  SaveSettings(menu_);
  EXPECT_EQ(Shown(), "TARNMENU.INF\nAccess denied\nPress a key...");
}

TEST_F(SettingsFileTest, LoadingNeverWritesTheFile) {
  const std::string damaged = std::string("ED\nX\0\x1a\xff", 7) + std::string(300, 'j');
  Put("tarnmenu.inf", damaged);
  menu_.SettingsPath = "TARNMENU.INF";
  LoadSettings(menu_);
  // The LF is dropped, which joins ED and X, and the zero byte ends the text before the junk.
  EXPECT_EQ(menu_.ProgramLines[0], "EDX");
  EXPECT_EQ(Get("tarnmenu.inf"), damaged);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"tarnmenu.inf"}));
}

}  // namespace

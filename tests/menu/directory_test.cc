/*
 * Checks the directory listing from the typed mask to the text on the screen. DirectoryMask and
 * DirectoryRows are tested alone with plain values; ShowDirectory is run whole, with scripted keys
 * for the mask and for each pause, on files put below drive D:. The amount of free space depends
 * on the host, so only the shape of that line is compared.
 */
#include "menu/directory.h"

#include "tests/menu/menu_fixture.h"

namespace {

// A mask with a wildcard stays as typed. Otherwise *.* is added: directly after a drive, a bare
// name or a closing backslash, but with a backslash in between for a path such as C:\TOOLS or
// /tmp.
TEST(DirectoryMaskTest, TypedMasks) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "*.*"},
      {"C:", "C:*.*"},
      {"C:\\TOOLS", "C:\\TOOLS\\*.*"},
      {"C:\\TOOLS\\", "C:\\TOOLS\\*.*"},
      {"ABC", "ABC*.*"},
      {"A?C", "A?C"},
      {"SRC\\*.ASM", "SRC\\*.ASM"},
      {"/tmp", "/tmp\\*.*"},
      {"SUB\\", "SUB\\*.*"},
      {"X.", "X.*.*"},
  };
  for (const auto& [typed, mask] : cases) EXPECT_EQ(DirectoryMask(typed), mask) << typed;
}

TEST(DirectoryRowsTest, FiveFieldsOf15PerRow) {
  using Rows = std::vector<std::string>;
  EXPECT_EQ(DirectoryRows({}), Rows{});
  EXPECT_EQ(DirectoryRows({"A.ASM", "B"}), Rows{"A.ASM          B              "});
  Rows six = DirectoryRows({"1", "2", "3", "4", "5", "6"});
  ASSERT_EQ(six.size(), 2u);
  EXPECT_EQ(six[0], "1              2              3              4              5              ");
  EXPECT_EQ(six[1], "6              ");
  // A long host name takes the fields it needs, with a blank behind it.
  std::string n15(15, 'n'), n40(40, 'm');
  // A name of exactly 15 characters takes two fields, as a blank must follow it. The first row is
  // then 15 + 30 + 15 = 60 wide, and the name of 40 needs three fields, 45 more, so it starts a
  // new row.
  EXPECT_EQ(DirectoryRows({"a", n15, "b", n40}),
            (Rows{"a              " + n15 + std::string(15, ' ') + "b              ",
                  n40 + std::string(5, ' ')}));
}

class DirectoryTest : public MenuTest {};

TEST_F(DirectoryTest, ListsMatchingFilesAndFreeSpace) {
  for (const char* name : {"b.asm", "A.ASM", "readme", "c.lst"})
    Put(std::string("src/") + name, "");
  Put("src/sub/d.asm", "");
  Put("src/.hidden.asm", "");
  Keys("D:\\SRC\\*.ASM\nk");
  ShowDirectory(menu_);
  std::string shown = Shown();
  const std::string expected =
      "Dir mask: D:\\SRC\\*.ASM\nD:\\SRC\\*.ASM\nA.ASM          b.asm          \n";
  EXPECT_EQ(shown.substr(0, expected.size()), expected);
  EXPECT_TRUE(shown.ends_with(" kbytes free.\nPress a key...")) << shown;
  EXPECT_NE(shown.substr(expected.size()).find_first_of("0123456789"), std::string::npos);

  // A directory without a mask lists all its visible files; the subdirectory sub and .hidden.asm
  // are left out.
  Keys("D:\\SRC\nk");
  ShowDirectory(menu_);
  EXPECT_NE(Shown().find("\nA.ASM          b.asm          c.lst          readme         \n"),
            std::string::npos);
}

// The key x answers the pause and y the final prompt.
TEST_F(DirectoryTest, PausesAfter22Rows) {
  for (int i = 0; i < 5 * 23; ++i) Put("many/f" + std::to_string(1000 + i), "");
  Keys("D:\\MANY\\\nxy");
  ShowDirectory(menu_);
  std::string shown = Shown();
  std::size_t pause = shown.find("Press a key...\n");
  ASSERT_NE(pause, std::string::npos) << shown;
  // The two extra line ends belong to the prompt line and the mask line.
  EXPECT_EQ(std::count(shown.begin(), shown.begin() + pause, '\n'), 2 + 22);
  // "Press a key..." and its line end are 15 characters, so the next row starts there. After 22
  // rows of five names it begins with number 1000 + 110.
  EXPECT_EQ(shown.substr(pause + 15, 15), "f1110          ");
  EXPECT_TRUE(shown.ends_with(" kbytes free.\nPress a key..."));
  EXPECT_TRUE(AllKeysUsed());
}

// A directory or drive that is missing gives "Path not found"; one that exists but holds no match
// gives "No more files". The free space line is left out in both cases.
TEST_F(DirectoryTest, NothingFoundShowsTheDosError) {
  Put("src/a.asm", "");
  const std::pair<std::string, std::string> cases[] = {
      {"D:\\SRC\\*.LST", "D:\\SRC\\*.LST\n\nNo more files\nPress a key..."},
      {"D:\\NONE\\", "D:\\NONE\\*.*\n\nPath not found\nPress a key..."},
      {"Q:", "Q:*.*\n\nPath not found\nPress a key..."},
      {"ZZ", "ZZ*.*\n\nNo more files\nPress a key..."},
  };
  for (const auto& [typed, shown] : cases) {
    Keys(typed + "\nk");
    ShowDirectory(menu_);
    EXPECT_EQ(Shown(), "Dir mask: " + typed + "\n" + shown);
  }
}

TEST_F(DirectoryTest, FreeSpaceOfTheMasksDrive) {
  // A drive that can't be found shows a question mark in place of the number.
  EXPECT_EQ(FreeSpaceLine("Q:*.*"), "? kbytes free.");
  for (const char* mask : {"D:*.*", "*.*", "C:\\*.*"}) {
    std::string line = FreeSpaceLine(mask);
    EXPECT_TRUE(line.ends_with(" kbytes free.")) << line;
    EXPECT_NE(line[0], '?') << mask;
  }
}

}  // namespace

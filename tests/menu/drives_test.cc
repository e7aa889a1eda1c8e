/*
 * Checks changing the active directory and the logged drive on a small tree, where D: is the
 * scratch directory and E: its subdirectory other. The menu's two fields are compared after each
 * change, and they must agree with the process's real current directory. The cases in a list run
 * in order, each starting where the one before ended.
 */
#include "menu/drives.h"

#include "tests/menu/menu_fixture.h"

namespace {

class DrivesTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Putting the file also makes its directories. x itself is a plain file, so it can't become
    // the active directory.
    Put("work/src/x", "");
    Put("other/y", "");
    SetEnv("TARN_DRIVE_E", dir_ + "/other");
    // Needs the base SetUp first, which makes the scratch directory current.
    ReadLoggedDrive(menu_);
  }
};

TEST_F(DrivesTest, ActiveDirectoryChangesOnTheLoggedDrive) {
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\");
  const std::pair<std::string, std::string> cases[] = {
      {"E:\\WORK", "D:\\work"},  // the drive typed is never used
      {"\\work\\src\\", "D:\\work\\src"},
      {"", "D:\\"},
      {"work/src", "D:\\work\\src"},
  };
  // The result carries the spelling found on disk, so WORK comes back as work, and an empty answer
  // leads to the root.
  for (const auto& [typed, now] : cases) {
    ChangeActiveDirectory(menu_, typed);
    EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, now) << typed;
    EXPECT_EQ(Shown(), "");
  }
  Keys("k");
  ChangeActiveDirectory(menu_, "NONE");
  EXPECT_EQ(Shown(), "\nPath not found\nPress a key...");
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\work\\src") << "read again";
  Keys("k");
  ChangeActiveDirectory(menu_, "WORK\\SRC\\X");
  EXPECT_EQ(Shown(), "\nPath not found\nPress a key...");
}

TEST_F(DrivesTest, DrivesKeepTheirOwnDirectory) {
  ChangeActiveDirectory(menu_, "WORK");
  SelectDrive(menu_, "e:");
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "E:\\");
  // The current path comes back with symbolic links resolved, so the expected one must be resolved
  // too.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir_ + "/other"));
  SelectDrive(menu_, "D");
  EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\work");
  // No drive, the same drive, or not a letter: nothing changes.
  for (const char* typed : {"Q:", "d", "1", ""}) {
    SelectDrive(menu_, typed);
    EXPECT_EQ(menu_.LoggedDrive + menu_.ActiveDirectory, "D:\\work") << typed;
  }
  EXPECT_EQ(Shown(), "");
}

}  // namespace

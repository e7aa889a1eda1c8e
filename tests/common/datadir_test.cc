#include "common/datadir.h"

#include "common/files.h"
#include "tests/common/host_fixture.h"

namespace {

class DataDirTest : public HostTest {};

TEST_F(DataDirTest, SearchOrderAndCaseInsensitiveLookup) {
  SetEnv("TARN_DATA", dir_ + "/data");
  std::vector<std::string> dirs = DataDirectories();
  ASSERT_EQ(dirs.size(), 2u);  // this test runs from the build tree
  EXPECT_EQ(dirs[0], dir_ + "/data");
  EXPECT_EQ(dirs[1], TARN_DATA_DIR_BUILD);

  Put("data/AsTarNer.txt", "messages");
  std::string found = FindDataFile("C:\\SOMEWHERE\\ASTARNER.TXT");
  EXPECT_EQ(found, dir_ + "/data/AsTarNer.txt");
  std::string data, error;
  ASSERT_TRUE(ReadWholeFile(found, data, error)) << error;
  EXPECT_EQ(data, "messages");

  EXPECT_EQ(FindDataFile("NOSUCH.PRO"), "");
  std::filesystem::create_directories(dir_ + "/data/dir.pro");
  EXPECT_EQ(FindDataFile("DIR.PRO"), "");

  // A relative TARN_DATA is taken from the current directory.
  std::filesystem::current_path(dir_);
  SetEnv("TARN_DATA", "data");
  EXPECT_EQ(FindDataFile("ASTARNER.TXT"),
            std::filesystem::canonical(dir_ + "/data").string() + "/AsTarNer.txt");

  UnsetEnv("TARN_DATA");
  EXPECT_EQ(DataDirectories().size(), 1u);
}

// The build tree's data only for a program inside the build tree; anywhere
// else the data directory that an installation puts beside bin/.
TEST(DataDirectoryOfProgram, BuildTreeOrInstallPrefix) {
  const std::string build = TARN_BUILD_DIR;
  const struct {
    std::string program, data;
  } cases[] = {
      {build + "/assembler/astarn", TARN_DATA_DIR_BUILD},
      {build + "/tests/common/common_tests", TARN_DATA_DIR_BUILD},
      {build + "-other/bin/astarn", build + "-other/bin/../share/tarn"},
      {"/opt/tarn/bin/lodgen", "/opt/tarn/bin/../share/tarn"},
      {"/usr/bin/astarn", "/usr/bin/../share/tarn"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DataDirectoryOf(c.program), c.data) << c.program;
}

}  // namespace

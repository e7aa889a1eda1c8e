/*
 * Checks that data directories come in a fixed order, TARN_DATA first, then the build and the
 * installed directory, and that a DOS name is looked up there by its last component alone,
 * ignoring case.
 */
#include "common/datadir.h"

#include "common/files.h"
#include "tests/common/host_fixture.h"

namespace {

class DataDirTest : public HostTest {};

TEST_F(DataDirTest, SearchOrderAndCaseInsensitiveLookup) {
  SetEnv("TARN_DATA", dir_ + "/data");
  std::vector<std::string> dirs = DataDirectories();
  // The indexing below needs three entries, hence ASSERT.
  ASSERT_EQ(dirs.size(), 3u);
  EXPECT_EQ(dirs[0], dir_ + "/data");
  EXPECT_EQ(dirs[1], TARN_DATA_DIR_BUILD);
  EXPECT_EQ(dirs[2], TARN_DATA_DIR_INSTALLED);

  Put("data/AsTarNer.txt", "messages");
  std::string found = FindDataFile("C:\\SOMEWHERE\\ASTARNER.TXT");
  EXPECT_EQ(found, dir_ + "/data/AsTarNer.txt");
  std::string data, error;
  ASSERT_TRUE(ReadWholeFile(found, data, error)) << error;
  EXPECT_EQ(data, "messages");

  EXPECT_EQ(FindDataFile("NOSUCH.PRO"), "");
  // Matches DIR.PRO but for case, so only its being a directory can make the lookup fail.
  std::filesystem::create_directories(dir_ + "/data/dir.pro");
  EXPECT_EQ(FindDataFile("DIR.PRO"), "");

  // A relative TARN_DATA is taken from the current directory.
  std::filesystem::current_path(dir_);
  SetEnv("TARN_DATA", "data");
  EXPECT_EQ(FindDataFile("ASTARNER.TXT"),
            std::filesystem::canonical(dir_ + "/data").string() + "/AsTarNer.txt");

  UnsetEnv("TARN_DATA");
  EXPECT_EQ(DataDirectories().size(), 2u);
}

}  // namespace

/*
 * Checks that the two leading numbers are read from a release text, with 0 for a number that is
 * missing or does not start with a digit; "x.4" gives 0.0, since reading stops at the x.
 */
#include "common/system_version.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemVersionTest, FirstTwoNumbersOfTheRelease) {
  struct Case {
    const char* release;
    int major, minor;
  };
  const Case cases[] = {
      {"6.1.0-18-amd64", 6, 1},
      {"5.15.153.1-microsoft", 5, 15},
      {"4.19", 4, 19},
      {"7", 7, 0},
      {"6-rc1", 6, 0},
      {"", 0, 0},
      {"x.4", 0, 0},
      {"3.x", 3, 0},
  };
  for (const Case& c : cases) {
    SystemVersion version = ParseSystemVersion(c.release);
    EXPECT_EQ(version.major, c.major) << c.release;
    EXPECT_EQ(version.minor, c.minor) << c.release;
  }
  EXPECT_GT(HostSystemVersion().major, 0);
}

}  // namespace

#include "common/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "common/memory.h"
#include "tests/common/host_fixture.h"

namespace {

bool operator==(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

class ClockTest : public HostTest {
 protected:
  void TearDown() override {
    HostTest::TearDown();
    tzset();
  }
};

TEST_F(ClockTest, SourceDateEpochIsUtc) {
  // A local zone far from UTC must not move the reproducible date.
  SetEnv("TZ", "XST-11");
  tzset();
  struct Case {
    const char* epoch;
    DateTime expected;
  } cases[] = {
      {"0", {1970, 1, 1, 0, 0, 0}},
      {"983783223", {2001, 3, 5, 9, 7, 3}},
      {"848671509", {1996, 11, 22, 14, 5, 9}},
      {"4102444799", {2099, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    SetEnv("SOURCE_DATE_EPOCH", c.epoch);
    EXPECT_TRUE(TakeDateTime(true) == c.expected) << c.epoch;
  }
}

TEST_F(ClockTest, LocalClockWhenNotReproducibleOrInvalid) {
  SetEnv("TZ", "UTC0");
  tzset();
  DateTime now = DateTimeFromEpoch(static_cast<int64_t>(std::time(nullptr)));
  for (const char* epoch : {"0", "", "12x", "-5"}) {
    SetEnv("SOURCE_DATE_EPOCH", epoch);
    bool reproducible = epoch[0] != '0';  // "0" is valid: use it unreproducibly
    DateTime taken = TakeDateTime(reproducible);
    EXPECT_EQ(taken.year, now.year) << epoch;
    EXPECT_EQ(taken.month, now.month) << epoch;
    EXPECT_EQ(taken.day, now.day) << epoch;
  }
  int32_t seconds = SecondsSinceMidnight();
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, 86400);
  EXPECT_NEAR(seconds, now.hour * 3600 + now.minute * 60 + now.second, 5);
}

TEST(FreeMemory, IsCappedByTheCaller) {
  EXPECT_EQ(FreeMemoryBytes(4096), 4096u);
  EXPECT_GT(FreeMemoryBytes(UINT64_MAX), 4096u);
}

}  // namespace

// Date and time of day.
#pragma once

#include <cstdint>

struct DateTime {
  int year = 0;    // e.g. 1996
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

// The local date and time; with reproducible, SOURCE_DATE_EPOCH (seconds since
// 1970, taken as UTC) when that variable holds a valid number.
DateTime TakeDateTime(bool reproducible);
// The UTC date and time of a count of seconds since 1970.
DateTime DateTimeFromEpoch(int64_t seconds);
// Seconds since local midnight from the real clock.
int32_t SecondsSinceMidnight();

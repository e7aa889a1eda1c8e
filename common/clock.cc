/*
 * Turns the real clock, or a fixed epoch count from the environment, into calendar fields; the
 * fixed count goes through gmtime_r, so the machine's time zone cannot change it.
 */
#include "common/clock.h"

#include <ctime>
#include <string>

#include "common/environment.h"

namespace {

DateTime FromTm(const std::tm& t) {
  // tm_year counts from 1900 and tm_mon from 0, so 96 and 0 become 1996 and 1.
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// SOURCE_DATE_EPOCH must be a plain non-negative decimal number.
bool ParseEpoch(const std::string& text, int64_t& seconds) {
  // Eighteen digits stay below 10^18, so the sum cannot overflow int64_t.
  if (text.empty() || text.size() > 18) return false;
  seconds = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    seconds = seconds * 10 + (c - '0');
  }
  return true;
}

}  // namespace

DateTime DateTimeFromEpoch(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  return FromTm(parts);
}

DateTime TakeDateTime(bool reproducible) {
  int64_t epoch = 0;
  if (reproducible && ParseEpoch(GetEnvironment("SOURCE_DATE_EPOCH"), epoch)) {
    return DateTimeFromEpoch(epoch);
  }
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return FromTm(parts);
}

int32_t SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // 13:05:09 gives 46800 + 300 + 9 = 47109.
  return parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
}

#include "common/system_version.h"

#include <sys/utsname.h>

namespace {

// The decimal number at the start of text (0 when there is none). Text
// moves past it and the point after it; without that point nothing is left.
int TakeNumber(std::string_view& text) {
  int value = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i) {
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(i);
  if (!text.empty() && text[0] == '.' && i > 0) {
    text.remove_prefix(1);
  } else {
    text = {};
  }
  return value;
}

}  // namespace

SystemVersion ParseSystemVersion(std::string_view release) {
  SystemVersion version;
  version.major = TakeNumber(release);
  version.minor = TakeNumber(release);
  return version;
}

SystemVersion HostSystemVersion() {
  utsname name{};
  if (uname(&name) != 0) return {};
  return ParseSystemVersion(name.release);
}

// The version of the operating system, shown where DOS showed its own: the
// first two numbers of the kernel release.
#pragma once

#include <string_view>

struct SystemVersion {
  int major = 0;
  int minor = 0;
};

SystemVersion HostSystemVersion();
// "6.1.0-18-amd64" gives 6 and 1; missing numbers are 0.
SystemVersion ParseSystemVersion(std::string_view release);

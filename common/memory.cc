/*
 * Reads /proc/meminfo into a stack buffer with plain system calls and picks the MemAvailable
 * figure out of the text by hand. When the file, the field or its digits are missing, the 640 KB
 * default stands; the cap is applied last in either case.
 */
#include "common/memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace {

// The text of /proc/meminfo, read with plain calls: a stream would cost
// more than a small run of a program does.
std::string_view ReadMeminfo(char* buffer, std::size_t size) {
  int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, buffer + got, size - got);
    // A read interrupted by a signal is repeated; end of file or another error ends the loop with
    // what has arrived.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // The view points into the caller's buffer and is valid only as long as that is.
  return std::string_view(buffer, got);
}

}  // namespace

uint64_t FreeMemoryBytes(uint64_t cap) {
  uint64_t available = 640 * 1024;
  char buffer[8192];
  const std::string_view meminfo = ReadMeminfo(buffer, sizeof buffer);
  constexpr std::string_view kField = "MemAvailable:";
  std::size_t at = meminfo.find(kField);
  if (at != std::string_view::npos && (at == 0 || meminfo[at - 1] == '\n')) {
    at += kField.size();
    while (at < meminfo.size() && meminfo[at] == ' ') ++at;
    uint64_t kilobytes = 0;
    bool digits = false;
    for (; at < meminfo.size() && meminfo[at] >= '0' && meminfo[at] <= '9'; ++at) {
      kilobytes = kilobytes * 10 + static_cast<uint64_t>(meminfo[at] - '0');
      digits = true;
    }
    if (digits) available = kilobytes * 1024;
  }
  return available < cap ? available : cap;
}

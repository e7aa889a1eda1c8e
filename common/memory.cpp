/*
 * Searches /proc/meminfo line by line through streams; without a readable figure the 640 KB
 * default stands, still bounded by cap.
 */
#include "common/memory.h"

#include <fstream>
#include <sstream>
#include <string>

uint64_t FreeMemoryBytes(uint64_t cap) {
  uint64_t available = 640 * 1024;
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    // 13 is the length of `MemAvailable:`; the extraction skips the blanks after it.
    std::istringstream fields(line.substr(13));
    uint64_t kilobytes = 0;
    if (fields >> kilobytes) available = kilobytes * 1024;
    break;
  }
  return available < cap ? available : cap;
}

// lodgen: converts a MUFOM object module into a loadable file.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/memory.h"
#include "common/option_tables.h"
#include "converter/converter_driver.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(FormatHelp(kLodgenOptions).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::fputs(FormatVersion(kLodgenOptions).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  ConverterRun run;
  run.console = OpenConsole();
  // Three quarters of the free memory, within the buffer's limits.
  uint64_t freeBytes = FreeMemoryBytes(uint64_t{MaxBufferSize} * 2);
  run.image.BufferSize =
      static_cast<uint32_t>(std::clamp<uint64_t>(freeBytes / 4 * 3, MinBufferSize, MaxBufferSize));
  return RunConverter(run, args);
}

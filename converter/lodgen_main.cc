// lodgen: converts a MUFOM object module into a loadable file.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/memory.h"
#include "common/option_tables.h"
#include "common/program_entry.h"
#include "converter/converter_driver.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  if (std::optional<int> code = AnswerHelpOrVersion(kLodgenOptions, args)) return *code;
  ConverterRun run;
  run.console = OpenConsole();
  // Three quarters of the free memory, within the buffer's limits.
  uint64_t freeBytes = FreeMemoryBytes(uint64_t{MaxBufferSize} * 2);
  run.image.BufferSize =
      static_cast<uint32_t>(std::clamp<uint64_t>(freeBytes / 4 * 3, MinBufferSize, MaxBufferSize));
  return RunConverter(run, args);
}

// A fresh converter run over an in-memory module, for the unit tests.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"
#include "converter/converter_state.h"
#include "converter/object_reader.h"
#include "converter/output_formats.h"

inline ConverterRun FreshRun(OutputFormat format) {
  ConverterRun run;
  run.console = ScriptedConsole("");
  run.settings.format = format;
  run.settings.byteFile = IsByteFormat(format);
  run.settings.bytesPerLine = DefaultBytesPerLine(format);
  run.driver.inCommandLine = false;
  run.driver.inputName = "TEST.MUF";
  return run;
}

// Reads the module and writes the output; answers the number of the
// message that stopped the run, or -1.
inline int Convert(ConverterRun& run, std::string_view module) {
  AllocateImageBuffer(run);
  run.input = ObjectInputFromText(module);
  try {
    ReadObjectModule(run);
    WriteImage(run);
  } catch (const ConverterStop&) {
  }
  return run.driver.failNumber;
}

inline std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

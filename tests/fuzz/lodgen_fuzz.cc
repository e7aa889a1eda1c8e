// The converter on any module, written in every output format. The first
// eight bytes choose the settings (an address mask is always given, so that
// no damaged address can ask for gigabytes of fill); the rest is the module.
//
// What must hold besides a run without a crash or a leak: a run that stops
// does so with one of the numbered messages, shown on the console.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console.h"
#include "converter/converter_state.h"
#include "converter/object_reader.h"
#include "converter/output_formats.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr OutputFormat kFormats[] = {FormatBinary,   FormatHex, FormatIntel,
                                     FormatMotorola, FormatExe, FormatTos};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8 || size > 64 * 1024) return -1;
  const std::string_view module(reinterpret_cast<const char*>(data + 8), size - 8);
  for (OutputFormat format : kFormats) {
    ConverterRun run;
    run.console = ScriptedConsole("");
    ConverterSettings& s = run.settings;
    s.format = format;
    s.byteFile = IsByteFormat(format);
    s.bytesPerLine = data[0] % 2 ? DefaultBytesPerLine(format) : data[1] % 251;
    s.unsorted = data[0] & 0x02;
    s.wantHeader = data[0] & 0x04;
    s.wordSwap = data[0] & 0x08;
    s.wordMirror = data[0] & 0x10;
    s.wrapByte = data[0] & 0x20;
    s.offsetGiven = data[0] & 0x40;
    s.offset = static_cast<uint32_t>(data[2] << 8 | data[3]);
    s.maskGiven = true;
    s.mask = (uint32_t{1} << (8 + data[4] % 11)) - 1;  // 256 bytes to 256 KB
    s.fillByte = data[5];
    s.sRecordType = 1 + data[6] % 3;
    s.exeStructure = 1 + data[7] % 3;
    s.stackParagraphs = data[7] >> 2;
    s.dataParagraphs = data[6] >> 2;
    run.driver.inCommandLine = false;
    run.driver.inputName = "FUZZ.MUF";
    AllocateImageBuffer(run);
    run.input = ObjectInputFromText(module);
    try {
      ReadObjectModule(run);
      WriteImage(run);
    } catch (const ConverterStop&) {
    }
    const int fail = run.driver.failNumber;
    if (fail >= 0) {
      fuzz::Require(!ConverterMessage(fail).empty(), "a stop has a numbered message");
      fuzz::Require(run.console.output.find("*** " + std::string(ConverterMessage(fail))) !=
                        std::string::npos,
                    "the message is shown");
    }
  }
  return 0;
}

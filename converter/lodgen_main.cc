// lodgen: converts a MUFOM object module into a loadable file.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/memory.h"
#include "converter/converter_driver.h"

namespace {

constexpr char kUsage[] =
    "Usage: lodgen [MODULE[.MUF]] [value/letter ...]\n"
    "  Converts a MUFOM object module into a loadable file. An option's value\n"
    "  stands in front of its slash: lodgen PROG 1000/A FF/J 2/M\n"
    "  /B raw binary   /H hex text   /I Intel HEX   [1-3]/M Motorola S1, S2, S3\n"
    "  1-3/E DOS .EXE (memory structure)   /T TOS program\n"
    "  hex/A offset added to every address   hex/F address mask\n"
    "  hex/J fill byte   dec/L bytes per line or record (0..250)\n"
    "  hex/S, hex/D stack and data bytes of a .EXE   /Y, /N with or without header\n"
    "  NAME/O output name   /U unsorted records   /V show the module's fields\n"
    "  /WS word swap   /WM word mirror   /WB byte wrap\n"
    "  What the command line leaves open is asked.\n"
    "   or: lodgen [options] FILE     (host paths; when an argument begins with -,\n"
    "                                  or the first names an existing file and no\n"
    "                                  later one holds a /)\n"
    "  -B, --binary   -H, --hex   -I, --intel   -T, --tos   -M[1-3], --srec[=1-3]\n"
    "  -E N, --exe=N  DOS .EXE   -s, --stack=HEX   -d, --data=HEX  (its byte counts)\n"
    "  -a, --offset=HEX   -f, --mask=HEX   -j, --fill=HEX   -l, --line-length=N\n"
    "  -y, --header   -n, --no-header   -u, --unsorted   -v, --verbose\n"
    "  -w LETTERS (S, M, B), --word-swap, --word-mirror, --wrap-byte\n"
    "  -o, --output=FILE  (default FILE with the format's extension; FILE - is\n"
    "                      standard input and needs -o)\n"
    "Exit codes: 0 converted, 1 failed or a bad command line (no output file is left).\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::fputs("lodgen (TARN toolkit) 1.0\n", stdout);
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

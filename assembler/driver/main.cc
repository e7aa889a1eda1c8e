// astarn: the TARN macro assembler.
#include <cstdio>
#include <string>
#include <vector>

#include "assembler/driver/driver.h"
#include "assembler/state/assembler.h"

namespace {

constexpr char kVersion[] = "astarn (TARN toolkit) 4.5";

constexpr char kUsage[] =
    "Usage: astarn SOURCE[.EXT] [NAME/option ...]\n"
    "  Assembles SOURCE (default extension .ASM) in two passes.\n"
    "  /R       no annotated copy of the source (.AST); the source is left as it is\n"
    "  /V       no object module;  NAME/B names it (default SOURCE.MUF)\n"
    "  NAME/L   listing NAME.LST      NAME/X  cross reference (.XRF, table in the listing)\n"
    "  NAME/S   symbol file NAME.REF  (letters A, 0, 1, 2, 3 may follow /S)\n"
    "  NAME/E   error file NAME.ERR   NAME/C  copy of the assembled source NAME.ASC\n"
    "  /DNAME=n define a symbol (up to 4: /DA=1/DB=-2);  /D alone echoes every line\n"
    "  /W       wait for a key after each error   /F  keep unused .REF symbols\n"
    "  /Adir;dir  support-file directories        /Idir;dir  insert-file directories\n"
    "   or: astarn [options] FILE     (host paths; when an argument begins with -,\n"
    "                                  or the first names an existing file)\n"
    "  -r, --read-only      -n, --no-object      -o, --output=FILE\n"
    "  -l, --listing[=FILE] -x, --xref[=FILE]    -s, --symbols[=FILE]\n"
    "  -S, --symbol-letters=LETTERS             -e, --error-file[=FILE]\n"
    "  -c, --copy[=FILE]    -t, --trace          -D, --define=NAME=n\n"
    "  -w, --wait           -k, --keep-ref-symbols\n"
    "  -I, --include=DIR    -A, --support=DIR    (repeatable)\n"
    "  --deps=FILE, -MD     make rule of the files read (-MD: OBJECT.d)\n"
    "  --diagnostics=gnu    errors also on standard error as FILE:LINE:COLUMN: error: TEXT [NN]\n"
    "Exit codes: 0 no error, 1 errors were counted or a bad command line, 4 fatal error.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("%s\n", kVersion);
    return 0;
  }
  Console console = OpenConsole();
  // The state is left to the process exit instead of being destroyed: taking
  // down tens of thousands of symbols piece by piece is time spent on
  // nothing. The static pointer keeps it reachable for leak checkers.
  static Assembler* const state = new Assembler;
  Assembler& as = *state;
  as.console = &console;
  int code = RunAssembler(as, args);
  std::fflush(stdout);
  return code;
}

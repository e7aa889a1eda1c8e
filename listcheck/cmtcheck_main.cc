// cmtcheck: checks the code bytes of a listing against the bytes written in
// its comments.
#include <cstdio>
#include <string>
#include <vector>

#include "listcheck/listing_check.h"

namespace {

constexpr char kUsage[] =
    "Usage: cmtcheck LISTING[.EXT] [/N]\n"
    "  Compares, on every line of LISTING.LST whose comment begins with hex\n"
    "  digits, the code bytes astarn generated with the bytes in the comment,\n"
    "  and shows each line that differs with a \"^\" under the first wrong digit.\n"
    "  /N  no wait after a difference (otherwise a key goes on, S stops)\n"
    "   or: cmtcheck [-n|--no-wait] FILE  (a host path; when an argument begins\n"
    "       with -, or the first names an existing file and no later one holds\n"
    "       a /). FILE is the listing; a source name (.asm) or a name that does\n"
    "       not exist stands for the same name with .lst.\n"
    "Exit code 0, also when lines differ; 1 when the question for a name is\n"
    "left unanswered, the command line is bad, or FILE cannot be opened.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::fputs("cmtcheck (TARN toolkit) 1.0\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  ListingCheck check;
  check.console = OpenConsole();
  return RunListingCheck(check, args);
}

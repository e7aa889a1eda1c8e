// cmtcheck: checks the code bytes of a listing against the bytes written in
// its comments.
#include <cstdio>
#include <string>
#include <vector>

#include "common/option_tables.h"
#include "listcheck/listing_check.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(FormatHelp(kCmtcheckOptions).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::fputs(FormatVersion(kCmtcheckOptions).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  ListingCheck check;
  check.console = OpenConsole();
  return RunListingCheck(check, args);
}

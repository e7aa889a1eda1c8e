// cmtcheck: checks the code bytes of a listing against the bytes written in
// its comments.
#include <optional>
#include <string>
#include <vector>

#include "common/option_tables.h"
#include "common/program_entry.h"
#include "listcheck/listing_check.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  if (std::optional<int> code = AnswerHelpOrVersion(kCmtcheckOptions, args)) return *code;
  ListingCheck check;
  check.console = OpenConsole();
  return RunListingCheck(check, args);
}

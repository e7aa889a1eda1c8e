// The listing checker on any listing, with the keys a user may press while
// it runs. The input is the listing, then (after the byte 0x1E) the keys;
// the first key chooses whether /N is given.
//
// What must hold besides a run without a crash or a leak: every difference
// shown is counted, and the run ends with the closing line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/console.h"
#include "listcheck/listing_check.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return -1;
  std::vector<std::string> parts = fuzz::SplitParts(data, size, 2);
  fuzz::ScratchInput scratch;
  fuzz::PutFile("test.lst", parts[0]);
  const bool noWait = parts[1].empty() || parts[1][0] % 2;
  ListingCheck check;
  check.console = ScriptedConsole(parts[1]);
  std::vector<std::string> args = {"test.asm"};
  if (noWait) args.push_back("/n");
  const int code = RunListingCheck(check, args);
  fuzz::Require(code == (check.ErrorLines != 0 ? 1 : 0), "exit code 1 exactly when a line differs");
  const std::string& out = check.console.output;
  fuzz::Require(out.find("End of CMTCHECK\n") != std::string::npos, "the closing line");
  fuzz::Require(
      out.find("Error lines: " + std::to_string(check.ErrorLines) + "\n") != std::string::npos,
      "the error lines counted are shown");
  return 0;
}

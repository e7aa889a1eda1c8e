// cmtcheck: checks the code bytes of a listing against the bytes written in
// its comments.
#include <string>
#include <vector>

#include "listcheck/listing_check.h"

int main(int argc, char** argv) {
  ListingCheck check;
  check.console = OpenConsole();
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunListingCheck(check, args);
}

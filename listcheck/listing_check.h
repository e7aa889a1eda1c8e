// CMTCHECK: compares, line by line, the code bytes of an assembler listing
// with the bytes the programmer wrote at the start of each line's comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/files.h"

// Minimum positions (from 1) of the generated data and of the comment.
inline constexpr std::size_t DataColumn = 8;
inline constexpr std::size_t CommentColumn = 32;

struct ListingCheck {
  Console console;
  InputFile input;
  std::string CheckLine;  // the current listing line, tabs expanded, at most 255
  std::string FirstPart;  // first half of a code-overflow line joined with its source line
  // Counted in 32 bits so that listings of more than 65,535 lines report true counts.
  uint32_t ListingLinesRead = 0;
  uint32_t ErrorLines = 0;
  int progressCountdown = 100;  // a "." and a look at the keyboard every 100 lines
  bool NoWait = false;          // /N: go on after a difference without a key
  bool StopRequested = false;   // the user pressed S
};

// The whole program; answers the exit code (0, also after differences; 1
// after a usage error, a listing that cannot be opened on a Linux-style
// line, or a question left unanswered). A Linux-style line (the rule of
// IsHostCommandLine) is `cmtcheck [-n|--no-wait] FILE` with a host path;
// any other is read the DOS way.
int RunListingCheck(ListingCheck& check, const std::vector<std::string>& args);

// The main loop over the open listing and the closing counts.
int CheckWholeListing(ListingCheck& check);

// The next listing line into CheckLine, tabs expanded to multiples of 8.
// False at the end of the file.
bool ReadCheckLine(ListingCheck& check);

// Compares the data field of CheckLine with the hex digits after its "; ",
// and shows and counts a difference.
void CheckListingLine(ListingCheck& check);

// The listing name for a given name: everything from the first "." of the
// file name on is replaced by ".LST".
std::string ListingFileName(std::string_view name);

// The listing for a host path: the file itself when it exists and is no
// source (.asm, any case); otherwise the name with its extension replaced
// by ".lst", as a source name stands for its listing.
std::string HostListingName(const std::string& name);

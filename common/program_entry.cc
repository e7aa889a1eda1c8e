/*
 * Turns the argument vector into words, answers a lone help or version request, and reports usage
 * and open errors on standard error, leaving the exit to the caller.
 */
#include "common/program_entry.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

std::optional<int> AnswerHelpOrVersion(const ProgramOptions& program,
                                       const std::vector<std::string>& args) {
  if (args.size() != 1) return std::nullopt;
  std::string text;
  if (args[0] == "--help" || args[0] == "-h") {
    text = FormatHelp(program);
  } else if (args[0] == "--version") {
    text = FormatVersion(program);
  } else {
    return std::nullopt;
  }
  const bool written = std::fputs(text.c_str(), stdout) >= 0;
  // Standard output may be buffered, so a full disk can show only at the flush.
  return std::fflush(stdout) == 0 && written ? 0 : kExitFileFailed;
}

int RefuseCommandLine(const ProgramOptions& program) {
  std::fprintf(stderr, "usage: %s\n", UsageLine(program).c_str());
  return kExitUsage;
}

std::optional<std::string> ReadNamedFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file sets failbit on `text` here, but str() still gives "", which differs from
  // nullopt.
  text << in.rdbuf();
  return text.str();
}

// What the command-line programs of the toolkit do alike at their start:
// --help (or -h) and --version as the one argument are answered from the
// program's option table, with the same exit codes everywhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/options.h"

// The exit codes the programs give alike: a file that could not be read or
// written (standard output too, for the help text and the version line), and
// a command line that tarnpc or tarndump cannot use.
inline constexpr int kExitFileFailed = 2;
inline constexpr int kExitUsage = 2;

// The words after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// "--help", "-h" or "--version" as the one argument: the help text or the
// version line goes to standard output, and the answer is the exit code (0,
// or kExitFileFailed). Nothing for any other line, which the program reads.
std::optional<int> AnswerHelpOrVersion(const ProgramOptions& program,
                                       const std::vector<std::string>& args);

// "usage: tarnpc DESCRIPTION OUTPUT.PRO" on standard error; kExitUsage.
int RefuseCommandLine(const ProgramOptions& program);

// The whole file named on the command line, read as it stands; nothing, and
// "NAME: cannot open" on standard error, when it cannot be opened.
std::optional<std::string> ReadNamedFile(const std::string& path);

// The two stored command lines and the one typed on demand: the file name put
// in for %1 and %2, and the text shown before the command processor runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t CommandLineMax = 127;

// Every "%1" becomes the file name and every "%2" the file name without its
// extension, in one pass (a name holding "%2" is not expanded again); the
// result is cut to 127 characters. For /bin/sh (quoteForShell) a name with
// characters the shell would take apart, such as "\" or blanks, is put in
// single quotes so that it reaches the program as typed.
std::string ExpandCommandLine(std::string_view command, std::string_view fileName,
                              bool quoteForShell);

// Whether commands go to /bin/sh (COMSPEC is not set).
bool CommandsGoToShell();

// What the console shows before the command runs: the command processor's
// name and the parameters it gets ("/C" and the command under COMSPEC,
// "-c" and the command for /bin/sh; nothing for an interactive one).
std::string CommandEcho(std::string_view command);

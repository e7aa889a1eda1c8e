/*
 * Prepares the text of a command before it is run. ExpandCommandLine puts in the file names and
 * bounds the length, and CommandEcho composes the line for the console. COMSPEC is looked up at
 * each call and decides which of the two command syntaxes is shown.
 */
#include "editor/command_text.h"

#include "common/dosname.h"
#include "common/environment.h"
#include "common/process.h"

std::string ExpandCommandLine(std::string_view command, std::string_view fileName,
                              bool quoteForShell) {
  // The extension is cut from the last component only: C:\MY.DIR\TEST.ASM
  // gives C:\MY.DIR\TEST.
  std::size_t dot = fileName.find('.', FileNameStart(fileName));
  // The first dot after the path ends the stem, so a.b.c gives a. Without a dot, find returns npos
  // and substr keeps the whole name.
  std::string_view stem = fileName.substr(0, dot);
  std::string full = quoteForShell ? QuotedForShell(fileName) : std::string(fileName);
  std::string base = quoteForShell ? QuotedForShell(stem) : std::string(stem);
  std::string expanded;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (command[i] == '%' && i + 1 < command.size() &&
        (command[i + 1] == '1' || command[i + 1] == '2')) {
      expanded += command[i + 1] == '1' ? full : base;
      ++i;
    } else {
      expanded += command[i];
    }
  }
  if (expanded.size() > CommandLineMax) expanded.resize(CommandLineMax);
  return expanded;
}

bool CommandsGoToShell() {
  return GetEnvironment("COMSPEC").empty();
}

std::string CommandEcho(std::string_view command) {
  if (command.empty()) {
    // An interactive shell is the user's own.
    std::string shell = GetEnvironment("SHELL");
    if (!CommandsGoToShell()) return CommandProcessorName();
    return shell.empty() ? "/bin/sh" : shell;
  }
  std::string echo = CommandProcessorName();
  return echo + (CommandsGoToShell() ? " -c " : "/C ") + std::string(command);
}

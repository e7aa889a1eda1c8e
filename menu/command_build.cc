#include "menu/command_build.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/environment.h"
#include "common/process.h"

namespace {

// Where a substituted name stands in the built command.
struct NameSpan {
  std::size_t start;
  std::size_t length;
};

// The command with each substituted name quoted for /bin/sh, so that a name
// holding ";", blanks or "\" reaches the program as one argument, as
// written. The names are cut where the command was cut.
std::string WithNamesQuoted(std::string_view command, const std::vector<NameSpan>& names) {
  std::string quoted;
  std::size_t done = 0;
  for (const NameSpan& name : names) {
    if (name.start >= command.size()) break;
    quoted += command.substr(done, name.start - done);
    quoted += QuotedForShell(command.substr(name.start, name.length));
    done = std::min(name.start + name.length, command.size());
  }
  return quoted + std::string(command.substr(done));
}

void UseCommandProcessor(MenuState& menu, std::string_view command,
                         const std::vector<NameSpan>& names) {
  menu.DirectExec = false;
  menu.ProgramPath = CommandProcessor();
  command = command.substr(0, kProcessorTailMax);
  bool toShell = GetEnvironment("COMSPEC").empty();
  menu.CommandTail =
      ProcessorSwitch() + (toShell ? WithNamesQuoted(command, names) : std::string(command));
}

}  // namespace

std::string CommandProcessor() {
  return CommandProcessorName();
}

std::string ProcessorSwitch() {
  return GetEnvironment("COMSPEC").empty() ? " -c " : "/C ";
}

void BuildCommand(MenuState& menu, int entry) {
  menu.DirectExec = false;
  // The entry's text ends at a zero byte, as the fixed record's text did.
  std::string_view line = menu.ProgramLines[entry].c_str();
  std::string buffer;
  std::vector<NameSpan> names;  // where <W> put the work file
  bool blankCopied = false;
  std::size_t i = 0;
  auto append = [&](char c) {
    if (buffer.size() >= kBuildMax) return;
    buffer += c;
    if (c == ' ' || c == '\t') blankCopied = true;
  };
  while (i < line.size() && buffer.size() < kBuildMax) {
    std::string_view rest = line.substr(i);
    if (rest.starts_with("<W>")) {
      std::size_t start = buffer.size();
      for (char c : menu.WorkFile) append(c);
      if (buffer.size() > start) names.push_back({start, buffer.size() - start});
      i += 3;
    } else if (rest.starts_with("<C>")) {
      menu.ClearBefore = true;
      i += 3;
    } else if (rest.starts_with("<P>")) {
      menu.PressAfter = true;
      i += 3;
    } else if (!blankCopied && !menu.DirectExec &&
               (rest.starts_with(".EXE") || rest.starts_with(".COM"))) {
      buffer += rest.substr(0, 4);
      menu.DirectExec = true;
      menu.ProgramPath = buffer;
      buffer.clear();
      names.clear();
      i += 4;
    } else {
      append(line[i]);
      ++i;
    }
  }
  if (menu.DirectExec) {
    menu.CommandTail = buffer.substr(0, kDirectTailMax);
  } else {
    UseCommandProcessor(menu, buffer, names);
  }
}

void BuildTypedCommand(MenuState& menu, const std::string& line) {
  UseCommandProcessor(menu, line, {});
}

#include "menu/command_build.h"

#include <string_view>

#include "common/environment.h"
#include "common/process.h"

namespace {

void UseCommandProcessor(MenuState& menu, std::string_view command) {
  menu.DirectExec = false;
  menu.ProgramPath = CommandProcessor();
  menu.CommandTail = ProcessorSwitch() + std::string(command.substr(0, kProcessorTailMax));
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
      for (char c : menu.WorkFile) append(c);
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
      i += 4;
    } else {
      append(line[i]);
      ++i;
    }
  }
  if (menu.DirectExec) {
    menu.CommandTail = buffer.substr(0, kDirectTailMax);
  } else {
    UseCommandProcessor(menu, buffer);
  }
}

void BuildTypedCommand(MenuState& menu, const std::string& line) {
  UseCommandProcessor(menu, line);
}

#include "menu/run_program.h"

#include <csignal>
#include <cstring>
#include <string>

#include "common/environment.h"
#include "common/process.h"
#include "common/screen.h"
#include "common/text.h"
#include "menu/command_build.h"
#include "menu/dos_error.h"
#include "menu/drives.h"
#include "menu/menu_io.h"

namespace {

// Through /bin/sh the shell's exit code is the only sign of what became of
// the program: POSIX shells answer 127 for a command not found, 126 for one
// that is not executable and 128 + n for one killed by signal n. These are
// shown as the failures they are.
struct ShellReport {
  int dosError = 0;
  int signal = 0;
};

ShellReport ReadShellExitCode(const ProgramEnd& end) {
  ShellReport report;
  if (!GetEnvironment("COMSPEC").empty()) return report;
  if (end.exitCode == 127) report.dosError = kDosFileNotFound;
  if (end.exitCode == 126) report.dosError = kDosAccessDenied;
  if (end.exitCode > 128 && end.exitCode <= 128 + SIGRTMAX) report.signal = end.exitCode - 128;
  return report;
}

void ShowProgramKilled(MenuState& menu, int signal) {
  PutText(menu,
          "\nProgram ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")\n");
  PressAKey(menu);
}

}  // namespace

void ExecuteCommand(MenuState& menu) {
  HandTerminalToChild(menu);
  if (menu.ClearBefore) {
    menu.ClearBefore = false;
    ClearScreen(menu);
  } else {
    PutText(menu, "\n");
  }
  PutText(menu, ShownVisibly(menu.ProgramPath + menu.CommandTail) + "\n");
  // A termination signal while the program runs is passed on to it, and the
  // menu ends as soon as the program has ended.
  ProgramEnd end;
  if (menu.DirectExec) {
    end = RunProgramEnd(menu.ProgramPath, menu.CommandTail, ProgramWait::PassOnTermination);
  } else {
    std::string command = menu.CommandTail.substr(ProcessorSwitch().size());
    // "/C" with nothing runs nothing; an empty command would start an
    // interactive command processor instead.
    end = RunCommandEnd(command.empty() ? " " : command, ProgramWait::PassOnTermination);
  }
  int terminated = end.passedSignal != 0 ? end.passedSignal : TerminationSignal();
  if (terminated != 0) throw MenuTerminated{terminated};
  ShellReport shell;
  if (end.started && !menu.DirectExec) shell = ReadShellExitCode(end);
  if (!end.started) {
    ShowDosError(menu, DosErrorOfErrno(end.startErrno));
  } else if (end.signal != 0 || shell.signal != 0) {
    ShowProgramKilled(menu, end.signal != 0 ? end.signal : shell.signal);
  } else if (shell.dosError != 0) {
    ShowDosError(menu, shell.dosError);
  } else if (menu.PressAfter) {
    PressAKey(menu);
  }
  menu.PressAfter = false;
  TakeTerminalBack(menu);
  ReadLoggedDrive(menu);
}

void RunProgramLine(MenuState& menu, int entry) {
  BuildCommand(menu, entry);
  ExecuteCommand(menu);
}

void RunCommandLine(MenuState& menu) {
  PutText(menu, "Command line: ");
  std::string line = ReadInputLine(menu);
  BuildTypedCommand(menu, line);
  menu.ClearBefore = true;
  menu.PressAfter = true;
  ExecuteCommand(menu);
}

// Starting other programs.
#pragma once

#include <string>
#include <string_view>

// Runs a command through the command processor and waits for it: COMSPEC with
// "/C" and the command when COMSPEC is set, else "/bin/sh -c". An empty
// command starts an interactive one (COMSPEC, else $SHELL or /bin/sh).
// Answers the exit code, or -1 with error set when it could not be started.
int RunCommand(std::string_view command, std::string& error);
// Starts a program named by its DOS name (NAME.EXE, NAME.COM; when that file
// does not exist, the name without its extension, then the PATH) with its
// parameter text split at blanks, and waits for it. Exit code, or -1.
int RunProgram(std::string_view dosName, std::string_view parameters, std::string& error);

// How a started program ended, for callers that must tell a program that
// could not start or was killed from one that ended by itself.
struct ProgramEnd {
  bool started = false;      // false: it could not be started (startErrno, error)
  int startErrno = 0;        // errno of the failed start
  int exitCode = -1;         // its exit code when it ended by itself, else -1
  int signal = 0;            // the signal that ended it, else 0
  std::string error;         // host text of a failed start
  bool leftRunning = false;  // the wait was given up (ProgramWait::UntilTermination)
  // With ProgramWait::PassOnTermination: the termination signal (SIGTERM,
  // SIGHUP) that came while the program ran and was passed on to it, else 0.
  int passedSignal = 0;
};

// How long the caller waits for a started program.
enum class ProgramWait {
  ToItsEnd,
  // Until it ends or SIGTERM or SIGHUP arrives: then the wait ends at once,
  // leftRunning set, the started program runs on by itself, and the signal
  // is raised again for the caller's own handler. Other signals (a resized
  // terminal, ^Z) are handled as ever meanwhile.
  UntilTermination,
  // Until it ends; a SIGTERM or SIGHUP sent to this process meanwhile is not
  // held until then but passed on to the program at once and reported in
  // passedSignal (instead of reaching this process's own handler) for the
  // caller to end itself; a second one stops the wait, the program left to
  // itself.
  PassOnTermination,
};
ProgramEnd RunCommandEnd(std::string_view command, ProgramWait wait = ProgramWait::ToItsEnd);
ProgramEnd RunProgramEnd(std::string_view dosName, std::string_view parameters,
                         ProgramWait wait = ProgramWait::ToItsEnd);

// A name put into a command for /bin/sh, so that it reaches the program as
// written: a name of letters, digits "._-+/:,@%=" stands as it is, any
// other (blanks, "\", ";", quotes, ...) is put in single quotes.
std::string QuotedForShell(std::string_view name);

// The name of the command processor used, for messages.
std::string CommandProcessorName();

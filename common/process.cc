#include "common/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "common/dosname.h"
#include "common/environment.h"
#include "common/text.h"

namespace {

// The host program a DOS program name stands for: the file itself, else the
// name without ".EXE" or ".COM", else (for a bare name) a PATH search.
std::string ProgramPath(std::string_view dosName) {
  HostName name = MapDosName(dosName, false);
  if (name.valid && name.device == HostDevice::None) return name.path;
  std::string stem(dosName);
  std::size_t dot = stem.rfind('.');
  std::size_t slash = stem.find_last_of("\\/:");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    std::string extension = AsciiUpcase(stem.substr(dot));
    if (extension == ".EXE" || extension == ".COM") {
      stem.erase(dot);
      name = MapDosName(stem, false);
      if (name.valid && name.device == HostDevice::None) return name.path;
    }
  }
  if (slash == std::string::npos) return AsciiLowercase(stem);  // execvp searches PATH
  return {};
}

ProgramEnd StartFailed(int code, std::string error) {
  ProgramEnd end;
  end.startErrno = code;
  end.error = std::move(error);
  return end;
}

// SIGTERM and SIGHUP, and SIGCHLD: the signals a wait that ends at a
// termination signal waits for. While they are held back their handlers do
// not run; WaitUntilTermination takes them itself.
sigset_t WaitedSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  sigaddset(&signals, SIGCHLD);
  return signals;
}

// Waits for the child's end or for SIGTERM or SIGHUP (held back by the
// caller). Answers the termination signal taken, 0 when the child ended.
int WaitUntilTermination(pid_t child, int& status) {
  const sigset_t waited = WaitedSignals();
  for (;;) {
    pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child || (ended < 0 && errno != EINTR)) return 0;
    // A second at most: an end whose SIGCHLD was lost is still seen.
    timespec second{1, 0};
    int signal = sigtimedwait(&waited, nullptr, &second);
    if (signal == SIGTERM || signal == SIGHUP) return signal;
  }
}

// Waits for the child with the signals of WaitedSignals blocked, taking
// each as it comes: a termination signal is passed on to the child (a
// second one stops the wait); the child's end ends the wait. Blocked, no
// signal can slip in between the look at the child and the wait.
// Answers the termination signal passed on, else 0; `ended` tells whether
// status holds the child's end.
int WaitPassingOn(pid_t child, int& status, bool& ended) {
  const sigset_t signals = WaitedSignals();
  int passed = 0;
  for (;;) {
    pid_t done = waitpid(child, &status, WNOHANG);
    ended = done == child;
    if (ended || (done < 0 && errno != EINTR)) return passed;
    int signal = sigwaitinfo(&signals, nullptr);
    if (signal != SIGTERM && signal != SIGHUP) continue;
    if (passed != 0) return passed;
    passed = signal;
    kill(child, signal);
  }
}

// Starts argv[0] with argv and waits.
ProgramEnd Run(const std::vector<std::string>& args, ProgramWait wait) {
  if (args.empty() || args[0].empty()) return StartFailed(ENOENT, std::strerror(ENOENT));
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // The child reports a failed exec through this pipe; it closes on success.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return StartFailed(errno, std::strerror(errno));
  std::fflush(stdout);
  // While the child runs, ^C and ^\ at the terminal are for it alone (as
  // system() has it); and a child that dies with the terminal in raw mode
  // must not leave it so.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  termios terminalMode{};
  bool atTerminal = tcgetpgrp(0) == getpgrp() && tcgetattr(0, &terminalMode) == 0;
  // Waiting with termination signals in view, they are held back from before
  // the start, so that none comes between the start and the wait unseen.
  const bool untilTermination = wait == ProgramWait::UntilTermination;
  const bool watched = wait != ProgramWait::ToItsEnd;
  const sigset_t waited = WaitedSignals();
  sigset_t savedMask;
  sigprocmask(SIG_BLOCK, watched ? &waited : nullptr, &savedMask);
  pid_t child = fork();
  if (child < 0) {
    int code = errno;
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    sigprocmask(SIG_SETMASK, &savedMask, nullptr);
    close(report[0]);
    close(report[1]);
    return StartFailed(code, std::strerror(code));
  }
  if (child == 0) {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    sigprocmask(SIG_SETMASK, &savedMask, nullptr);
    close(report[0]);
    execvp(argv[0], argv.data());
    int code = errno;
    ssize_t ignored = write(report[1], &code, sizeof code);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int code = 0;
  ssize_t got;
  do {
    got = read(report[0], &code, sizeof code);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  int termination = 0;
  bool ended = true;
  int passed = 0;
  if (untilTermination) {
    termination = WaitUntilTermination(child, status);
  } else if (wait == ProgramWait::PassOnTermination) {
    passed = WaitPassingOn(child, status, ended);
  } else {
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  const bool leftRunning = termination != 0;
  if (atTerminal && !leftRunning) tcsetattr(0, TCSADRAIN, &terminalMode);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  if (watched) {
    // A SIGCHLD still pending is dropped when unblocked (its action is to be
    // ignored).
    sigprocmask(SIG_SETMASK, &savedMask, nullptr);
    if (termination != 0) raise(termination);  // for the program's own handler
  }
  if (got == static_cast<ssize_t>(sizeof code)) {
    return StartFailed(code, args[0] + ": " + std::strerror(code));
  }
  ProgramEnd end;
  end.started = true;
  end.leftRunning = leftRunning;
  end.passedSignal = passed;
  if (leftRunning || !ended) return end;
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

// The exit code; 128 + the signal number when a signal ended the program (as
// a shell reports it); -1 with error set when it could not start.
int ExitCodeOf(const ProgramEnd& end, std::string& error) {
  if (!end.started) {
    error = end.error;
    return -1;
  }
  return end.signal != 0 ? 128 + end.signal : end.exitCode;
}

bool ShellSafe(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("._-+/:,@%=").find(c) != std::string_view::npos;
}

}  // namespace

std::string QuotedForShell(std::string_view name) {
  bool safe = !name.empty();
  for (char c : name) safe = safe && ShellSafe(c);
  if (safe) return std::string(name);
  std::string quoted = "'";
  for (char c : name) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string CommandProcessorName() {
  std::string comspec = GetEnvironment("COMSPEC");
  return comspec.empty() ? "/bin/sh" : comspec;
}

ProgramEnd RunCommandEnd(std::string_view command, ProgramWait wait) {
  std::string comspec = GetEnvironment("COMSPEC");
  std::vector<std::string> args;
  if (!comspec.empty()) {
    args.push_back(ProgramPath(comspec));
    if (!command.empty()) {
      args.push_back("/C");
      args.emplace_back(command);
    }
  } else if (command.empty()) {
    std::string shell = GetEnvironment("SHELL");
    args.push_back(shell.empty() ? "/bin/sh" : shell);
  } else {
    args = {"/bin/sh", "-c", std::string(command)};
  }
  return Run(args, wait);
}

int RunCommand(std::string_view command, std::string& error) {
  return ExitCodeOf(RunCommandEnd(command), error);
}

ProgramEnd RunProgramEnd(std::string_view dosName, std::string_view parameters, ProgramWait wait) {
  std::vector<std::string> args{ProgramPath(dosName)};
  std::size_t i = 0;
  while (i < parameters.size()) {
    while (i < parameters.size() && (parameters[i] == ' ' || parameters[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < parameters.size() && parameters[i] != ' ' && parameters[i] != '\t') ++i;
    if (i > start) args.emplace_back(parameters.substr(start, i - start));
  }
  return Run(args, wait);
}

int RunProgram(std::string_view dosName, std::string_view parameters, std::string& error) {
  return ExitCodeOf(RunProgramEnd(dosName, parameters), error);
}

// Runs the real astarn program in the scratch directory, as a user or a
// build tool would: its exit code, standard output and standard error.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/assembler/asm_fixture.h"

extern char** environ;

struct ProgramRun {
  int code = -1;  // the exit code; -1 when a signal ended the program
  std::string out, err;
};

// Where a started program's standard streams go.
struct ProgramStreams {
  int input = -1;               // a descriptor for standard input; -1: /dev/null
  std::string out = "out.txt";  // standard output, a file in the scratch directory
  std::string err = "err.txt";  // standard error, likewise
};

class ProgramTest : public AsmTest {
 protected:
  // Starts astarn with the words of a command line; `environment` lines
  // ("NAME=value") are added to this process's environment.
  pid_t Start(const std::vector<std::string>& args,
              const std::vector<std::string>& environment = {},
              const ProgramStreams& streams = {}) {
    std::vector<std::string> settings = environment;
    std::vector<char*> envp;
    for (std::string& e : settings) envp.push_back(e.data());
    for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    std::vector<char*> argv;
    std::string program = ASTARN_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams.input >= 0) {
      posix_spawn_file_actions_adddup2(&actions, streams.input, 0);
    } else {
      posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, streams.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, streams.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  // Waits for a started program and takes its output (the files go).
  ProgramRun Finish(pid_t pid, const ProgramStreams& streams = {}) {
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Get(streams.out);
    run.err = Get(streams.err);
    std::filesystem::remove(dir_ + "/" + streams.out);
    std::filesystem::remove(dir_ + "/" + streams.err);
    return run;
  }

  ProgramRun Execute(const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {}) {
    return Finish(Start(args, environment));
  }
};

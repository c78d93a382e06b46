#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace quillark::testing {

struct CommandResult {
  int status = -1;  // the exit status, -1 when the program did not exit by itself
  int signal = 0;   // the signal that ended it, 0 when it exited
  std::string out;
  std::string err;
};

// Runs a program with arguments, no shell involved, and collects what it wrote. `prepare` runs
// in the child just before the program starts, to change what it starts with (descriptors,
// limits, environment). A program still running after a minute is ended with SIGALRM.
inline CommandResult RunCommand(const std::vector<std::string>& command,
                                const std::function<void()>& prepare = {}) {
  TempDir capture;
  const std::string outPath = capture / "out", errPath = capture / "err";
  std::vector<char*> argv;
  for (const std::string& argument : command)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + command[0]);
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    close(out);
    close(err);
    if (prepare) prepare();
    alarm(60);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wait = 0;
  waitpid(child, &wait, 0);
  CommandResult result;
  result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  result.signal = WIFSIGNALED(wait) ? WTERMSIG(wait) : 0;
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

}  // namespace quillark::testing

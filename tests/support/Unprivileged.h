#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace quillark::testing {

// Runs `work` without root's rights, so that file permissions apply as they do for users:
// as root in a child process as user "nobody", otherwise right here. Returns what `work`
// returned.
inline std::string RunUnprivileged(const std::function<std::string()>& work) {
  if (geteuid() != 0) return work();
  int channel[2];
  if (pipe(channel) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string result = "could not drop privileges";
    if (setgid(65534) == 0 && setuid(65534) == 0) result = work();
    const ssize_t ignored = write(channel[1], result.data(), result.size());
    (void)ignored;
    _exit(0);
  }
  close(channel[1]);
  std::string result;
  char part[256];
  for (ssize_t n; (n = read(channel[0], part, sizeof part)) > 0;)
    result.append(part, n);
  close(channel[0]);
  waitpid(child, nullptr, 0);
  return result;
}

}  // namespace quillark::testing

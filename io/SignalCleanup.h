#pragma once

#include <csignal>
#include <string>

namespace quillark {

// Makes writing safe from the signals that end a process: each one that can be caught
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGPIPE, the real-time signals and the
// others whose default action ends the process) removes the temporary files being written
// (see WatchTemporaryFile), then ends the process as it would have; a file-size limit fails
// the write with EFBIG instead of ending the process with SIGXFSZ. Signals that the process
// ignores or handles itself are left so. Only the first call does anything.
void PrepareForSignals();

// Holds those signals back in this thread for its lifetime, so that a temporary
// file and the watch on it come and go together; in a program with other threads a signal
// that one of them takes in between can still leave the file behind.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// A temporary file that those signals remove, watched and forgotten while the signals are
// held. Files that belong together (a table and its header) are watched at once, up to a few;
// returns the watch to forget, -1 when none is free (the file then stays on a signal).
// SIGKILL cannot be caught: temporary files then remain.
int WatchTemporaryFile(const std::string& path);
// Forgets a watch; -1 is none.
void ForgetTemporaryFile(int watch);

}  // namespace quillark

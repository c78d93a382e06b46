#pragma once

#include <csignal>
#include <string>

namespace quillark {

// Makes writing safe from the signals that end a process: SIGTERM, SIGINT and SIGHUP remove
// the temporary file being written (see WatchTemporaryFile), then end the process as they
// would have; a file-size limit fails the write with EFBIG instead of ending the process with
// SIGXFSZ. Signals that the process ignores or handles itself are left so. Only the first
// call does anything.
void PrepareForSignals();

// Holds SIGTERM, SIGINT and SIGHUP back in this thread for its lifetime, so that a temporary
// file and the watch on it come and go together.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// The temporary file that those signals remove: one at a time, set and forgotten while the
// signals are held. SIGKILL cannot be caught; a temporary file then remains.
void WatchTemporaryFile(const std::string& path);
void ForgetTemporaryFile();

}  // namespace quillark

#include "io/SignalCleanup.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iterator>

namespace quillark {
namespace {

// What the handler may touch: fixed buffers and lock-free flags, both safe in a signal
// handler. A temporary name is its target's folder and name with a few characters more.
struct Watch {
  std::atomic<bool> taken{false};  // by a file, whose name may still be being copied
  std::atomic<bool> ready{false};  // the name is complete
  char path[PATH_MAX + 64];
};
Watch watches[4];
static_assert(std::atomic<bool>::is_always_lock_free);

// Whether a signal's default action ends the process and a handler can be put in its place.
bool EndsTheProcess(int signal) {
  switch (signal) {
    case SIGKILL:
    case SIGSTOP:  // cannot be caught
    case SIGXFSZ:  // fails the write with EFBIG instead
    case SIGCHLD:
    case SIGCONT:
    case SIGURG:
    case SIGWINCH:  // ignored
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:  // stop the process
      return false;
    default:
      return true;
  }
}

// Every such signal, the real-time ones included; those the C library keeps for itself stay
// out, as sigaddset refuses them.
sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal = 1; signal < NSIG; ++signal)
    if (EndsTheProcess(signal)) sigaddset(&set, signal);
  return set;
}

// Async-signal-safe: unlink, sigaction, sigprocmask and raise only.
extern "C" void RemoveAndEnd(int signal) {
  for (const Watch& watch : watches) {
    if (watch.ready.load(std::memory_order_acquire)) unlink(watch.path);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

bool Install() {
  struct sigaction current {};
  const sigset_t ending = EndingSignals();
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&ending, signal) != 1) continue;
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveAndEnd;
    cleanup.sa_mask = ending;
    sigaction(signal, &cleanup, nullptr);
  }
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    signal(SIGXFSZ, SIG_IGN);
  }
  return true;
}

}  // namespace

void PrepareForSignals() {
  static const bool installed = Install();
  (void)installed;
}

SignalsHeld::SignalsHeld() {
  const sigset_t held = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

SignalsHeld::~SignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

int WatchTemporaryFile(const std::string& path) {
  for (int i = 0; i < static_cast<int>(std::size(watches)); ++i) {
    Watch& watch = watches[i];
    bool expected = false;
    if (path.size() >= sizeof watch.path || !watch.taken.compare_exchange_strong(expected, true)) {
      continue;
    }
    std::memcpy(watch.path, path.c_str(), path.size() + 1);
    watch.ready.store(true, std::memory_order_release);
    return i;
  }
  return -1;
}

void ForgetTemporaryFile(int watch) {
  if (watch < 0) return;
  watches[watch].ready.store(false, std::memory_order_release);
  watches[watch].taken.store(false, std::memory_order_release);
}

}  // namespace quillark

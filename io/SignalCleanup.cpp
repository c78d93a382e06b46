#include "io/SignalCleanup.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace quillark {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// What the handler may touch: a fixed buffer and a lock-free flag, both safe in a signal
// handler. A temporary name is its target's folder and name with a few characters more.
char watched[PATH_MAX + 64];
std::atomic<bool> watching{false};
static_assert(std::atomic<bool>::is_always_lock_free);

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals)
    sigaddset(&set, signal);
  return set;
}

// Async-signal-safe: unlink, sigaction, sigprocmask and raise only.
extern "C" void RemoveAndEnd(int signal) {
  if (watching.load(std::memory_order_acquire)) unlink(watched);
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
  for (const int signal : kEndingSignals) {
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveAndEnd;
    cleanup.sa_mask = EndingSignals();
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

void WatchTemporaryFile(const std::string& path) {
  if (path.size() >= sizeof watched) return;
  watching.store(false, std::memory_order_release);
  std::memcpy(watched, path.c_str(), path.size() + 1);
  watching.store(true, std::memory_order_release);
}

void ForgetTemporaryFile() {
  watching.store(false, std::memory_order_release);
}

}  // namespace quillark

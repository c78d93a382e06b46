/*
 * Passes buffers from a caller to one writing thread through a single slot. A non-null data_ means
 * a buffer is waiting or being written; only Run() sets it back to null, which lets the next
 * Write(), Wait() or the destructor go on.
 */
#include "io/WriterThread.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/SignalCleanup.h"

namespace quillark {

int WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // After 4 of 10 bytes, the next call starts at data + 4 with 6 left.
    data += written;
    size -= static_cast<size_t>(written);
  }
  return 0;
}

WriterThread::WriterThread(int fd, bool startWriteback) : fd_(fd), startWriteback_(startWriteback) {
  // The thread inherits the held signals' mask and keeps it.
  const SignalsHeld held;
  thread_ = std::thread(&WriterThread::Run, this);
}

WriterThread::~WriterThread() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return data_ == nullptr; });
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

int WriterThread::Write(const char* data, size_t size) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return data_ == nullptr; });
  // A failure closes the slot for good, so no later success can overwrite error_.
  if (error_ == 0 && size > 0) {
    data_ = data;
    size_ = size;
    lock.unlock();
    changed_.notify_all();
  }
  return error_;
}

int WriterThread::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return data_ == nullptr; });
  return error_;
}

void WriterThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return data_ != nullptr || ending_; });
    // Tested before ending_, so a buffer still in the slot is written first.
    if (data_ == nullptr) return;
    const char* const data = data_;
    const size_t size = size_;
    // data_ stays set while unlocked, which keeps callers waiting.
    lock.unlock();
    const int error = WriteAll(fd_, data, size);
    if (error == 0 && startWriteback_) {
      // Only a hint: the file is complete without it.
      sync_file_range(fd_, written_, static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
    }
    // Offset of the next buffer, 150 after buffers of 100 and 50 bytes; the hint's ranges fit only
    // if fd_ started at offset 0.
    written_ += static_cast<off_t>(size);
    lock.lock();
    error_ = error;
    data_ = nullptr;
    lock.unlock();
    changed_.notify_all();
    lock.lock();
  }
}

}  // namespace quillark

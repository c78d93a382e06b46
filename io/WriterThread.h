#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace quillark {

// Writes all of `size` bytes to `fd`, retrying interrupted and partial writes; returns 0, or
// the errno of the write that failed.
int WriteAll(int fd, const char* data, size_t size);

// Writes a file's buffers on a thread of its own, one at a time, while the caller fills the
// next. With `startWriteback`, each buffer's write-back to the disk is started as soon as it
// is written: a file renamed over another is otherwise written back during the rename (ext4
// does this, so that a crash does not leave the name on an empty file), which makes the
// rename as slow as the file is long. The thread holds back the signals that remove
// temporary files, so that they are handled where those files are created and watched.
class WriterThread {
 public:
  WriterThread(int fd, bool startWriteback);
  // Waits for the buffer being written, then ends the thread.
  ~WriterThread();
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  // Waits until the buffer handed over before is written, then hands over `size` bytes of
  // `data`, which stay the thread's until the next Write() or Wait(). Returns the errno of
  // the first write that failed, 0 while none has; after a failure nothing more is written.
  int Write(const char* data, size_t size);
  // Waits until the buffer handed over is written; returns as Write() does.
  int Wait();

 private:
  void Run();

  const int fd_;
  const bool startWriteback_;
  off_t written_ = 0;  // the thread's alone
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* data_ = nullptr;  // the buffer handed over, nullptr when none
  size_t size_ = 0;
  int error_ = 0;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace quillark

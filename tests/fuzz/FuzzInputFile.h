#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace quillark::fuzzing {

// An in-memory file with a path, so that readers that open files by name can be fed one
// input after another without touching the disk.
class FuzzInputFile {
 public:
  FuzzInputFile() : fd_(memfd_create("fuzz-input", 0)) {
    if (fd_ < 0) std::abort();
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~FuzzInputFile() { close(fd_); }
  FuzzInputFile(const FuzzInputFile&) = delete;
  FuzzInputFile& operator=(const FuzzInputFile&) = delete;

  // Makes the file hold exactly these bytes and returns its path.
  const std::string& Hold(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    size_t done = 0;
    while (done < size) {
      const ssize_t part = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (part <= 0) std::abort();
      done += static_cast<size_t>(part);
    }
    return path_;
  }

 private:
  int fd_;
  std::string path_;
};

}  // namespace quillark::fuzzing

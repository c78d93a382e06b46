#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillark {

// A picture file open for reading. Opening raises EFOpenError with the system's reason, or
// with what the file is when it is not a regular file.
class TFileStream {
 public:
  explicit TFileStream(const std::string& path);
  ~TFileStream();
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  uint64_t Size() const { return size_; }
  uint64_t Position() const { return position_; }
  void Seek(uint64_t position) { position_ = position; }
  // Reads up to `count` bytes at the position and advances it; returns how many were read,
  // fewer only at the end of the file. A failing read raises EFReadError.
  size_t Read(void* buffer, size_t count);
  // Reads exactly `count` bytes or raises EReadError.
  void ReadBuffer(void* buffer, size_t count);

 private:
  std::string path_;
  int fd_;
  uint64_t size_ = 0;
  uint64_t position_ = 0;
};

}  // namespace quillark

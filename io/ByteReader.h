#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "io/FileStream.h"

namespace quillark {

// A file read byte by byte from a place on, a block at a time; what is skipped is not read.
class TByteReader {
 public:
  explicit TByteReader(TFileStream& stream, uint64_t start = 0)
      : stream_(stream), blockStart_(start) {}

  // False at the end of the file.
  bool Next(uint8_t& byte) {
    if (next_ == end_) {
      blockStart_ += end_;
      stream_.Seek(blockStart_);
      end_ = stream_.Read(block_.data(), block_.size());
      next_ = 0;
      if (end_ == 0) return false;
    }
    byte = block_[next_++];
    return true;
  }
  void Skip(uint64_t count) {
    const uint64_t inBlock = std::min<uint64_t>(count, end_ - next_);
    next_ += inBlock;
    if (inBlock == count) return;
    blockStart_ += end_ + (count - inBlock);
    next_ = end_ = 0;
  }
  // Where the next byte lies in the file.
  uint64_t Offset() const { return blockStart_ + next_; }

 private:
  TFileStream& stream_;
  std::array<uint8_t, 16 * 1024> block_;
  uint64_t blockStart_;
  size_t next_ = 0;
  size_t end_ = 0;
};

}  // namespace quillark

/*
 * Quantises rows into a buffer until a group is full, then packs it and hands it on. Finish must
 * follow the last row, or a part-filled group is lost.
 */
#include "format/LevelPacker.h"

#include <algorithm>
#include <cassert>

namespace quillark {

LevelPacker::LevelPacker(const LevelFormat& format, const LevelChoice& choice, int width,
                         ByteSink& out)
    : format_(format),
      width_(width),
      out_(out),
      quantiser_(format.levels, choice, width),
      levels_(static_cast<size_t>(width) * format.rowsPerGroup),
      bytes_(format.GroupBytes(width)) {}

void LevelPacker::TakeRow(int y, const uint32_t* colours, const uint8_t*) {
  // Rows must arrive consecutively from 0: bytes written give the groups done, and rowsHeld_ the
  // place within the current one.
  assert(y == static_cast<int>(written_ / bytes_.size()) * format_.rowsPerGroup + rowsHeld_);
  quantiser_.QuantiseRow(y, colours, levels_.data() + static_cast<size_t>(rowsHeld_) * width_);
  if (++rowsHeld_ == format_.rowsPerGroup) PackGroup(rowsHeld_);
}

size_t LevelPacker::Finish() {
  if (rowsHeld_ != 0) PackGroup(rowsHeld_);
  return written_;
}

void LevelPacker::PackGroup(int rows) {
  std::fill(bytes_.begin(), bytes_.end(), 0);
  // After a short group, levels_ still holds older rows, so pack must heed the row count.
  format_.pack(levels_.data(), width_, rows, bytes_.data());
  out_.TakeBytes(bytes_.data(), bytes_.size());
  written_ += bytes_.size();
  rowsHeld_ = 0;
}

}  // namespace quillark

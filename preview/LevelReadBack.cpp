/*
 * Gathers a level table's bytes into groups, decodes each full group and passes its rows to the
 * sink as greys. Take fills group_ and calls ReadGroup when it is full; ReadGroup moves y_ on and
 * empties the group for the next. Finish comes last and accepts only a table that ended exactly on
 * its last row.
 */
#include "preview/LevelReadBack.h"

#include <algorithm>
#include <string>

#include "firmware/quillark_levels.h"
#include "picture/Colour.h"
#include "preview/PreviewError.h"

namespace quillark {
LevelReadBack::LevelReadBack(int format, int width, int height, size_t groupBytes, int rowsPerGroup,
                             bool inverted, RowSink& rows)
    : format_(format),
      width_(width),
      height_(height),
      rowsPerGroup_(rowsPerGroup),
      inverted_(inverted),
      rows_(rows),
      group_(groupBytes),
      row_(static_cast<size_t>(width)) {}

void LevelReadBack::Take(const DataUnit* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (y_ >= height_) RefuseMisread(width_, height_);
    group_[held_++] = static_cast<uint8_t>(bytes[i]);
    if (held_ == group_.size()) ReadGroup();
  }
}

void LevelReadBack::ReadGroup() {
  // The last group may hold fewer rows than it has room for: at height 20 with pages of eight, the
  // third yields 4.
  const int rows = std::min(rowsPerGroup_, height_ - y_);
  const unsigned int top = quillark_levels(format_) - 1;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < width_; ++x) {
      const int level =
          quillark_level(group_.data(), group_.size(), format_, static_cast<unsigned long>(width_),
                         static_cast<unsigned long>(rows), x, y);
      if (level < 0) RefuseMisread(width_, height_);
      // With four levels top is 3, so an inverted level 1 becomes 2. The check above keeps a
      // negative level out of the cast.
      const uint8_t grey =
          quillark_level_grey(format_, inverted_ ? top - static_cast<unsigned int>(level) : level);
      row_[x] = RGB(grey, grey, grey);
    }
    rows_.TakeRow(y_ + y, row_.data(), nullptr);
  }
  y_ += rows;
  held_ = 0;
}

void LevelReadBack::Finish() {
  if (held_ != 0 || y_ != height_) RefuseMisread(width_, height_);
}

}  // namespace quillark

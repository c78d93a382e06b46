/*
 * Turns index-table bytes, arriving in pieces of any size, back into rows of colours. Take gathers
 * them in a buffer of one row, ReadRow converts each full buffer and passes it to the sink, and
 * Finish, called after the last Take, checks that the table ended exactly with its last row.
 */
#include "preview/IndexReadBack.h"

#include <string>
#include <utility>

#include "firmware/quillark_indices.h"
#include "picture/Colour.h"
#include "preview/PreviewError.h"
#include "preview/WordColour.h"

namespace quillark {
IndexReadBack::IndexReadBack(int format, int width, int height, size_t rowBytes,
                             std::vector<uint16_t> palette, RowSink& rows)
    : format_(format),
      width_(width),
      height_(height),
      palette_(std::move(palette)),
      rows_(rows),
      bytes_(rowBytes),
      row_(static_cast<size_t>(width)) {}

void IndexReadBack::Take(const DataUnit* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (y_ >= height_) RefuseMisread(width_, height_);
    bytes_[held_++] = static_cast<uint8_t>(bytes[i]);
    if (held_ == bytes_.size()) ReadRow();
  }
}

void IndexReadBack::ReadRow() {
  for (int x = 0; x < width_; ++x) {
    // The buffer holds a single row, so the reader is given a table one row high and asked for row
    // 0.
    const int index = quillark_index(bytes_.data(), bytes_.size(), format_,
                                     static_cast<unsigned long>(width_), 1, x, 0);
    // With 16 palette entries, index 16 is refused; without a palette the index is itself an
    // RGB332 byte.
    if (index < 0 || (!palette_.empty() && static_cast<size_t>(index) >= palette_.size()))
      RefuseMisread(width_, height_);
    row_[x] = WordColour(palette_.empty()
                             ? quillark_rgb332_colour(static_cast<uint8_t>(index))
                             : quillark_palette_colour(
                                   palette_.data(), static_cast<unsigned>(palette_.size()), index));
  }
  rows_.TakeRow(y_++, row_.data(), nullptr);
  held_ = 0;
}

void IndexReadBack::Finish() {
  // Bytes still held mean a row was cut short.
  if (held_ != 0 || y_ != height_) RefuseMisread(width_, height_);
}

}  // namespace quillark

/*
 * Rebuilds rows of ink colours from two one-bit planes that arrive one after the other. Take
 * stores the whole black plane first, since a pixel needs its bit from both planes, then gathers
 * the colour plane a row at a time. Each full colour row goes through ReadRow, which pairs it with
 * the black row at y_ and moves on. Finish refuses a table that stopped early.
 */
#include "preview/PlanesReadBack.h"

#include <string>

#include "firmware/quillark_planes.h"
#include "preview/PreviewError.h"

namespace quillark {
PlanesReadBack::PlanesReadBack(int width, int height, bool inverted,
                               const std::array<uint32_t, 3>& inks, RowSink& rows)
    : width_(width),
      height_(height),
      inverted_(inverted),
      inks_(inks),
      rows_(rows),
      stride_((static_cast<size_t>(width) + 7) / 8),
      colour_(stride_),
      row_(static_cast<size_t>(width)) {
  // A row takes whole bytes: a width of 10 gives a stride of 2.
  black_.reserve(stride_ * static_cast<size_t>(height));
}

void PlanesReadBack::Take(const DataUnit* bytes, size_t count) {
  const size_t planeBytes = stride_ * static_cast<size_t>(height_);
  for (size_t i = 0; i < count; ++i) {
    if (black_.size() < planeBytes) {
      black_.push_back(static_cast<uint8_t>(bytes[i]));
      continue;
    }
    if (y_ >= height_) RefuseMisread(width_, height_);
    colour_[held_++] = static_cast<uint8_t>(bytes[i]);
    if (held_ == stride_) ReadRow();
  }
}

void PlanesReadBack::ReadRow() {
  const uint8_t* const black = black_.data() + static_cast<size_t>(y_) * stride_;
  for (int x = 0; x < width_; ++x) {
    // Both pointers are already at the row's start, so the reader is told of a picture one row
    // high and asked for row 0.
    const int ink = quillark_plane_pixel(black, colour_.data(), static_cast<uint32_t>(stride_),
                                         static_cast<uint16_t>(width_), 1, inverted_,
                                         static_cast<uint16_t>(x), 0);
    if (ink < 0) RefuseMisread(width_, height_);
    row_[x] = inks_[ink == QUILLARK_PLANE_BLACK ? 0 : ink == QUILLARK_PLANE_PAPER ? 1 : 2];
  }
  rows_.TakeRow(y_++, row_.data(), nullptr);
  held_ = 0;
}

void PlanesReadBack::Finish() {
  if (held_ != 0 || y_ != height_) RefuseMisread(width_, height_);
}

}  // namespace quillark

/*
 * Serves a fixed grid of colours through the ColourSource interface, giving kInvalidColour for
 * places outside it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "picture/ColourSource.h"
#include "picture/Raster.h"

namespace quillark::testing {

// A surface of exactly the given colours, row by row.
class PixelGrid final : public ColourSource {
 public:
  // `colours` needs width * height entries, since ReadRow finds a pixel at y * width + x.
  PixelGrid(int width, int height, std::vector<uint32_t> colours)
      : width_(width), height_(height), colours_(std::move(colours)) {}

  // With a width of 3, a `count` of 5 gives three colours and two kInvalidColour.
  void ReadRow(int y, int count, uint32_t* colours) const override {
    for (int x = 0; x < count; ++x) {
      colours[x] = y >= 0 && y < height_ && x < width_
                       ? colours_[static_cast<size_t>(y) * width_ + x]
                       : kInvalidColour;
    }
  }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> colours_;
};

}  // namespace quillark::testing

#pragma once

#include <cstdint>
#include <vector>

#include "platform/ColourSource.h"
#include "platform/Raster.h"

namespace quillark::testing {

// A surface of exactly the given colours, row by row.
class PixelGrid final : public ColourSource {
 public:
  PixelGrid(int width, int height, std::vector<uint32_t> colours)
      : width_(width), height_(height), colours_(std::move(colours)) {}

  uint32_t ColourAt(int x, int y) const override {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColour;
    return colours_[static_cast<size_t>(y) * width_ + x];
  }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> colours_;
};

}  // namespace quillark::testing

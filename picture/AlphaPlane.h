#pragma once

#include <cstdint>
#include <vector>

namespace quillark {

// How opaque the pixels of a picture's top-left part are, 0 (transparent) to 255, row by row.
struct AlphaPlane {
  int width = 0;
  int height = 0;
  // Empty for a picture without transparency.
  std::vector<uint8_t> values;

  // 255 wherever the plane holds nothing.
  uint8_t At(int x, int y) const {
    if (values.empty() || x < 0 || y < 0 || x >= width || y >= height) return 255;
    return values[static_cast<size_t>(y) * width + x];
  }
};

}  // namespace quillark

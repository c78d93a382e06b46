#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark {

// Keeps the rows it is handed in a raster already sized for them; its alpha plane appears with
// the first row that has one.
class RasterRows final : public RowSink {
 public:
  explicit RasterRows(Raster& raster) : raster_(raster) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    // Iterators, not indices: a picture of no columns has empty planes.
    const ptrdiff_t start = static_cast<ptrdiff_t>(y) * raster_.width;
    std::copy_n(colours, raster_.width, raster_.colours.begin() + start);
    if (alpha == nullptr) return;
    raster_.alpha.resize(raster_.colours.size(), 255);
    std::copy_n(alpha, raster_.width, raster_.alpha.begin() + start);
  }

 private:
  Raster& raster_;
};

}  // namespace quillark

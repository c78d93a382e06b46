#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark::fuzzing {

// Aborts unless the rows handed over are exactly the raster's, from the top: its colours, and
// its alpha where it has alpha, none where it has not.
class SameRows final : public RowSink {
 public:
  explicit SameRows(const Raster& raster) : raster_(raster) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y != rows_++ || y >= raster_.height) std::abort();
    const size_t start = static_cast<size_t>(y) * raster_.width;
    if (!std::equal(colours, colours + raster_.width, raster_.colours.begin() + start)) {
      std::abort();
    }
    if ((alpha == nullptr) != raster_.alpha.empty()) std::abort();
    if (alpha != nullptr &&
        !std::equal(alpha, alpha + raster_.width, raster_.alpha.begin() + start)) {
      std::abort();
    }
  }
  int Rows() const { return rows_; }

 private:
  const Raster& raster_;
  int rows_ = 0;
};

}  // namespace quillark::fuzzing

#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark::testing {

// Gathers the rows a reader hands over into a raster, checking that they come from the top,
// one after another, without alpha.
class RecordedRows final : public RowSink {
 public:
  explicit RecordedRows(int width) { raster.width = width; }
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    EXPECT_EQ(y, raster.height) << "rows out of order";
    EXPECT_EQ(alpha, nullptr);
    raster.colours.insert(raster.colours.end(), colours, colours + raster.width);
    ++raster.height;
  }

  Raster raster;
};

}  // namespace quillark::testing

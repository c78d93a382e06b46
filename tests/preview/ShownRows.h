#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark::testing {

// The rows a read-back hands over, which must come from the top, each once, opaque.
class ShownRows final : public RowSink {
 public:
  explicit ShownRows(int width) { picture_.width = width; }
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    EXPECT_EQ(y, picture_.height);
    EXPECT_EQ(alpha, nullptr);
    picture_.colours.insert(picture_.colours.end(), colours, colours + picture_.width);
    ++picture_.height;
  }
  const Raster& Picture() const { return picture_; }

 private:
  Raster picture_;
};

}  // namespace quillark::testing

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "picture/Raster.h"
#include "table/SamplePreview.h"
#include "tests/support/PixelGrid.h"

namespace quillark::testing {

// The pixel words the walk makes of a picture.
inline std::vector<PixelWord> WalkedWords(const Raster& picture, Dither dither) {
  const PixelGrid surface(picture.width, picture.height, picture.colours);
  const auto buffer = std::make_unique<PixelBuffer>();
  const uint32_t count = SamplePreview(surface, picture.width, picture.height, dither, *buffer);
  return {buffer->begin(), buffer->begin() + count};
}

// A picture of width x height colours from a fixed xorshift sequence, every channel value
// from 0 to 255 about equally likely.
inline Raster NoisePicture(int width, int height) {
  Raster picture{width, height, {}};
  uint32_t state = 2463534242u;
  for (int i = 0; i < width * height; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    picture.colours.push_back(state & 0xFFFFFF);
  }
  return picture;
}

}  // namespace quillark::testing

#pragma once

#include <cstdint>

#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

// Pixels of pseudo-random colours, the same on every run; equal neighbours are rare.
inline Raster NoiseRaster(int width, int height) {
  Raster raster{width, height, {}};
  raster.colours.resize(static_cast<size_t>(width) * height);
  Xorshift random;
  for (uint32_t& colour : raster.colours)
    colour = random.Next() & 0xFFFFFF;
  return raster;
}

}  // namespace quillark::testing

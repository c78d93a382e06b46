#pragma once

#include <cstdint>
#include <vector>

#include "picture/Colour.h"

namespace quillark {

// Decoded pixels, row by row from the top, left to right.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> colours;
};

}  // namespace quillark

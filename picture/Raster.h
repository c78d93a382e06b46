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
  // How opaque each pixel was before it was composited onto the background, 0 to 255, laid out
  // like the colours; empty when the picture has no transparency. Its initialiser lets
  // {width, height, colours} leave it out without a warning.
  std::vector<uint8_t> alpha{};
};

}  // namespace quillark

/*
 * Packs a surface's pixels into the buffer row by row and returns their number, width times
 * height.
 */
#include "core/RasterWalk.h"

#include <cassert>

namespace quillark {

uint32_t SamplePreview(const ColourSource& surface, int width, int height, PixelBuffer& buffer) {
  assert(width >= 1 && width <= kMaxTableSide && height >= 1 && height <= kMaxTableSide);
  // Clears what a larger picture may have left beyond the new pixels.
  buffer.fill(0);
  uint32_t position = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      buffer[position++] = PackPixel(surface.ColourAt(x, y));
  }
  return position;
}

}  // namespace quillark

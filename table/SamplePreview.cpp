#include "table/SamplePreview.h"

#include <cassert>

namespace quillark {

uint32_t SamplePreview(const ColourSource& surface, int width, int height, PixelBuffer& buffer) {
  assert(width >= 1 && width <= kMaxTableSide && height >= 1 && height <= kMaxTableSide);
  buffer.fill(0);
  uint32_t row[kMaxTableSide];
  PixelWord* word = buffer.data();
  for (int y = 0; y < height; ++y) {
    surface.ReadRow(y, width, row);
    for (int x = 0; x < width; ++x)
      *word++ = PackPixel(row[x]);
  }
  return static_cast<uint32_t>(width * height);
}

}  // namespace quillark

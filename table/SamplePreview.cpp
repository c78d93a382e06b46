#include "table/SamplePreview.h"

#include <cassert>

#include "table/ErrorDiffusion.h"
#include "table/OrderedDither.h"

namespace quillark {
namespace {

// Reads the rows from the top and hands each to packRow(y, colours, words).
template <typename PackRow>
void Walk(const ColourSource& surface, int width, int height, PixelWord* words, PackRow packRow) {
  uint32_t row[kMaxTableSide];
  for (int y = 0; y < height; ++y, words += width) {
    surface.ReadRow(y, width, row);
    packRow(y, row, words);
  }
}

}  // namespace

uint32_t SamplePreview(const ColourSource& surface, int width, int height, Dither dither,
                       PixelBuffer& buffer) {
  assert(width >= 1 && width <= kMaxTableSide && height >= 1 && height <= kMaxTableSide);
  buffer.fill(0);
  switch (dither) {
    case Dither::None:
      Walk(surface, width, height, buffer.data(),
           [width](int, const uint32_t* colours, PixelWord* words) {
             for (int x = 0; x < width; ++x)
               words[x] = PackPixel(colours[x]);
           });
      break;
    case Dither::Ordered:
      Walk(surface, width, height, buffer.data(),
           [width](int y, const uint32_t* colours, PixelWord* words) {
             for (int x = 0; x < width; ++x)
               words[x] = OrderedPixel(colours[x], x, y);
           });
      break;
    case Dither::Diffusion: {
      ErrorDiffusion diffusion(width);
      Walk(surface, width, height, buffer.data(),
           [&diffusion](int, const uint32_t* colours, PixelWord* words) {
             diffusion.PackRow(colours, words);
           });
      break;
    }
  }
  return static_cast<uint32_t>(width * height);
}

}  // namespace quillark

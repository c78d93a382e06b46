#include "table/SamplePreview.h"

#include <cassert>
#include <stdexcept>

#include "table/ErrorDiffusion.h"
#include "table/OrderedDither.h"

namespace quillark {
namespace {

// Reads the rows from the top, packs each with packRow(y, colours, words) and hands it over.
template <typename PackRow>
void Walk(const ColourSource& surface, int width, int height, PixelRows& rows, PackRow packRow) {
  uint32_t colours[kMaxTableSide];
  PixelWord words[kMaxTableSide];
  for (int y = 0; y < height; ++y) {
    surface.ReadRow(y, width, colours);
    packRow(y, colours, words);
    rows.TakeRow(words, width);
  }
}

}  // namespace

void SamplePreview(const ColourSource& surface, int width, int height, Dither dither,
                   PixelRows& rows) {
  assert(width >= 1 && width <= kMaxTableSide && height >= 1 && height <= kMaxTableSide);
  switch (dither) {
    case Dither::None:
      Walk(surface, width, height, rows, [width](int, const uint32_t* colours, PixelWord* words) {
        for (int x = 0; x < width; ++x)
          words[x] = PackPixel(colours[x]);
      });
      break;
    case Dither::Ordered:
      Walk(surface, width, height, rows, [width](int y, const uint32_t* colours, PixelWord* words) {
        for (int x = 0; x < width; ++x)
          words[x] = OrderedPixel(colours[x], x, y);
      });
      break;
    case Dither::Diffusion: {
      ErrorDiffusion diffusion(width);
      Walk(surface, width, height, rows,
           [&diffusion](int, const uint32_t* colours, PixelWord* words) {
             diffusion.PackRow(colours, words);
           });
      break;
    }
    case Dither::Atkinson:
      // It keeps only three quarters of the error, which suits two or a few grey levels.
      throw std::invalid_argument("RGB565 tables are not dithered the Atkinson way");
  }
}

}  // namespace quillark

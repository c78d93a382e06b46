#include "format/Rgb565Quantiser.h"

#include <stdexcept>

#include "format/OrderedDither.h"
#include "format/PixelWord.h"

namespace quillark {

Rgb565Quantiser::Rgb565Quantiser(Dither dither, int width) : dither_(dither), width_(width) {
  // It keeps only three quarters of the error, which suits two or a few grey levels.
  if (dither == Dither::Atkinson)
    throw std::invalid_argument("RGB565 is not dithered the Atkinson way");
  if (dither == Dither::Diffusion) diffusion_.emplace(width);
}

__attribute__((target_clones("avx2", "default"))) void Rgb565Quantiser::Quantise(
    int y, const uint32_t* colours, const uint8_t*, uint32_t* words) {
  // In locals, which the stores to the words cannot be taken to change: the loops vectorise.
  const uint32_t* __restrict__ in = colours;
  uint32_t* __restrict__ out = words;
  const int width = width_;
  switch (dither_) {
    case Dither::Ordered:
      for (int x = 0; x < width; ++x)
        out[x] = OrderedPixel(in[x], x, y);
      return;
    case Dither::Diffusion:
      diffusion_->PackRow(colours, words);
      return;
    case Dither::None:
    case Dither::Atkinson:
      break;
  }
  for (int x = 0; x < width; ++x)
    out[x] = PackPixel(in[x]);
}

}  // namespace quillark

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

namespace {

// The colours' words, each channel's low bits dropped, or dithered by the ordered matrix. The
// restricted pointers let the loops vectorise, in the processor's widest lanes.
__attribute__((target_clones("avx2", "default"))) void PackRow(const uint32_t* __restrict__ colours,
                                                               int width, int y, bool ordered,
                                                               uint32_t* __restrict__ words) {
  if (ordered) {
    for (int x = 0; x < width; ++x)
      words[x] = OrderedPixel(colours[x], x, y);
    return;
  }
  for (int x = 0; x < width; ++x)
    words[x] = PackPixel(colours[x]);
}

}  // namespace

void Rgb565Quantiser::Quantise(int y, const uint32_t* colours, const uint8_t*, uint32_t* words) {
  if (dither_ == Dither::Diffusion) return diffusion_->PackRow(colours, words);
  PackRow(colours, width_, y, dither_ == Dither::Ordered, words);
}

}  // namespace quillark

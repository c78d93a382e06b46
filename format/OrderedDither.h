#pragma once

#include <algorithm>
#include <cstdint>

#include "format/BayerMatrix.h"
#include "format/PixelWord.h"
#include "picture/Colour.h"

namespace quillark {

// Packs the colour at picture position (x, y) after adding the threshold of its place in the
// matrix, scaled to the bits each channel drops: a channel that lies a fraction f of the way
// from one level to the next goes up a level at that fraction f of the places. A channel on a
// level (red and blue multiples of 8, green of 4) gains less than a level and stays there, so
// areas of such colours stay flat and keep their runs.
constexpr PixelWord OrderedPixel(uint32_t colour, int x, int y) {
  const unsigned threshold = kBayer8[y & 7][x & 7];
  const unsigned red = std::min(31u, (RedOf(colour) + threshold / 8) / 8);
  const unsigned green = std::min(63u, (GreenOf(colour) + threshold / 16) / 4);
  const unsigned blue = std::min(31u, (BlueOf(colour) + threshold / 8) / 8);
  return static_cast<PixelWord>(red << 11 | green << 5 | blue);
}

}  // namespace quillark

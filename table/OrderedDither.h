#pragma once

#include <algorithm>
#include <cstdint>

#include "picture/Colour.h"
#include "table/PixelWord.h"

namespace quillark {

// The 8 x 8 Bayer index matrix, thresholds 0 to 63.
inline constexpr uint8_t kBayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};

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

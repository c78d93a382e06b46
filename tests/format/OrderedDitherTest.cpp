#include <gtest/gtest.h>

#include <algorithm>

#include "tests/format/Rgb565Words.h"
#include "tests/support/ExpectedWords.h"
#include "tests/support/NoiseRaster.h"

namespace quillark {
namespace {

using testing::NoiseRaster;
using testing::OrderedPixelWords;
using testing::Rgb565Words;

// Sides that are not multiples of 8 show that the matrix repeats in picture coordinates.
TEST(OrderedDitherTest, MatchesTheDefinitionAtEveryPosition) {
  Raster picture = NoiseRaster(37, 19);
  // Channels near the top, where the sum passes the last level and must be held at it.
  for (int x = 0; x < 16; ++x)
    picture.colours[x] = RGB(static_cast<uint8_t>(240 + x), static_cast<uint8_t>(240 + x), 255);
  EXPECT_EQ(Rgb565Words(picture, Dither::Ordered), OrderedPixelWords(picture));
}

TEST(OrderedDitherTest, LeavesColoursOnALevelFlat) {
  // Red and blue multiples of 8, green of 4, up to the highest of each.
  for (const uint32_t colour :
       {RGB(0, 0, 0), RGB(8, 4, 8), RGB(128, 128, 128), RGB(248, 252, 248), RGB(200, 100, 16)}) {
    const Raster picture{16, 16, std::vector(256, colour)};
    EXPECT_EQ(Rgb565Words(picture, Dither::Ordered), std::vector(256, PackPixel(colour)))
        << std::hex << colour;
  }
}

// A channel a fraction of the way to the next level goes up at that fraction of the places.
TEST(OrderedDitherTest, RaisesAChannelAtItsShareOfThePlaces) {
  const Raster picture{8, 8, std::vector(64, RGB(8 * 10 + 3, 4 * 20 + 1, 8 * 5 + 6))};
  const std::vector<PixelWord> words = Rgb565Words(picture, Dither::Ordered);
  const auto raised = [&](int shift, int mask, int level) {
    return std::count_if(words.begin(), words.end(),
                         [&](PixelWord w) { return (w >> shift & mask) == level + 1; });
  };
  EXPECT_EQ(raised(11, 0x1F, 10), 64 * 3 / 8);
  EXPECT_EQ(raised(5, 0x3F, 20), 64 * 1 / 4);
  EXPECT_EQ(raised(0, 0x1F, 5), 64 * 6 / 8);
}

}  // namespace
}  // namespace quillark

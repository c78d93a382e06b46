#include <gtest/gtest.h>

#include <algorithm>

#include "tests/table/WalkedWords.h"

namespace quillark {
namespace {

using testing::NoisePicture;
using testing::WalkedWords;

// The ordered dither written out from its definition, pixel by pixel.
std::vector<PixelWord> OrderedByDefinition(const Raster& picture) {
  static constexpr int kMatrix[8][8] = {
      {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
      {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
      {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
      {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
  };
  std::vector<PixelWord> words;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.colours[static_cast<size_t>(y * picture.width + x)];
      const int m = kMatrix[y % 8][x % 8];
      const int r5 = std::min(31, (RedOf(colour) + m / 8) / 8);
      const int g6 = std::min(63, (GreenOf(colour) + m / 16) / 4);
      const int b5 = std::min(31, (BlueOf(colour) + m / 8) / 8);
      words.push_back(static_cast<PixelWord>(r5 * 2048 + g6 * 32 + b5));
    }
  }
  return words;
}

// Sides that are not multiples of 8 show that the matrix repeats in picture coordinates.
TEST(OrderedDitherTest, MatchesTheDefinitionAtEveryPosition) {
  Raster picture = NoisePicture(37, 19);
  // Channels near the top, where the sum passes the last level and must be held at it.
  for (int x = 0; x < 16; ++x)
    picture.colours[x] = RGB(static_cast<uint8_t>(240 + x), static_cast<uint8_t>(240 + x), 255);
  EXPECT_EQ(WalkedWords(picture, Dither::Ordered), OrderedByDefinition(picture));
}

TEST(OrderedDitherTest, LeavesColoursOnALevelFlat) {
  // Red and blue multiples of 8, green of 4, up to the highest of each.
  for (const uint32_t colour :
       {RGB(0, 0, 0), RGB(8, 4, 8), RGB(128, 128, 128), RGB(248, 252, 248), RGB(200, 100, 16)}) {
    const Raster picture{16, 16, std::vector(256, colour)};
    EXPECT_EQ(WalkedWords(picture, Dither::Ordered), std::vector(256, PackPixel(colour)))
        << std::hex << colour;
  }
}

// A channel a fraction of the way to the next level goes up at that fraction of the places.
TEST(OrderedDitherTest, RaisesAChannelAtItsShareOfThePlaces) {
  const Raster picture{8, 8, std::vector(64, RGB(8 * 10 + 3, 4 * 20 + 1, 8 * 5 + 6))};
  const std::vector<PixelWord> words = WalkedWords(picture, Dither::Ordered);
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

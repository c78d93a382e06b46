#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tests/format/Rgb565Words.h"
#include "tests/support/ExpectedWords.h"
#include "tests/support/NoiseRaster.h"

namespace quillark {
namespace {

using testing::LevelValue;
using testing::NoiseRaster;
using testing::Rgb565Words;

TEST(ErrorDiffusionTest, FollowsTheDocumentedArithmetic) {
  // Odd sides, so that rows run both ways and end on both edges; full and empty channels
  // push the carried value past 0..255. Rows wider than a classic table carry their errors
  // as far as any other.
  for (const auto& [width, height] : {std::pair{37, 11}, std::pair{301, 3}, std::pair{1, 4}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Raster picture = NoiseRaster(width, height);
    for (int x = 0; x < width; x += 3) {
      picture.colours[x] = RGB(255, 255, 255);
      if (height > 1) picture.colours[width + x] = RGB(0, 0, 0);
    }
    EXPECT_EQ(Rgb565Words(picture, Dither::Diffusion), testing::DiffusedPixelWords(picture));
  }
}

TEST(ErrorDiffusionTest, LeavesAnExactPictureUnchanged) {
  // Every colour one the table shows exactly: each channel a level's 8-bit value.
  Raster picture = NoiseRaster(40, 30);
  for (uint32_t& colour : picture.colours) {
    const int red = RedOf(colour) >> 3, green = GreenOf(colour) >> 2, blue = BlueOf(colour) >> 3;
    colour =
        RGB(static_cast<uint8_t>(LevelValue(red, 5)), static_cast<uint8_t>(LevelValue(green, 6)),
            static_cast<uint8_t>(LevelValue(blue, 5)));
  }
  EXPECT_EQ(Rgb565Words(picture, Dither::Diffusion), Rgb565Words(picture, Dither::None));
}

// Red rises and green falls from left to right, blue from top to bottom. Over every band of 8
// columns (8 rows for blue) the shown colour's mean stays within an eighth of a level of the
// picture's: well inside one level, and closer than dropping the low bits comes (up to 3.5,
// nearly half a level).
TEST(ErrorDiffusionTest, KeepsAGradientsMeanColour) {
  constexpr int kWidth = 255, kHeight = 248, kBand = 8;
  Raster picture{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      picture.colours.push_back(
          RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(y)));
    }
  }
  const std::vector<PixelWord> words = Rgb565Words(picture, Dither::Diffusion);
  struct Channel {
    const char* name;
    int shift, bits;
    bool alongRows;  // the band runs down the picture's columns
    int (*original)(uint32_t);
  };
  const Channel channels[] = {
      {"red", 11, 5, true, [](uint32_t c) { return int{RedOf(c)}; }},
      {"green", 5, 6, true, [](uint32_t c) { return int{GreenOf(c)}; }},
      {"blue", 0, 5, false, [](uint32_t c) { return int{BlueOf(c)}; }},
  };
  for (const Channel& channel : channels) {
    const double step = 255.0 / ((1 << channel.bits) - 1);
    const int bands = (channel.alongRows ? kWidth : kHeight) / kBand;
    for (int band = 0; band < bands; ++band) {
      double wanted = 0, shown = 0;
      int count = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if ((channel.alongRows ? x : y) / kBand != band) continue;
          const size_t i = static_cast<size_t>(y * kWidth + x);
          const int level = words[i] >> channel.shift & ((1 << channel.bits) - 1);
          wanted += channel.original(picture.colours[i]);
          shown += LevelValue(level, channel.bits);
          ++count;
        }
      }
      EXPECT_LT(std::abs(shown - wanted) / count, step / 8)
          << channel.name << " band " << band << ": wanted " << wanted / count << ", shown "
          << shown / count;
    }
  }
}

}  // namespace
}  // namespace quillark

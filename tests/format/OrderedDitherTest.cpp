#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/format/Rgb565Words.h"
#include "tests/support/ExpectedWords.h"
#include "tests/support/NoiseRaster.h"

namespace quillark {
namespace {

using testing::LevelValue;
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

TEST(OrderedDitherTest, LeavesColoursThePanelShowsExactlyFlat) {
  // Each channel a level's value as the panel shows it, up to the highest of each.
  const auto shown = [](int red, int green, int blue) {
    return RGB(static_cast<uint8_t>(LevelValue(red, 5)), static_cast<uint8_t>(LevelValue(green, 6)),
               static_cast<uint8_t>(LevelValue(blue, 5)));
  };
  for (const uint32_t colour : {shown(0, 0, 0), shown(1, 1, 1), shown(16, 32, 16),
                                shown(31, 63, 31), shown(25, 25, 2), shown(3, 47, 12)}) {
    const Raster picture{16, 16, std::vector(256, colour)};
    EXPECT_EQ(Rgb565Words(picture, Dither::Ordered), std::vector(256, PackPixel(colour)))
        << std::hex << colour;
  }
}

// A channel a fraction of the way from one level's shown value to the next goes up at that
// fraction of the places: steps of 8 and of 9 for red and blue, of 4 for green.
TEST(OrderedDitherTest, RaisesAChannelAtItsShareOfThePlaces) {
  struct Case {
    int red, green, blue;                    // levels
    int redUp, greenUp, blueUp;              // added to their shown values
    int redRaised, greenRaised, blueRaised;  // places of 64 that go a level up
  } const cases[] = {
      {10, 20, 5, 3, 1, 6, 64 * 3 / 8, 64 * 1 / 4, 64 * 6 / 8},
      // Red 11 shows as 90 and 12 as 99, blue 27 as 222 and 28 as 231: 3 of 9 raises 21 places
      // (64 x 3 / 9 is 21.3), 4 of 9 raises 28 (28.4); green at the top stays.
      {11, 63, 27, 3, 0, 4, 21, 0, 28},
  };
  for (const Case& c : cases) {
    const Raster picture{
        8, 8,
        std::vector(64, RGB(static_cast<uint8_t>(LevelValue(c.red, 5) + c.redUp),
                            static_cast<uint8_t>(LevelValue(c.green, 6) + c.greenUp),
                            static_cast<uint8_t>(LevelValue(c.blue, 5) + c.blueUp)))};
    const std::vector<PixelWord> words = Rgb565Words(picture, Dither::Ordered);
    const auto raised = [&](int shift, int mask, int level) {
      return std::count_if(words.begin(), words.end(),
                           [&](PixelWord w) { return (w >> shift & mask) == level + 1; });
    };
    EXPECT_EQ(raised(11, 0x1F, c.red), c.redRaised) << c.red;
    EXPECT_EQ(raised(5, 0x3F, c.green), c.greenRaised) << c.green;
    EXPECT_EQ(raised(0, 0x1F, c.blue), c.blueRaised) << c.blue;
  }
}

// Over a ramp of every value (column x: red = green = x, blue = 255 - x, 64 rows), what the
// panel shows (each level's repeated bits) averages to the picture in each channel, and in
// each column to within 1.5 on average; no pixel is more than a level from its undithered
// word.
TEST(OrderedDitherTest, ShowsTheRampsToneUnbiased) {
  Raster picture{256, 64, {}};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x)
      picture.colours.push_back(
          RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x)));
  const std::vector<PixelWord> words = Rgb565Words(picture, Dither::Ordered);
  ASSERT_EQ(words.size(), picture.colours.size());
  struct Channel {
    const char* name;
    int shift, bits;
  } const channels[] = {{"red", 11, 5}, {"green", 5, 6}, {"blue", 0, 5}};
  for (const Channel& channel : channels) {
    const int mask = (1 << channel.bits) - 1;
    double total = 0, columnsOff = 0;
    for (int x = 0; x < 256; ++x) {
      double column = 0;
      for (int y = 0; y < 64; ++y) {
        const size_t i = static_cast<size_t>(y * 256 + x);
        const int level = words[i] >> channel.shift & mask;
        const int undithered = PackPixel(picture.colours[i]) >> channel.shift & mask;
        ASSERT_LE(std::abs(level - undithered), 1) << channel.name << " at " << x << ", " << y;
        const int value = channel.shift == 0 ? 255 - x : x;
        column += LevelValue(level, channel.bits) - value;
      }
      total += column;
      columnsOff += std::abs(column / 64);
    }
    EXPECT_NEAR(total / (256 * 64), 0, 0.5) << channel.name;
    EXPECT_LE(columnsOff / 256, 1.5) << channel.name;
  }
}

}  // namespace
}  // namespace quillark

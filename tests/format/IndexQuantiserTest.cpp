#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "format/BayerMatrix.h"
#include "format/DataSink.h"
#include "format/GroupLayouts.h"
#include "format/GroupPacker.h"
#include "format/IndexQuantiser.h"
#include "picture/Colour.h"
#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

struct CollectedBytes final : DataSink {
  void Take(const DataUnit* units, size_t count) override {
    bytes.insert(bytes.end(), units, units + count);
  }
  std::vector<DataUnit> bytes;
};

// The quantiser is taken by value, so each call works on an object of its own. Rows go in from the
// top because diffusion carries errors from one row to the next.
std::vector<uint8_t> Indices(IndexQuantiser quantiser, const Raster& picture) {
  std::vector<uint8_t> indices(picture.colours.size());
  for (int y = 0; y < picture.height; ++y) {
    const size_t row = static_cast<size_t>(y) * picture.width;
    quantiser.QuantiseRow(y, picture.colours.data() + row, nullptr, indices.data() + row);
  }
  return indices;
}

// A diagonal gradient with noise of up to 25 either way. The offsets of -50 and 70 run past the
// range in places, so the clamp also leaves stretches of 0 and 255.
Raster Photo(int width, int height) {
  Raster picture{width, height, {}};
  testing::Xorshift random;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int base = (x * 9 + y * 4) % 256;
      const auto channel = [&](int offset) {
        return static_cast<uint8_t>(std::clamp(base + offset + int(random.Below(51)) - 25, 0, 255));
      };
      picture.colours.push_back(RGB(channel(0), channel(-50), channel(70)));
    }
  }
  return picture;
}

// Level 5 of 3 bits, 101, becomes 101101101 after three rounds; the surplus ninth bit is shifted
// out, leaving 10110110, or 182. Two bits fill 8 exactly in four rounds.
int Widen(int level, int bits) {
  // The level's bits repeated until 8 are filled.
  int value = 0, filled = 0;
  while (filled < 8) {
    value = value << bits | level;
    filled += bits;
  }
  return value >> (filled - 8);
}

// Entry i is the colour that byte i stands for as RRRGGGBB, so a position in this list is itself
// an RGB332 pixel.
std::vector<std::array<int, 3>> Rgb332Entries() {
  std::vector<std::array<int, 3>> entries;
  for (int i = 0; i < 256; ++i)
    entries.push_back({Widen(i >> 5, 3), Widen(i >> 2 & 7, 3), Widen(i & 3, 2)});
  return entries;
}

// Each rgb332 colour as the panel shows it: the RGB565 word TFT_eSPI makes of it (3 bits
// repeated to 5 and 6, blue's 2 bits as 0, 11, 21, 31), its channels widened to 8 bits.
std::vector<std::array<int, 3>> Rgb332Shown() {
  constexpr int kBlue[4] = {0, 11, 21, 31};
  std::vector<std::array<int, 3>> shown;
  for (int i = 0; i < 256; ++i) {
    const int r = i >> 5, g = i >> 2 & 7;
    const int r5 = r << 2 | r >> 1, g6 = g << 3 | g, b5 = kBlue[i & 3];
    shown.push_back({r5 * 8 + r5 / 4, g6 * 4 + g6 / 16, b5 * 8 + b5 / 4});
  }
  return shown;
}

std::vector<std::array<int, 3>> EntriesOf(const std::vector<uint32_t>& palette) {
  std::vector<std::array<int, 3>> entries;
  for (const uint32_t colour : palette)
    entries.push_back({RedOf(colour), GreenOf(colour), BlueOf(colour)});
  return entries;
}

// Compares squared distances; the strict comparison keeps the lower index on a tie. A bestDistance
// of -1 means nothing has been compared yet, so entry 0 is taken first whatever its distance.
int NearestOf(const std::vector<std::array<int, 3>>& entries, const std::array<int, 3>& v) {
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    long distance = 0;
    for (int c = 0; c < 3; ++c)
      distance += long(entries[i][c] - v[c]) * (entries[i][c] - v[c]);
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Floyd-Steinberg as written out: a whole picture of carried errors, even rows left to right,
// odd rows right to left, 3/16, 5/16 and 1/16 below rounded half away from zero, the rest ahead;
// the nearest of `entries`, the error measured against the same entry of `shown`.
std::vector<uint8_t> DiffusionModel(const Raster& picture,
                                    const std::vector<std::array<int, 3>>& entries,
                                    const std::vector<std::array<int, 3>>& shown) {
  const int w = picture.width, h = picture.height;
  std::vector<std::array<int, 3>> carried(static_cast<size_t>(w + 2) * (h + 1));
  const auto at = [&](int x, int y) -> std::array<int, 3>& {
    return carried[static_cast<size_t>(y) * (w + 2) + (x + 1)];
  };
  std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const int step = y % 2 == 0 ? 1 : -1;
    for (int i = 0; i < w; ++i) {
      const int x = step == 1 ? i : w - 1 - i;
      const uint32_t colour = picture.colours[static_cast<size_t>(y) * w + x];
      const int channels[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
      std::array<int, 3> v;
      for (int c = 0; c < 3; ++c)
        v[c] = std::clamp(channels[c] + at(x, y)[c], 0, 255);
      const int index = NearestOf(entries, v);
      indices[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(index);
      for (int c = 0; c < 3; ++c) {
        const int e = v[c] - shown[index][c];
        const int s3 = static_cast<int>(std::round(e * 3 / 16.0));
        const int s5 = static_cast<int>(std::round(e * 5 / 16.0));
        const int s1 = static_cast<int>(std::round(e * 1 / 16.0));
        at(x - step, y + 1)[c] += s3;
        at(x, y + 1)[c] += s5;
        at(x + step, y + 1)[c] += s1;
        if (x + step >= 0 && x + step < w) at(x + step, y)[c] += e - s3 - s5 - s1;
      }
    }
  }
  return indices;
}

// The quantiser's indices, packed as index2 packs them.
TEST(IndexPackingTest, HandsOverEachRowPaddedToWholeBytes) {
  // 3 x 2 pixels of index2: each row one byte, its last two bits padding.
  const Raster picture{3,
                       2,
                       {RGB(0, 0, 0), RGB(255, 255, 255), RGB(250, 0, 0), RGB(0, 0, 250),
                        RGB(0, 0, 0), RGB(255, 255, 255)}};
  const std::vector<uint32_t> palette = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0),
                                         RGB(0, 0, 255)};
  CollectedBytes out;
  IndexQuantiser quantiser(palette, Dither::None, 3);
  GroupPacker packer(3, 1, 1, PackLeftmostHigh<2>);
  std::vector<uint32_t> indices(3);
  packer.Begin(out);
  for (int y = 0; y < 2; ++y) {
    quantiser.Quantise(y, picture.colours.data() + 3 * y, nullptr, indices.data());
    packer.Pack(y, indices.data(), nullptr, out);
  }
  packer.Finish(out);
  EXPECT_EQ(out.bytes, (std::vector<DataUnit>{0b00'01'10'00, 0b11'00'01'00}));
}

// (0, 0, 1) is equally far from the first two entries and takes 0. (40, 40, 40) is at 4800 from
// black but at 4644 from (0, 0, 2), so it takes 1.
TEST(IndexQuantiserTest, TakesTheNearestEntryTheLowerOnATie) {
  const std::vector<uint32_t> palette = {RGB(0, 0, 0), RGB(0, 0, 2), RGB(100, 100, 100)};
  const Raster picture{4, 1, {RGB(0, 0, 1), RGB(0, 0, 2), RGB(60, 60, 60), RGB(40, 40, 40)}};
  EXPECT_EQ(Indices(IndexQuantiser(palette, Dither::None, 4), picture),
            (std::vector<uint8_t>{0, 1, 2, 1}));
}

// A pixel halfway between two entries takes the lower colour, whatever their order: the one a
// palette of the picture's own RGB565 words holds for it, so that every such entry is used.
TEST(IndexQuantiserTest, HalfwayTakesTheLowerColour) {
  const std::vector<uint32_t> palette = {RGB(0, 4, 0), RGB(0, 0, 0), RGB(0, 4, 0)};
  const Raster picture{3, 1, {RGB(0, 3, 0), RGB(0, 2, 0), RGB(0, 4, 0)}};
  EXPECT_EQ(Indices(IndexQuantiser(palette, Dither::None, 3), picture),
            (std::vector<uint8_t>{0, 1, 0}));
}

// Without dithering the low bits are cut and no nearest colour is sought: 0x1F, or 31, goes to
// level 0 although level 1 widens to 36.
TEST(IndexQuantiserTest, Rgb332KeepsEachChannelsTopBits) {
  const Raster picture{5,
                       1,
                       {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0xE0, 0x1F, 0xC0),
                        RGB(0x1F, 0xE0, 0x3F), RGB(0x9F, 0x5F, 0x7F)}};
  EXPECT_EQ(Indices(IndexQuantiser::Rgb332(Dither::None, 5), picture),
            (std::vector<uint8_t>{0xFF, 0x00, 0xE3, 0x1C, 0x89}));
}

TEST(IndexQuantiserTest, Rgb332OrderedAddsTheThresholdScaledToEachChannelsStep) {
  const Raster picture = Photo(19, 11);
  std::vector<uint8_t> want;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.colours[static_cast<size_t>(y) * picture.width + x];
      const double m = kBayer8[y % 8][x % 8];
      // The threshold becomes an offset from 0 to step - 1, with a step of 32 for three bits and
      // 64 for two. A value of 215 at m = 40 gets 20 added, and 235 / 32 gives level 7 where 215
      // alone gives 6. The cap is needed near white: 255 + 31 would reach level 8.
      const auto level = [&](int value, int bits) {
        const int step = 256 >> bits;
        return std::min((1 << bits) - 1,
                        static_cast<int>(std::floor((value + std::floor(m * step / 64)) / step)));
      };
      want.push_back(static_cast<uint8_t>(level(RedOf(colour), 3) << 5 |
                                          level(GreenOf(colour), 3) << 2 |
                                          level(BlueOf(colour), 2)));
    }
  }
  EXPECT_EQ(Indices(IndexQuantiser::Rgb332(Dither::Ordered, picture.width), picture), want);
}

TEST(IndexQuantiserTest, DiffusionMatchesTheModel) {
  const Raster picture = Photo(23, 9);
  EXPECT_EQ(Indices(IndexQuantiser::Rgb332(Dither::Diffusion, picture.width), picture),
            DiffusionModel(picture, Rgb332Entries(), Rgb332Shown()));
  const std::vector<uint32_t> palette = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(200, 40, 30),
                                         RGB(30, 90, 200), RGB(120, 200, 60),  RGB(128, 128, 128)};
  EXPECT_EQ(Indices(IndexQuantiser(palette, Dither::Diffusion, picture.width), picture),
            DiffusionModel(picture, EntriesOf(palette), EntriesOf(palette)));
}

// Over a flat area the colours the panel shows average to the picture's, in each channel,
// where a level shows a little apart from its bits repeated.
TEST(IndexQuantiserTest, Rgb332DiffusionAveragesToThePictureAsThePanelShowsIt) {
  const Raster picture{64, 64, std::vector(64 * 64, RGB(100, 60, 45))};
  const std::vector<uint8_t> indices =
      Indices(IndexQuantiser::Rgb332(Dither::Diffusion, picture.width), picture);
  const std::vector<std::array<int, 3>> shown = Rgb332Shown();
  const int want[3] = {100, 60, 45};
  for (int c = 0; c < 3; ++c) {
    double sum = 0;
    for (const uint8_t index : indices)
      sum += shown[index][c];
    EXPECT_NEAR(sum / static_cast<double>(indices.size()), want[c], 0.5) << "channel " << c;
  }
}

// Mid grey between black and white: the threshold lifts it past the middle at half of the
// matrix's places, the ones of m >= 32.
TEST(IndexQuantiserTest, OrderedDithersBetweenEntriesByTheMatrix) {
  const std::vector<uint32_t> palette = {RGB(0, 0, 0), RGB(255, 255, 255)};
  const Raster picture{8, 8, std::vector<uint32_t>(64, RGB(128, 128, 128))};
  const std::vector<uint8_t> indices =
      Indices(IndexQuantiser(palette, Dither::Ordered, 8), picture);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(indices[static_cast<size_t>(y) * 8 + x], kBayer8[y][x] >= 32 ? 1 : 0)
          << x << "," << y;
  }
}

}  // namespace
}  // namespace quillark

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "format/ColourCensus.h"
#include "format/NearestEntry.h"
#include "format/PaletteQuantiser.h"
#include "picture/Colour.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;

ColourCensus Census(const std::vector<uint32_t>& pixels, const std::vector<uint8_t>& alpha = {}) {
  ColourCensus census(static_cast<int>(pixels.size()),
                      alpha.empty() ? kRgb565Depth : kRgba8888Depth, !alpha.empty());
  census.TakeRow(0, pixels.data(), alpha.empty() ? nullptr : alpha.data());
  return census;
}

// The squared error over red, green and blue of each pixel shown as its nearest entry.
double Error(const std::vector<uint32_t>& pixels, const std::vector<uint32_t>& palette) {
  double total = 0;
  for (const uint32_t pixel : pixels) {
    double best = std::numeric_limits<double>::infinity();
    for (const uint32_t entry : palette) {
      double sum = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const double d = double(pixel >> shift & 0xFF) - double(entry >> shift & 0xFF);
        sum += d * d;
      }
      best = std::min(best, sum);
    }
    total += best;
  }
  return total;
}

TEST(ColourCensusTest, CountsEachColourInTheOrderItFirstAppears) {
  ColourCensus census(3, kRgba8888Depth, false);
  const uint32_t first[] = {RGB(1, 2, 3), RGB(9, 9, 9), RGB(1, 2, 3)};
  const uint32_t second[] = {RGB(7, 7, 7), RGB(9, 9, 9), RGB(9, 9, 9)};
  const uint8_t alpha[] = {0, 10, 20};  // not kept without alpha
  census.TakeRow(0, first, alpha);
  census.TakeRow(1, second, nullptr);
  ASSERT_EQ(census.Cells().size(), 3u);
  EXPECT_TRUE(census.Exact());
  EXPECT_EQ(census.Cells()[0].samples[0], RGB(1, 2, 3) | kOpaque);
  EXPECT_EQ(census.Cells()[0].pixels, 2u);
  EXPECT_EQ(census.Cells()[1].samples[0], RGB(9, 9, 9) | kOpaque);
  EXPECT_EQ(census.Cells()[1].pixels, 3u);
  EXPECT_EQ(census.Cells()[2].samples[0], RGB(7, 7, 7) | kOpaque);
}

TEST(ColourCensusTest, WithAlphaTellsOpacitiesApart) {
  const ColourCensus census = Census({RGB(5, 5, 5), RGB(5, 5, 5), RGB(5, 5, 5)}, {255, 128, 255});
  const std::vector<ColourCell>& cells = census.Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].samples[0], RGB(5, 5, 5) | kOpaque);
  EXPECT_EQ(cells[1].samples[0], RGB(5, 5, 5) | 0x80000000);
}

// RGB565 cells are the words the colours show as: each channel's nearest level, the lower on a
// tie (green 2 lies halfway between 0 and 4).
TEST(ColourCensusTest, Rgb565CellsAreTheWordsColoursShowAs) {
  const ColourCensus census =
      Census({RGB(0, 0, 0), RGB(3, 1, 3), RGB(0, 2, 0), RGB(0, 3, 0), RGB(5, 0, 5), RGB(8, 8, 8)});
  const std::vector<ColourCell>& cells = census.Cells();
  EXPECT_TRUE(census.Exact());
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].pixels, 3u);
  EXPECT_EQ(cells[0].sampled, 3u);
  EXPECT_EQ(cells[1].samples[0], RGB(0, 3, 0) | kOpaque);
  EXPECT_EQ(cells[2].samples[0], RGB(5, 0, 5) | kOpaque);
  EXPECT_EQ(cells[3].samples[0], RGB(8, 8, 8) | kOpaque);
  EXPECT_EQ(cells[0].premultiplied,
            (std::array<uint64_t, 4>{3 * 255, 3 * 255, 3 * 255, 3 * 255 * 255}));
}

// More colours than cells: the cells grow instead of the memory, every pixel still counted,
// and the cells are the same whatever order the pixels come in.
TEST(ColourCensusTest, GrowsItsCellsRatherThanItsMemory) {
  constexpr int kWidth = 1000, kRows = 80;
  std::vector<std::vector<uint32_t>> rows(kRows);
  std::vector<std::vector<uint8_t>> alphas(kRows);
  testing::Xorshift random;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t value = random.Next();
      rows[y].push_back(value & 0xFFFFFF);
      alphas[y].push_back(static_cast<uint8_t>(value >> 24));
    }
  }
  const auto count = [&](bool reversed) {
    ColourCensus census(kWidth, kRgba8888Depth, true);
    for (int i = 0; i < kRows; ++i) {
      const int y = reversed ? kRows - 1 - i : i;
      census.TakeRow(i, rows[y].data(), alphas[y].data());
    }
    return census;
  };
  const ColourCensus census = count(false);
  EXPECT_FALSE(census.Exact());
  EXPECT_LE(census.Cells().size(), ColourCensus::kMaxCells);
  EXPECT_GT(census.Cells().size(), ColourCensus::kMaxCells / 16);
  uint64_t pixels = 0, alphaSum = 0;
  for (const ColourCell& cell : census.Cells()) {
    pixels += cell.pixels;
    alphaSum += cell.premultiplied[3];
  }
  EXPECT_EQ(pixels, uint64_t{kWidth} * kRows);
  uint64_t wantAlpha = 0;
  for (const auto& alpha : alphas)
    for (const uint8_t a : alpha)
      wantAlpha += a * 255u;
  EXPECT_EQ(alphaSum, wantAlpha);
  const auto sums = [](const ColourCensus& counted) {
    std::vector<std::array<uint64_t, 5>> all;
    for (const ColourCell& cell : counted.Cells()) {
      all.push_back({cell.pixels, cell.premultiplied[0], cell.premultiplied[1],
                     cell.premultiplied[2], cell.premultiplied[3]});
    }
    std::sort(all.begin(), all.end());
    return all;
  };
  EXPECT_EQ(sums(census), sums(count(true)));
}

TEST(PaletteQuantiserTest, EntryColourRepeatsTheKeptBits) {
  struct Case {
    uint32_t colour;
    uint32_t rgb565;
  } const cases[] = {
      {RGB(255, 255, 255), RGB(255, 255, 255)},
      {RGB(0, 0, 0), RGB(0, 0, 0)},
      // 5 bits of 0x80: 16 shows 0x84; 15 shows 0x7B, farther.
      {RGB(128, 128, 128), RGB(0x84, 0x82, 0x84)},
      // Nearest, not the low bits dropped: 0x83 is nearer 0x84 (16) than 0x7B (15).
      {RGB(0x83, 0x81, 0x83), RGB(0x84, 0x82, 0x84)},
      {RGB(0x7F, 0x7F, 0x7F), RGB(0x7B, 0x7D, 0x7B)},
      {RGB(3, 1, 4), RGB(0, 0, 0)},
      // Green 2 lies halfway between 0 and 4: the lower.
      {RGB(5, 2, 5), RGB(8, 0, 8)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryColour(c.colour | kOpaque, kRgb565Depth), c.rgb565 | kOpaque) << c.colour;
    EXPECT_EQ(EntryColour(c.colour | 0x12000000, kRgba8888Depth), c.colour | 0x12000000);
  }
}

TEST(PaletteQuantiserTest, KeepsThePicturesOwnColoursInTheirOrderWhenTheyFit) {
  struct Case {
    std::vector<uint32_t> pixels;
    int entries;
    std::vector<uint32_t> palette;
  } const cases[] = {
      {{RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 0)},
       4,
       {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0)}},
      {{RGB(0, 0, 0), RGB(255, 255, 255)}, 2, {RGB(0, 0, 0), RGB(255, 255, 255)}},
      {{RGB(8, 8, 8)}, 2, {RGB(8, 8, 8)}},
      // Two colours that RGB565 shows alike are one entry: three fit two.
      {{RGB(0, 0, 0), RGB(1, 1, 1), RGB(255, 255, 255)}, 2, {RGB(0, 0, 0), RGB(255, 255, 255)}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> want;
    for (const uint32_t colour : c.palette)
      want.push_back(colour | kOpaque);
    const Palette palette = ChoosePalette(Census(c.pixels), c.entries);
    EXPECT_EQ(palette.colours, want);
    EXPECT_TRUE(palette.own);
  }
}

// Two groups of colours, one bright and large, one dark and small: two entries find them.
TEST(PaletteQuantiserTest, FindsTheGroupsOfAPicture) {
  std::vector<uint32_t> pixels;
  testing::Xorshift random;
  for (int i = 0; i < 3000; ++i) {
    const auto near = [&](int centre) {
      return static_cast<uint8_t>(centre + static_cast<int>(random.Below(9)) - 4);
    };
    pixels.push_back(i % 3 == 0 ? RGB(near(30), near(40), near(50))
                                : RGB(near(200), near(180), near(100)));
  }
  const std::vector<uint32_t> palette = ChoosePalette(Census(pixels), 2).colours;
  ASSERT_EQ(palette.size(), 2u);
  std::vector<uint32_t> sorted = palette;
  std::sort(sorted.begin(), sorted.end(),
            [](uint32_t a, uint32_t b) { return RedOf(a) < RedOf(b); });
  const uint32_t want[] = {RGB(30, 40, 50), RGB(200, 180, 100)};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(RedOf(sorted[i]), RedOf(want[i]), 5);
    EXPECT_NEAR(GreenOf(sorted[i]), GreenOf(want[i]), 3);
    EXPECT_NEAR(BlueOf(sorted[i]), BlueOf(want[i]), 5);
  }
}

// A photograph-like picture of many colours: at most as many entries as asked, each one an
// RGB565 colour, the same on every run, and no worse than a palette that only keeps what
// the depth drops of a few fixed colours.
TEST(PaletteQuantiserTest, ReducesManyColoursToEntriesOfTheDepth) {
  std::vector<uint32_t> pixels;
  testing::Xorshift random;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) {
      const int base = (x * 3 + y * 2) % 256;
      const auto channel = [&](int offset) {
        return static_cast<uint8_t>(std::clamp(base + offset + int(random.Below(31)) - 15, 0, 255));
      };
      pixels.push_back(RGB(channel(0), channel(-40), channel(60)));
    }
  }
  const ColourCensus census = Census(pixels);
  for (const int entries : {2, 4, 16, 256}) {
    const Palette chosen = ChoosePalette(census, entries);
    EXPECT_FALSE(chosen.own);
    const std::vector<uint32_t>& palette = chosen.colours;
    EXPECT_LE(palette.size(), static_cast<size_t>(entries));
    EXPECT_GE(palette.size(), static_cast<size_t>(std::min(entries, 16)));
    for (const uint32_t entry : palette)
      EXPECT_EQ(EntryColour(entry, kRgb565Depth), entry);
    EXPECT_EQ(ChoosePalette(census, entries).colours, palette);
    // Evenly spaced greys, as a plain reduction might take.
    std::vector<uint32_t> greys;
    for (int i = 0; i < entries; ++i) {
      const uint8_t v = static_cast<uint8_t>(i * 255 / std::max(1, entries - 1));
      greys.push_back(EntryColour(RGB(v, v, v) | kOpaque, kRgb565Depth));
    }
    EXPECT_LT(Error(pixels, palette), Error(pixels, greys)) << entries;
  }
}

// A reduced palette has as many entries as the picture has colours of the depth, up to the
// palette's size, and each entry is the nearest of some pixel: on a smooth picture whose
// green lies halfway between two levels of RGB565 (where a pixel takes the lower index, not
// the lower level), on a noisy one, and on one with alpha.
TEST(PaletteQuantiserTest, EveryEntryIsSomePixelsNearest) {
  struct Picture {
    const char* name;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
  };
  std::vector<Picture> pictures(3);
  testing::Xorshift random;
  pictures[0].name = "halfway";
  pictures[1].name = "noisy";
  pictures[2].name = "alpha";
  for (int i = 0; i < 6000; ++i) {
    const int x = i % 100, y = i / 100;
    pictures[0].pixels.push_back(RGB(static_cast<uint8_t>(x * 2),
                                     static_cast<uint8_t>(2 + 4 * (y % 8)),
                                     static_cast<uint8_t>(200 - x)));
    pictures[1].pixels.push_back(random.Next() & 0xFFFFFF);
    pictures[2].pixels.push_back(RGB(static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 4), 90));
    pictures[2].alpha.push_back(static_cast<uint8_t>((x * 5 + y) % 256));
  }
  for (const Picture& picture : pictures) {
    const ColourCensus census = Census(picture.pixels, picture.alpha);
    const bool withAlpha = !picture.alpha.empty();
    std::vector<uint32_t> shown;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      const uint32_t colour = picture.pixels[i] | uint32_t{withAlpha ? picture.alpha[i] : 255u}
                                                      << 24;
      shown.push_back(EntryColour(colour, census.Depth()));
    }
    std::sort(shown.begin(), shown.end());
    const size_t distinct =
        static_cast<size_t>(std::unique(shown.begin(), shown.end()) - shown.begin());
    for (const int entries : {2, 4, 16, 256}) {
      const Palette palette = ChoosePalette(census, entries);
      if (palette.own) continue;
      EXPECT_EQ(palette.colours.size(), std::min<size_t>(entries, distinct))
          << picture.name << " " << entries;
      NearestEntry nearest(palette.colours, withAlpha);
      std::vector<bool> used(palette.colours.size());
      for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const uint32_t c = picture.pixels[i];
        used[nearest.Of({RedOf(c), GreenOf(c), BlueOf(c), withAlpha ? picture.alpha[i] : 255})] =
            true;
      }
      EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << picture.name << " " << entries;
    }
  }
}

// Colour and alpha together: the same colour at two opacities needs two entries, and when
// they must share, alpha counts in the distance.
TEST(PaletteQuantiserTest, ChoosesOverColourAndAlphaTogether) {
  const std::vector<uint32_t> pixels = {RGB(10, 20, 30), RGB(10, 20, 30), RGB(10, 20, 30),
                                        RGB(200, 20, 30)};
  const std::vector<uint8_t> alpha = {255, 0, 0, 255};
  const std::vector<uint32_t> two = ChoosePalette(Census(pixels, alpha), 3).colours;
  EXPECT_EQ(two, (std::vector<uint32_t>{RGB(10, 20, 30) | kOpaque, RGB(10, 20, 30),
                                        RGB(200, 20, 30) | kOpaque}));
  // Two entries for three: the transparent pixels are farther from both opaque ones (alpha
  // 255 apart) than those are from each other (red 190 apart), so they keep one, which shows
  // nothing whatever its colour: transparent black.
  const std::vector<uint32_t> shared = ChoosePalette(Census(pixels, alpha), 2).colours;
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_NE(std::find(shared.begin(), shared.end(), 0u), shared.end());
}

}  // namespace
}  // namespace quillark

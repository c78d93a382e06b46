#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "format/NearestEntry.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using Values = std::array<int, 4>;

Values ValuesOf(uint32_t colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
          static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 24)};
}

// Every entry measured by the distance the class documents; on a tie the lowest red, green,
// blue and alpha, then index.
size_t Measured(const std::vector<uint32_t>& palette, const Values& v, bool withAlpha) {
  size_t best = 0;
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < palette.size(); ++i) {
    const Values e = ValuesOf(palette[i]);
    int64_t distance = 0;
    for (int c = 0; c < 3; ++c) {
      const int64_t d = withAlpha ? int64_t{e[c]} * e[3] - int64_t{v[c]} * v[3] : e[c] - v[c];
      distance += d * d;
    }
    if (withAlpha) distance += int64_t{255 * (e[3] - v[3])} * (255 * (e[3] - v[3]));
    const auto key = [&](size_t entry) {
      const Values c = ValuesOf(palette[entry]);
      return std::array<int, 5>{c[0], c[1], c[2], c[3], static_cast<int>(entry)};
    };
    if (distance < bestDistance || (distance == bestDistance && key(i) < key(best))) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// Palettes of every size a format takes, some with repeated entries (the lower index wins)
// and some crowded into one corner or on a coarse grid (where colours lie halfway between
// entries), against colours all over and at the edges.
TEST(NearestEntryTest, FindsWhatMeasuringEveryEntryFinds) {
  testing::Xorshift random;
  for (const bool withAlpha : {false, true}) {
    for (const size_t size : {1u, 2u, 4u, 16u, 256u}) {
      for (const uint32_t mask : {0xFFFFFFFFu, 0x1F3F1F1Fu, 0xF0F0F0F0u}) {
        std::vector<uint32_t> palette;
        for (size_t i = 0; i < size; ++i) {
          const uint32_t colour = random.Next() & mask;
          palette.push_back(withAlpha ? colour : colour | 0xFF000000u);
          if (i % 5 == 4) palette.back() = palette[i / 2];
        }
        NearestEntry nearest(palette, withAlpha);
        for (int i = 0; i < 20000; ++i) {
          Values values = ValuesOf(random.Next() & (i % 3 == 0 ? 0xF8F8F8F8u : 0xFFFFFFFFu));
          if (i % 7 == 0) values[i % 4] = i % 2 == 0 ? 0 : 255;
          if (!withAlpha) values[3] = 255;
          ASSERT_EQ(nearest.Of(values), Measured(palette, values, withAlpha))
              << "size " << size << (withAlpha ? " with alpha" : "") << " at " << values[0] << ","
              << values[1] << "," << values[2] << "," << values[3];
        }
      }
    }
  }
}

// With alpha a colour counts as it shows over black: every transparent colour is none apart
// from a transparent entry, and a faint one is nearer to it than to its own colour opaque.
TEST(NearestEntryTest, WithAlphaColoursCountAsTheyShow) {
  const std::vector<uint32_t> palette = {0xFF1E140A, 0x00000000, 0xFF0000FF};
  NearestEntry nearest(palette, true);
  EXPECT_EQ(nearest.Of({10, 20, 30, 0}), 1u);
  EXPECT_EQ(nearest.Of({200, 100, 50, 0}), 1u);
  EXPECT_EQ(nearest.Of({10, 20, 30, 8}), 1u);
  EXPECT_EQ(nearest.Of({10, 20, 30, 255}), 0u);
  EXPECT_EQ(nearest.Distance({10, 20, 30, 0}, {255, 255, 255, 0}), 0);
  EXPECT_EQ(nearest.Distance({1, 0, 0, 255}, {0, 0, 0, 255}), 255 * 255);
}

}  // namespace
}  // namespace quillark

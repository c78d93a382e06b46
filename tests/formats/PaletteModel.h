#pragma once

// A palette given by the user (--palette) as its documentation states it, written out plainly
// over whole pictures: each pixel's entry, undithered or dithered, and the RGB565 words of the
// entries, for the tests of the formats that take one to check against.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "format/Dither.h"
#include "picture/Raster.h"

namespace quillark::testing {

using Channels = std::array<int, 3>;

inline Channels ChannelsOf(uint32_t colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
          static_cast<int>(colour >> 16 & 0xFF)};
}

inline int SquaredDistance(const Channels& a, const Channels& b) {
  int sum = 0;
  for (int c = 0; c < 3; ++c)
    sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

// The entry nearest by the squared difference over red, green and blue, the lower on a tie.
inline int NearestEntry(const std::vector<uint32_t>& palette, const Channels& v) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
    if (SquaredDistance(ChannelsOf(palette[i]), v) < SquaredDistance(ChannelsOf(palette[best]), v))
      best = i;
  }
  return best;
}

// Each pixel's entry, row by row: the nearest one; with ordered dithering after adding
// t = (2m + 1 - 64) * s / 128, s the mean distance from an entry to its nearest other, rounded;
// with diffusion Floyd-Steinberg, serpentine, each share rounded halves away from zero. A pixel
// that is exactly an entry takes it, neither dithered nor passing an error on.
inline std::vector<int> ModelIndices(const Raster& picture, const std::vector<uint32_t>& palette,
                                     Dither dither) {
  static constexpr int kBayer[8][8] = {
      {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
      {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
      {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
      {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
  const int w = picture.width, h = picture.height;
  const auto pixel = [&](int x, int y) {
    return ChannelsOf(picture.colours[static_cast<size_t>(y) * w + x]);
  };
  const auto exact = [&](const Channels& v) {
    return std::ranges::any_of(palette, [&](uint32_t e) { return ChannelsOf(e) == v; });
  };
  double total = 0;
  for (size_t i = 0; i < palette.size(); ++i) {
    int closest = 1 << 30;
    for (size_t j = 0; j < palette.size(); ++j)
      if (j != i)
        closest =
            std::min(closest, SquaredDistance(ChannelsOf(palette[i]), ChannelsOf(palette[j])));
    total += std::sqrt(closest);
  }
  const int spacing =
      palette.size() > 1 ? static_cast<int>(std::lround(total / palette.size())) : 0;

  std::vector<int> indices(static_cast<size_t>(w) * h);
  std::vector<std::vector<Channels>> carried(h, std::vector<Channels>(w, Channels{}));
  for (int y = 0; y < h; ++y) {
    const int dir = y % 2 == 0 ? 1 : -1;
    Channels ahead{};
    for (int i = 0; i < w; ++i) {
      const int x = dither == Dither::Diffusion && dir < 0 ? w - 1 - i : i;
      Channels v = pixel(x, y);
      const bool kept = exact(v);
      if (dither == Dither::Ordered && !kept) {
        const int t = (2 * kBayer[y % 8][x % 8] + 1 - 64) * spacing / 128;
        for (int& c : v)
          c = std::clamp(c + t, 0, 255);
      }
      if (dither == Dither::Diffusion && !kept) {
        for (int c = 0; c < 3; ++c)
          v[c] = std::clamp(v[c] + carried[y][x][c] + ahead[c], 0, 255);
      }
      const int index = NearestEntry(palette, v);
      indices[static_cast<size_t>(y) * w + x] = index;
      if (dither != Dither::Diffusion) continue;
      for (int c = 0; c < 3; ++c) {
        const int e = v[c] - ChannelsOf(palette[index])[c];
        const auto share = [&](int sixteenths) {
          return static_cast<int>(std::lround(e * sixteenths / 16.0));
        };
        const auto give = [&](int gx, int sixteenths) {
          if (gx >= 0 && gx < w && y + 1 < h) carried[y + 1][gx][c] += share(sixteenths);
        };
        give(x - dir, 3);
        give(x, 5);
        give(x + dir, 1);
        ahead[c] = e - share(3) - share(5) - share(1);
      }
    }
  }
  return indices;
}

// The RGB565 word nearest to a colour: each channel the level whose value, its bits repeated
// to 8, is nearest, the lower on a tie.
inline uint16_t NearestWord(uint32_t colour) {
  const Channels v = ChannelsOf(colour);
  const auto level = [](int value, int bits) {
    int best = 0;
    for (int k = 1; k < 1 << bits; ++k) {
      const auto shown = [&](int l) { return l << (8 - bits) | l >> (2 * bits - 8); };
      if (std::abs(shown(k) - value) < std::abs(shown(best) - value)) best = k;
    }
    return best;
  };
  return static_cast<uint16_t>(level(v[0], 5) << 11 | level(v[1], 6) << 5 | level(v[2], 5));
}

// The values of `bits` bits of a picture's pixels from rows of bytes, each row on a fresh
// byte, the leftmost pixel in the top bits.
inline std::vector<int> UnpackedRows(const std::vector<uint8_t>& bytes, int bits, int w, int h) {
  const size_t stride = (static_cast<size_t>(w) * bits + 7) / 8;
  std::vector<int> values;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t bit = static_cast<size_t>(x) * bits;
      const size_t at = y * stride + bit / 8;
      values.push_back(at < bytes.size() ? bytes[at] >> (8 - bits - bit % 8) & ((1 << bits) - 1)
                                         : -1);
    }
  }
  return values;
}

}  // namespace quillark::testing

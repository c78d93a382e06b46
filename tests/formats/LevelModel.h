#pragma once

// The level formats as their documentation states them, written out plainly over whole
// pictures, for the tests of the format layer and of the firmware readers to check against.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "format/Dither.h"
#include "picture/Raster.h"
#include "tests/support/BayerRows.h"

namespace quillark::testing {

struct ModelChoice {
  int levels = 2;
  Dither dither = Dither::None;
  int threshold = 128;
  bool invert = false;
};

// Levels of the picture's pixels, row by row.
inline std::vector<int> ModelLevels(const Raster& picture, const ModelChoice& c) {
  const int w = picture.width, h = picture.height, n = c.levels;
  const bool oneBit = n == 2;
  const auto luma = [&](int x, int y) {
    const uint32_t colour = picture.colours[static_cast<size_t>(y) * w + x];
    const int r = colour & 0xFF, g = colour >> 8 & 0xFF, b = colour >> 16 & 0xFF;
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
  };
  const auto grey = [&](int k) { return k * 255 / (n - 1); };
  // For the diffusions: the nearest level, the lower on a tie; with two levels the threshold's.
  const auto choose = [&](int v) {
    if (oneBit) return v >= c.threshold ? 1 : 0;
    int best = 0;
    for (int k = 1; k < n; ++k)
      if (std::abs(v - grey(k)) < std::abs(v - grey(best))) best = k;
    return best;
  };
  std::vector<int> levels(static_cast<size_t>(w) * h);
  const auto at = [&](int x, int y) -> int& { return levels[static_cast<size_t>(y) * w + x]; };
  // Errors carried to each pixel, over the whole picture; shares outside it are not kept.
  std::vector<std::vector<int>> carried(h, std::vector<int>(w, 0));
  const auto give = [&](int x, int y, int share) {
    if (x >= 0 && x < w && y >= 0 && y < h) carried[y][x] += share;
  };
  for (int y = 0; y < h; ++y) {
    switch (c.dither) {
      case Dither::None:
        for (int x = 0; x < w; ++x)
          at(x, y) = oneBit ? (luma(x, y) >= c.threshold) : (luma(x, y) * (n - 1) + 127) / 255;
        break;
      case Dither::Ordered:
        for (int x = 0; x < w; ++x) {
          const int m = kBayerRows[y % 8][x % 8];
          const int l =
              oneBit ? std::min(255, std::max(0, luma(x, y) + 128 - c.threshold)) : luma(x, y);
          at(x, y) = std::min(n - 1, (128 * l * (n - 1) + 255 * (2 * m + 1)) / (128 * 255));
        }
        break;
      case Dither::Diffusion: {
        const int dir = y % 2 == 0 ? 1 : -1;
        int ahead = 0;
        for (int i = 0; i < w; ++i) {
          const int x = dir == 1 ? i : w - 1 - i;
          const int v = std::clamp(luma(x, y) + carried[y][x] + ahead, 0, 255);
          at(x, y) = choose(v);
          const int e = v - grey(at(x, y));
          const auto share = [&](int sixteenths) {
            return static_cast<int>(std::lround(e * sixteenths / 16.0));  // halves away from 0
          };
          give(x - dir, y + 1, share(3));
          give(x, y + 1, share(5));
          give(x + dir, y + 1, share(1));
          ahead = e - share(3) - share(5) - share(1);
        }
        break;
      }
      case Dither::Atkinson:
        for (int x = 0; x < w; ++x) {
          const int v = std::clamp(luma(x, y) + carried[y][x], 0, 255);
          at(x, y) = choose(v);
          const int s = static_cast<int>(std::floor((v - grey(at(x, y))) / 8.0));
          give(x + 1, y, s);
          give(x + 2, y, s);
          give(x - 1, y + 1, s);
          give(x, y + 1, s);
          give(x + 1, y + 1, s);
          give(x, y + 2, s);
        }
        break;
    }
  }
  if (c.invert) {
    for (int& k : levels)
      k = n - 1 - k;
  }
  return levels;
}

// The levels of a picture in the format's bytes, each pixel's bits placed where its layout
// says.
inline std::vector<uint8_t> ModelBytes(std::string_view format, const std::vector<int>& levels,
                                       int w, int h) {
  size_t size = 0;
  if (format == "mono" || format == "xbm") size = static_cast<size_t>((w + 7) / 8) * h;
  if (format == "pages") size = static_cast<size_t>(w) * ((h + 7) / 8);
  if (format == "grey2") size = static_cast<size_t>((w + 3) / 4) * h;
  if (format == "grey4") size = static_cast<size_t>((w + 1) / 2) * h;
  if (format == "grey8") size = static_cast<size_t>(w) * h;
  std::vector<uint8_t> bytes(size, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned k = static_cast<unsigned>(levels[static_cast<size_t>(y) * w + x]);
      if (format == "mono") bytes[y * ((w + 7) / 8) + x / 8] |= k << (7 - x % 8);
      if (format == "xbm") bytes[y * ((w + 7) / 8) + x / 8] |= k << (x % 8);
      if (format == "pages") bytes[x + (y / 8) * w] |= k << (y % 8);
      if (format == "grey2") bytes[y * ((w + 3) / 4) + x / 4] |= k << (6 - 2 * (x % 4));
      if (format == "grey4") bytes[y * ((w + 1) / 2) + x / 2] |= k << (x % 2 == 0 ? 4 : 0);
      if (format == "grey8") bytes[y * w + x] = static_cast<uint8_t>(k);
    }
  }
  return bytes;
}

}  // namespace quillark::testing

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "picture/Raster.h"
#include "tests/support/BayerRows.h"

namespace quillark::testing {

// The words a table should hold, built from the rules independently of the conversion code.

// The 8-bit value of a level of a channel with `bits` bits: its bits repeated.
inline int LevelValue(int level, int bits) {
  return bits == 5 ? level * 8 + level / 4 : level * 4 + level / 16;
}

// RGB565 words dithered with the 8 x 8 Bayer matrix M at each pixel's place (x, y), m =
// M[y mod 8][x mod 8]: each channel of value v takes the level k whose value s(k) (LevelValue)
// is the highest at most v, or k + 1 where (2m + 1) (s(k + 1) - s(k)) < 128 (v - s(k)).
inline std::vector<uint16_t> OrderedPixelWords(const Raster& picture) {
  const auto level = [](int value, int m, int bits) {
    int k = 0;
    while (k + 1 < (1 << bits) && LevelValue(k + 1, bits) <= value)
      ++k;
    if (k + 1 == (1 << bits)) return k;
    const int low = LevelValue(k, bits), high = LevelValue(k + 1, bits);
    return (2 * m + 1) * (high - low) < 128 * (value - low) ? k + 1 : k;
  };
  std::vector<uint16_t> words;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.colours[static_cast<size_t>(y * picture.width + x)];
      const int m = kBayerRows[y % 8][x % 8];
      const int r5 = level(RedOf(colour), m, 5);
      const int g6 = level(GreenOf(colour), m, 6);
      const int b5 = level(BlueOf(colour), m, 5);
      words.push_back(static_cast<uint16_t>(r5 * 2048 + g6 * 32 + b5));
    }
  }
  return words;
}

// RGB565 words dithered by Floyd-Steinberg error diffusion as ErrorDiffusion.h documents it,
// written out over the whole picture at once with floating-point shares rounded half away from
// zero: even rows left to right, odd rows right to left, each pixel the nearest level to its colour
// plus what it was carried.
inline std::vector<uint16_t> DiffusedPixelWords(const Raster& picture) {
  const int width = picture.width, height = picture.height;
  std::vector<int> carried(static_cast<size_t>(3 * width * height), 0);
  const auto carry = [&](int channel, int x, int y, int error) {
    if (x >= 0 && x < width && y < height) carried[(channel * height + y) * width + x] += error;
  };
  std::vector<uint16_t> words(static_cast<size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    const int ahead = y % 2 == 0 ? 1 : -1;
    for (int i = 0; i < width; ++i) {
      const int x = ahead == 1 ? i : width - 1 - i;
      const uint32_t colour = picture.colours[static_cast<size_t>(y * width + x)];
      int levels[3];
      for (int channel = 0; channel < 3; ++channel) {
        const int bits = channel == 1 ? 6 : 5;
        const int original = channel == 0   ? RedOf(colour)
                             : channel == 1 ? GreenOf(colour)
                                            : BlueOf(colour);
        const int value =
            std::clamp(original + carried[(channel * height + y) * width + x], 0, 255);
        int best = 0;
        for (int level = 1; level < (1 << bits); ++level) {
          if (std::abs(value - LevelValue(level, bits)) < std::abs(value - LevelValue(best, bits)))
            best = level;
        }
        levels[channel] = best;
        const int error = value - LevelValue(best, bits);
        const auto share = [&](int sixteenths) {
          return static_cast<int>(std::lround(error * sixteenths / 16.0));
        };
        carry(channel, x + ahead, y, error - share(3) - share(5) - share(1));
        carry(channel, x - ahead, y + 1, share(3));
        carry(channel, x, y + 1, share(5));
        carry(channel, x + ahead, y + 1, share(1));
      }
      words[static_cast<size_t>(y * width + x)] =
          static_cast<uint16_t>(levels[0] << 11 | levels[1] << 5 | levels[2]);
    }
  }
  return words;
}

// A compressed table's body of these pixels: each maximal stretch of two or more equal words
// as the word twice and the count, every other word once.
inline std::vector<uint16_t> RunLengthBody(const std::vector<uint16_t>& pixels) {
  std::vector<uint16_t> body;
  for (size_t start = 0, end = 0; start < pixels.size(); start = end) {
    while (end < pixels.size() && pixels[end] == pixels[start])
      ++end;
    body.push_back(pixels[start]);
    if (end - start >= 2) body.insert(body.end(), {pixels[start], uint16_t(end - start)});
  }
  return body;
}

// A table's words (size word first) with every pixel word's bytes exchanged and the size word
// and run counts as they were; the items are found in the unswapped words, as a reader finds
// them.
inline std::vector<uint16_t> PixelWordsSwapped(const std::vector<uint16_t>& words,
                                               bool compressed) {
  std::vector<uint16_t> swapped = words;
  for (size_t i = 1; i < words.size(); ++i) {
    swapped[i] = static_cast<uint16_t>(words[i] << 8 | words[i] >> 8);
    if (compressed && i + 1 < words.size() && words[i + 1] == words[i]) {
      swapped[i + 1] = swapped[i];
      i += 2;
    }
  }
  return swapped;
}

}  // namespace quillark::testing

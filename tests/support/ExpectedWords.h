#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "picture/Raster.h"

namespace quillark::testing {

// The words a table should hold, built from the rules independently of the conversion code.

// RGB565 words dithered with the 8 x 8 Bayer matrix M at each pixel's place (x, y):
// r5 = min(31, (r + M[y mod 8][x mod 8] div 8) div 8), g6 likewise with div 16 and div 4,
// b5 as r5.
inline std::vector<uint16_t> OrderedPixelWords(const Raster& picture) {
  static constexpr int kMatrix[8][8] = {
      {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
      {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
      {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
      {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
  };
  std::vector<uint16_t> words;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.colours[static_cast<size_t>(y * picture.width + x)];
      const int m = kMatrix[y % 8][x % 8];
      const int r5 = std::min(31, (RedOf(colour) + m / 8) / 8);
      const int g6 = std::min(63, (GreenOf(colour) + m / 16) / 4);
      const int b5 = std::min(31, (BlueOf(colour) + m / 8) / 8);
      words.push_back(static_cast<uint16_t>(r5 * 2048 + g6 * 32 + b5));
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

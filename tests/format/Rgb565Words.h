/*
 * Runs every row of a picture through one RGB565 quantiser, from the top down, and joins the
 * resulting words into one list for tests to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "format/Dither.h"
#include "format/PixelWord.h"
#include "format/Rgb565Quantiser.h"
#include "picture/Raster.h"

namespace quillark::testing {

// The pixel words the RGB565 quantiser makes of a picture's rows, from the top.
inline std::vector<PixelWord> Rgb565Words(const Raster& picture, Dither dither) {
  Rgb565Quantiser quantiser(dither, picture.width);
  std::vector<uint32_t> row(static_cast<size_t>(picture.width));
  std::vector<PixelWord> words;
  for (int y = 0; y < picture.height; ++y) {
    quantiser.Quantise(y, picture.colours.data() + static_cast<size_t>(y) * picture.width, nullptr,
                       row.data());
    for (const uint32_t word : row) {
      // The expectation does not stop the loop: a value over 16 bits fails the test, and its low
      // 16 bits still go in the list.
      EXPECT_LT(word, 0x10000u) << "not a word";
      words.push_back(static_cast<PixelWord>(word));
    }
  }
  return words;
}

}  // namespace quillark::testing

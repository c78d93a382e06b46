/*
 * Runs SamplePreview over a picture and gathers the rows of words it hands out into one flat
 * vector, in order of arrival.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "picture/Raster.h"
#include "table/SamplePreview.h"
#include "tests/support/FakePicture.h"

namespace quillark::testing {

// The pixel words the walk makes of a picture.
inline std::vector<PixelWord> WalkedWords(const Raster& picture, Dither dither) {
  struct Collected final : PixelRows {
    void TakeRow(PixelWord* row, int count) override {
      // Copied during the call, so nothing here relies on row staying valid afterwards.
      words.insert(words.end(), row, row + count);
    }
    std::vector<PixelWord> words;
  } collected;
  const PixelGrid surface(picture);
  SamplePreview(surface, picture.width, picture.height, dither, collected);
  return collected.words;
}

}  // namespace quillark::testing

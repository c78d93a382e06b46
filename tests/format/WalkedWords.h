/*
 * Feeds a picture through a table walk for tests and gathers the rows it hands on into one list,
 * in order of arrival. The list is read only after the walk is finished.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "picture/Raster.h"
#include "format/TableWalk.h"
#include "tests/support/FakePicture.h"

namespace quillark::testing {

// The pixel words the walk makes of a picture's rows.
inline std::vector<PixelWord> WalkedWords(const Raster& picture, Dither dither) {
  struct Collected final : PixelRows {
    void TakeRow(PixelWord* row, int count) override {
      words.insert(words.end(), row, row + count);
    }
    std::vector<PixelWord> words;
  } collected;
  FakePicture reader(picture);
  TableWalk walk(picture.width, picture.height, picture.width, dither, collected);
  reader.ReadRows(walk);
  walk.Finish();
  return collected.words;
}

}  // namespace quillark::testing

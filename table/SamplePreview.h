#pragma once

#include <cstdint>

#include "format/Dither.h"
#include "picture/ColourSource.h"
#include "table/PixelWord.h"

namespace quillark {

// The largest width and height a table's size word can hold.
constexpr int kMaxTableSide = 255;

// Takes a conversion's packed pixels a row at a time, from the top.
class PixelRows {
 public:
  // The row's `count` words, which the taker may change.
  virtual void TakeRow(PixelWord* words, int count) = 0;

 protected:
  ~PixelRows() = default;
};

// Reads width x height colours from the top-left of the surface, packs them, dithered as
// asked, and hands them over row by row. Sides from 1 to kMaxTableSide.
void SamplePreview(const ColourSource& surface, int width, int height, Dither dither,
                   PixelRows& rows);

}  // namespace quillark

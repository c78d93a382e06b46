#pragma once

#include "format/PixelWord.h"

namespace quillark {

// Takes a conversion's packed pixels a row at a time, from the top.
class PixelRows {
 public:
  // The row's `count` words, which the taker may change.
  virtual void TakeRow(PixelWord* words, int count) = 0;

 protected:
  ~PixelRows() = default;
};

}  // namespace quillark

#pragma once

#include "format/PixelWord.h"

namespace quillark {

// Takes a table's words as they are written, header first.
class TableWordSink {
 public:
  virtual void TakeWord(PixelWord word) = 0;

 protected:
  ~TableWordSink() = default;
};

}  // namespace quillark

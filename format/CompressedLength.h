#pragma once

#include <cstddef>
#include <cstdint>

#include "picture/RowSink.h"
#include "format/BodyWriter.h"
#include "format/TableWalk.h"

namespace quillark {

// Counts the words of the compressed, undithered body of a width x height picture's table
// from its rows as they pass (TableWalk); nothing is written.
class CompressedLength final : public RowSink {
 public:
  CompressedLength(int width, int height, int columns)
      : body_(sink_, /*compressed=*/true, /*swapBytes=*/false),
        walk_(width, height, columns, Dither::None, body_) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    walk_.TakeRow(y, colours, alpha);
  }
  // The body's length in words, once the rows have passed.
  uint32_t BodyWords() {
    walk_.Finish();
    return body_.Finish();
  }

 private:
  // Takes the words and forgets them: the body writer counts them.
  struct NoSink {
    void WriteWords(const PixelWord*, size_t) {}
  };

  NoSink sink_;
  BodyWriter<NoSink> body_;
  TableWalk walk_;
};

}  // namespace quillark

#pragma once

#include <concepts>
#include <cstdint>

#include "table/PixelWord.h"
#include "table/SamplePreview.h"

namespace quillark {

// Where a table's words go, one by one.
template <typename Sink>
concept WordSink = requires(Sink& sink, PixelWord word) {
  sink.WriteWord(word);
};

// Writes the first `count` pixels of the buffer as a run-length stream: a pixel that differs
// from the next is written once; a stretch of n >= 2 equal pixels v is written v, v, n.
// Adds the number of words written to sizeCounter.
template <WordSink Sink>
void EncodeRuns(const PixelBuffer& buffer, uint32_t count, uint32_t& sizeCounter, Sink& out) {
  uint32_t position = 0;
  while (position < count) {
    const PixelWord colour = buffer[position];
    uint32_t end = position + 1;
    while (end < count && buffer[end] == colour)
      ++end;
    const uint32_t length = end - position;
    out.WriteWord(colour);
    if (length == 1) {
      sizeCounter += 1;
    } else {
      out.WriteWord(colour);
      out.WriteWord(static_cast<PixelWord>(length));
      sizeCounter += 3;
    }
    position = end;
  }
}

}  // namespace quillark

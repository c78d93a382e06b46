/*
 * Splits the buffer into stretches of equal pixels in one pass and writes each to the sink.
 */
#include "core/RunLengthEncoder.h"

namespace quillark {

void EncodeRuns(const PixelBuffer& buffer, uint32_t count, uint32_t& sizeCounter, WordSink& out) {
  uint32_t position = 0;
  // Pixels 5, 5, 5, 7 come out as 5, 5, 3, 7 and add 4 to the counter.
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

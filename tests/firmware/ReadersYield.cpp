/*
 * Runs a whole table through the C readers and gathers their pixels, and answers single mask
 * lookups as a bool.
 */
#include "tests/firmware/ReadersYield.h"

#include "firmware/quillark_table.h"

namespace quillark_test {

TableYield ReadersYield(const std::vector<uint16_t>& words, bool compressed) {
  quillark_reader reader;
  quillark_begin(&reader, words.data(), static_cast<unsigned int>(words.size()));
  TableYield yield;
  yield.width = reader.width;
  // The index is taken before the loop reads a pixel, while next still stands where quillark_begin
  // left it.
  yield.firstPixel = static_cast<size_t>(reader.next - words.data());
  uint16_t pixel = 0;
  while (compressed ? quillark_next_compressed(&reader, &pixel)
                    : quillark_next_plain(&reader, &pixel))
    yield.pixels.push_back(pixel);
  return yield;
}

bool MaskOpaque(const std::vector<uint8_t>& mask, unsigned int width, int x, int y) {
  return quillark_opaque(mask.data(), static_cast<unsigned int>(mask.size()), width, x, y) != 0;
}

}  // namespace quillark_test

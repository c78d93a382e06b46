#ifndef QUILLARK_TESTS_FIRMWARE_READERSYIELD_H
#define QUILLARK_TESTS_FIRMWARE_READERSYIELD_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillark_test {

// What the readers of quillark_table.h yield from a table, read in a translation unit of its
// own with the host's plain memory reads: the reference a drawing is held to, whatever
// pgm_read_word the drawing's translation unit reads with.
struct TableYield {
  unsigned int width = 0;
  size_t firstPixel = 0;  // the index of the first pixel word
  std::vector<uint16_t> pixels;
};

TableYield ReadersYield(const std::vector<uint16_t>& words, bool compressed);
bool MaskOpaque(const std::vector<uint8_t>& mask, unsigned int width, int x, int y);

}  // namespace quillark_test

#endif

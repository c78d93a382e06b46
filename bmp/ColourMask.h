#pragma once

#include <cstdint>

namespace quillark {

// One colour field of a 16 or 32 bit pixel, read as an 8-bit channel: a narrower field is
// widened by repeating its bits, a wider one keeps its top 8 bits, an empty one reads 0.
class ColourMask {
 public:
  explicit ColourMask(uint32_t mask);
  uint8_t Channel(uint32_t pixel) const;

 private:
  uint32_t mask_;
  int shift_;
  int bits_;
};

}  // namespace quillark

/*
 * Locates a colour field within a pixel and tabulates the 8-bit channel for fields of one to eight
 * bits.
 */
#include "bmp/ColourMask.h"

#include <bit>

namespace quillark {

ColourMask::ColourMask(uint32_t mask)
    : mask_(mask),
      shift_(mask == 0 ? 0 : std::countr_zero(mask)),
      bits_(mask == 0 ? 0 : std::bit_width(mask) - shift_) {
  if (bits_ == 0 || bits_ > 8) return;
  for (uint32_t value = 0; value < (1u << bits_); ++value) {
    uint32_t repeated = 0;
    int filled = 0;
    // For five bits, 10110 is repeated to 1011010110, and dropping the 2 surplus low bits leaves
    // 10110101.
    for (; filled < 8; filled += bits_)
      repeated = repeated << bits_ | value;
    widened_[value] = static_cast<uint8_t>(repeated >> (filled - 8));
  }
}

}  // namespace quillark

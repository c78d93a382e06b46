#include "bmp/ColourMask.h"

#include <bit>

namespace quillark {

ColourMask::ColourMask(uint32_t mask)
    : mask_(mask),
      shift_(mask == 0 ? 0 : std::countr_zero(mask)),
      bits_(mask == 0 ? 0 : std::bit_width(mask) - shift_) {}

uint8_t ColourMask::Channel(uint32_t pixel) const {
  const uint32_t value = (pixel & mask_) >> shift_;
  if (bits_ == 0) return 0;
  if (bits_ >= 8) return static_cast<uint8_t>(value >> (bits_ - 8));
  uint32_t repeated = 0;
  int filled = 0;
  for (; filled < 8; filled += bits_)
    repeated = repeated << bits_ | value;
  return static_cast<uint8_t>(repeated >> (filled - 8));
}

}  // namespace quillark

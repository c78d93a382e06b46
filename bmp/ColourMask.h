#pragma once

#include <array>
#include <cstdint>

namespace quillark {

// One colour field of a 16 or 32 bit pixel, read as an 8-bit channel: a narrower field is
// widened by repeating its bits, a wider one keeps its top 8 bits, an empty one reads 0.
class ColourMask {
 public:
  explicit ColourMask(uint32_t mask);
  uint8_t Channel(uint32_t pixel) const {
    const uint32_t value = (pixel & mask_) >> shift_;
    return bits_ > 8 ? static_cast<uint8_t>(value >> (bits_ - 8)) : widened_[value];
  }

 private:
  uint32_t mask_;
  int shift_;
  int bits_;
  // The channel of each value a field of up to 8 bits holds, worked out once for every pixel.
  std::array<uint8_t, 256> widened_{};
};

}  // namespace quillark

#pragma once

#include <cstdint>

namespace quillark {

// Packs a row of `width` values of `bits` bits (1, 2, 4 or 8) into whole bytes, the leftmost
// value in the most significant bits of its byte: the order of grey levels, palette indices and
// LVGL's packed formats. The bytes must be zero on entry.
inline void PackLeftmostHigh(const uint8_t* values, int width, int bits, uint8_t* bytes) {
  const int perByte = 8 / bits;
  for (int x = 0; x < width; ++x)
    bytes[x / perByte] |= static_cast<uint8_t>(values[x] << (8 - bits * (x % perByte + 1)));
}

}  // namespace quillark

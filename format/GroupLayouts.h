#pragma once

#include <cstdint>

namespace quillark {

// How a group of rows of values (grey levels, indices, alpha levels) is laid out in bytes. A
// group is one row, or the eight rows of a page; `bytes` (the group's, zero on entry) receive
// `rows` rows (1 to the group's) of `width` values, one row after the other.
using PackGroup = void (*)(const uint8_t* values, int width, int rows, uint8_t* bytes);

// One bit a pixel, the leftmost in the most significant bit: Adafruit GFX's drawBitmap.
void PackMostSignificantFirst(const uint8_t* values, int width, int rows, uint8_t* bytes);
// One bit a pixel, the leftmost in the least significant bit: XBM files.
void PackLeastSignificantFirst(const uint8_t* values, int width, int rows, uint8_t* bytes);
// The pages of SSD1306 and SH1106 display memory: eight rows a page, one byte a column, its
// top row in bit 0.
void PackPages(const uint8_t* values, int width, int rows, uint8_t* bytes);

// A row of values of kBits bits (1, 2, 4 or 8), the leftmost in the most significant bits of
// its byte: the order of grey levels, palette indices and LVGL's packed formats.
template <int kBits>
void PackLeftmostHigh(const uint8_t* values, int width, int, uint8_t* bytes) {
  constexpr int kPerByte = 8 / kBits;
  for (int x = 0; x < width; ++x)
    bytes[x / kPerByte] |= static_cast<uint8_t>(values[x] << (8 - kBits * (x % kPerByte + 1)));
}

}  // namespace quillark

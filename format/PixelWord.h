#pragma once

#include <cstdint>

namespace quillark {

// An RGB565 pixel: red in bits 15-11, green in bits 10-5, blue in bits 4-0.
using PixelWord = uint16_t;

// Packs a surface colour (0x00BBGGRR) by dropping each channel's low bits.
// Each channel is shifted to its place and masked, which vectorises to a few operations.
constexpr PixelWord PackPixel(uint32_t colour) {
  return static_cast<PixelWord>((colour << 8 & 0xF800) | (colour >> 5 & 0x07E0) |
                                (colour >> 19 & 0x001F));
}

// The word with its two bytes exchanged: a little-endian chip that sends a table's bytes in
// the order they lie in memory then sends each pixel's high byte first.
constexpr PixelWord SwapBytes(PixelWord word) {
  return static_cast<PixelWord>(word << 8 | word >> 8);
}

}  // namespace quillark

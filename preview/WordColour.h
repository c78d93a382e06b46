#pragma once

#include <cstdint>

#include "picture/Colour.h"

namespace quillark {

// An RGB565 word as a panel shows it: each channel widened to 8 bits by repeating its top bits.
constexpr uint32_t WordColour(uint16_t word) {
  const unsigned red = word >> 11, green = word >> 5 & 0x3F, blue = word & 0x1F;
  return RGB(static_cast<uint8_t>(red << 3 | red >> 2),
             static_cast<uint8_t>(green << 2 | green >> 4),
             static_cast<uint8_t>(blue << 3 | blue >> 2));
}

}  // namespace quillark

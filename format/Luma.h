#pragma once

#include <cstdint>

#include "picture/Colour.h"

namespace quillark {

// How light a colour (0x00BBGGRR) looks, 0 to 255: Rec. 601 weights, rounded.
constexpr uint8_t Luma(uint32_t colour) {
  return static_cast<uint8_t>(
      (299u * RedOf(colour) + 587u * GreenOf(colour) + 114u * BlueOf(colour) + 500u) / 1000u);
}

}  // namespace quillark

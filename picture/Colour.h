#pragma once

#include <cstdint>

namespace quillark {

// Colours as a surface stores them: 0x00BBGGRR, red in the low byte.
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;
// As a background: none, the colours of transparent pixels kept as the file holds them, for
// formats that store each pixel's alpha beside its colour. No colour has a top byte.
constexpr uint32_t kNoBackground = 0xFF000000;
// What a surface reads outside its area.
constexpr uint32_t kInvalidColour = 0xFFFFFFFF;

constexpr uint32_t RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16;
}
constexpr uint8_t RedOf(uint32_t colour) {
  return static_cast<uint8_t>(colour);
}
constexpr uint8_t GreenOf(uint32_t colour) {
  return static_cast<uint8_t>(colour >> 8);
}
constexpr uint8_t BlueOf(uint32_t colour) {
  return static_cast<uint8_t>(colour >> 16);
}

}  // namespace quillark

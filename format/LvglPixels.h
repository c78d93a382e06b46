#pragma once

#include <cstdint>

#include "format/DataSink.h"
#include "picture/Colour.h"

namespace quillark {

// The pixel layouts of LVGL's colour formats, each a PutPixel (PixelBytesPacker.h): a value
// (an RGB565 word, a colour 0x00BBGGRR, or a byte) and its opacity laid out in LVGL's byte
// order, on the little-endian targets LVGL runs on.

// An RGB565 word, low byte first.
inline void PutRgb565(uint32_t word, uint8_t, DataUnit* bytes) {
  bytes[0] = word & 0xFF;
  bytes[1] = word >> 8 & 0xFF;
}
// An RGB565 word, high byte first: LV_COLOR_FORMAT_RGB565_SWAPPED, or LVGL 8's LV_COLOR_16_SWAP.
inline void PutRgb565Swapped(uint32_t word, uint8_t, DataUnit* bytes) {
  bytes[0] = word >> 8 & 0xFF;
  bytes[1] = word & 0xFF;
}
// The word low byte first, then the opacity.
inline void PutRgb565Alpha(uint32_t word, uint8_t alpha, DataUnit* bytes) {
  PutRgb565(word, alpha, bytes);
  bytes[2] = alpha;
}
inline void PutRgb565SwappedAlpha(uint32_t word, uint8_t alpha, DataUnit* bytes) {
  PutRgb565Swapped(word, alpha, bytes);
  bytes[2] = alpha;
}
inline void PutBgr(uint32_t colour, uint8_t, DataUnit* bytes) {
  bytes[0] = BlueOf(colour);
  bytes[1] = GreenOf(colour);
  bytes[2] = RedOf(colour);
}
inline void PutBgra(uint32_t colour, uint8_t alpha, DataUnit* bytes) {
  PutBgr(colour, alpha, bytes);
  bytes[3] = alpha;
}
inline void PutBgrx(uint32_t colour, uint8_t alpha, DataUnit* bytes) {
  PutBgr(colour, alpha, bytes);
  bytes[3] = 0xFF;
}
// Each channel multiplied by the opacity, divided by 255 and rounded to the nearest, then the
// opacity: LVGL 9's premultiplied ARGB8888.
inline void PutBgraPremultiplied(uint32_t colour, uint8_t alpha, DataUnit* bytes) {
  const auto scaled = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  bytes[0] = scaled(BlueOf(colour));
  bytes[1] = scaled(GreenOf(colour));
  bytes[2] = scaled(RedOf(colour));
  bytes[3] = alpha;
}
// One byte a pixel: a luma, or LVGL 8's colour of 8 bits or of 1.
inline void PutByte(uint32_t value, uint8_t, DataUnit* bytes) {
  bytes[0] = value & 0xFF;
}
// That byte, then the opacity.
inline void PutByteAlpha(uint32_t value, uint8_t alpha, DataUnit* bytes) {
  bytes[0] = value & 0xFF;
  bytes[1] = alpha;
}

}  // namespace quillark

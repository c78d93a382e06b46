#pragma once

#include <memory>

#include "format/GroupLayouts.h"
#include "format/PixelBytesPacker.h"
#include "formats/Format.h"

namespace quillark {

// The stages of LVGL's colour formats, which the rows of both versions share: each layout a
// quantiser and a packer, LVGL 9's data compressed as --compress asks (LvglRleEncoder,
// LvglLz4Encoder), all written by LvglWriter, or LvglBinaryWriter with --binary, with no header
// and no preview.

// LVGL 8 reads images of up to 2047 pixels a side (11 bits of its header); LVGL 9 65535, with
// rows of up to 65535 bytes. Both keep the tables' bound on pixels (kTableLimits).
inline constexpr Limits kLvgl8Limits{2047, 1u << 24, 0};
inline constexpr Limits kLvgl9Limits{65535, 1u << 24, 65535};

// Colours kept as RGB565 words, dithered as asked: 2 bytes a pixel, low byte first or, with
// --swap-bytes, high byte first.
extern const Stages kLvglRgb565;
// Those 2 bytes, then the alpha byte.
extern const Stages kLvglRgb565Alpha;
// The RGB565 rows, then a plane of one alpha byte a pixel.
extern const Stages kLvglRgb565AlphaPlane;
// 8 bits a channel: blue, green, red; then alpha; then 0xFF.
extern const Stages kLvglBgr;
extern const Stages kLvglBgra;
extern const Stages kLvglBgrx;
// Blue, green and red multiplied by alpha, then alpha; the descriptor says so.
extern const Stages kLvglBgraPremultiplied;
// One byte of luma a pixel; then the alpha byte.
extern const Stages kLvglLuma;
extern const Stages kLvglLumaAlpha;
// 1 to 8 bits of alpha a pixel (Format::bitsPerPixel), the leftmost in the top bits.
extern const Stages kLvglAlpha;
// A palette of Format::paletteEntries entries of blue, green, red and alpha, then 1 to 8-bit
// indices into it.
extern const Stages kLvglIndexed;
// LVGL 8's colours of 8 bits (RRRGGGBB, dithered as asked) and of 1 (1 where any channel's top
// bit is set), a byte a pixel; then the alpha byte.
extern const Stages kLvglRgb332;
extern const Stages kLvglRgb332Alpha;
extern const Stages kLvglTopBit;
extern const Stages kLvglTopBitAlpha;
// LVGL 8's colours of 16, 32, 8 and 1 bits with pixels of alpha below 128 in the colour of
// its default chroma key, #00FF00, at that depth.
extern const Stages kLvglKeyedRgb565;
extern const Stages kLvglKeyedBgrx;
extern const Stages kLvglKeyedRgb332;
extern const Stages kLvglKeyedTopBit;

}  // namespace quillark

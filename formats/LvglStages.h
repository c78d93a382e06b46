#pragma once

#include <memory>

#include "format/GroupLayouts.h"
#include "format/PixelBytesPacker.h"
#include "formats/Format.h"

namespace quillark {

// The stages of LVGL's colour formats, which the rows of both versions share: each layout a
// quantiser and a packer, all written by LvglWriter, with no header and no preview.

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
// One byte of luma a pixel.
extern const Stages kLvglLuma;
// 1 to 8 bits of alpha a pixel (Format::bitsPerPixel), the leftmost in the top bits.
extern const Stages kLvglAlpha;
// A palette of Format::paletteEntries entries of blue, green, red and alpha, then 1 to 8-bit
// indices into it.
extern const Stages kLvglIndexed;

}  // namespace quillark

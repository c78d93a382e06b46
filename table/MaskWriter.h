#pragma once

#include <cstddef>
#include <string_view>

#include "io/TextFile.h"
#include "picture/AlphaPlane.h"

namespace quillark {

// A pixel shows through the mask when its alpha is at least this.
constexpr int kMaskAlpha = 128;

// The bytes of the mask of a width x height picture: each row padded to whole bytes.
constexpr size_t MaskBytes(int width, int height) {
  return static_cast<size_t>((width + 7) / 8) * static_cast<size_t>(height);
}

// Writes the mask of the picture's top-left width x height pixels as a second array after its
// table, in the table's style (CR LF line ends, upper-case hex, a fixed number of values a
// line): "const uint8_t NAME_mask[] PROGMEM" (MaskArrayName), one bit a pixel, the most significant
// bit first, 1 where the pixel's alpha is kMaskAlpha or more, each row padded with 0 bits to whole
// bytes.
void WriteMask(TextFile& file, std::string_view arrayName, int width, int height,
               const AlphaPlane& alpha);

}  // namespace quillark

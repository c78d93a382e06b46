/*
 * Starts with a mask that is opaque throughout and clears the bit of each pixel whose alpha is too
 * low. Rows may therefore come in any order or not at all.
 */
#include "format/MaskRows.h"

#include <algorithm>

namespace quillark {

MaskRows::MaskRows(int width, int height, int columns)
    : width_(width), height_(height), columns_(std::clamp(columns, 0, width)) {
  const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
  std::vector<uint8_t> opaqueRow(rowBytes, 0xFF);
  // Keeps the padding bits 0: for a width of 10, 0xFF00 >> 2 ends in 0xC0, two pixels and six
  // clear bits.
  if (width % 8 != 0) opaqueRow.back() = static_cast<uint8_t>(0xFF00u >> (width % 8));
  bytes_.reserve(MaskBytes(width, height));
  for (int y = 0; y < height; ++y)
    bytes_.insert(bytes_.end(), opaqueRow.begin(), opaqueRow.end());
}

void MaskRows::TakeRow(int y, const uint32_t*, const uint8_t* alpha) {
  if (alpha == nullptr || y < 0 || y >= height_) return;
  uint8_t* const row = &bytes_[static_cast<size_t>(y) * ((static_cast<size_t>(width_) + 7) / 8)];
  for (int x = 0; x < columns_; ++x) {
    if (alpha[x] < kMaskAlpha) row[x / 8] &= static_cast<uint8_t>(~(0x80u >> (x % 8)));
  }
}

}  // namespace quillark

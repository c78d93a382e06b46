#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/RowSink.h"

namespace quillark {

// A pixel shows through the mask when its alpha is at least this.
constexpr int kMaskAlpha = 128;

// The bytes of the mask of a width x height picture: each row padded to whole bytes.
constexpr size_t MaskBytes(int width, int height) {
  return static_cast<size_t>((width + 7) / 8) * static_cast<size_t>(height);
}

// Builds the mask of a width x height picture from the alpha of its rows as they pass: one
// bit a pixel, the most significant bit first, 1 where the alpha is kMaskAlpha or more, each
// row padded with 0 bits to whole bytes. Pixels without alpha (a picture without
// transparency, columns right of the reader's `columns`, rows it does not hand over) are
// opaque.
class MaskRows final : public RowSink {
 public:
  MaskRows(int width, int height, int columns);

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  int width_;
  int height_;
  int columns_;
  std::vector<uint8_t> bytes_;
};

}  // namespace quillark

/*
 * Turns each picture row into indices, packs them and passes the bytes on at once, so only one row
 * is held.
 */
#include "format/IndexPacker.h"

#include <algorithm>
#include <utility>

#include "format/PackLeftmostHigh.h"

namespace quillark {

// The format and the sink are kept by reference and must outlive the packer.
IndexPacker::IndexPacker(const IndexFormat& format, IndexQuantiser quantiser, int width,
                         ByteSink& out)
    : format_(format),
      quantiser_(std::move(quantiser)),
      width_(width),
      out_(out),
      indices_(static_cast<size_t>(width)),
      bytes_(format.RowBytes(width)) {}

void IndexPacker::TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) {
  quantiser_.QuantiseRow(y, colours, alpha, indices_.data());
  // The buffer is reused, so the previous row's bits are cleared first.
  std::fill(bytes_.begin(), bytes_.end(), 0);
  PackLeftmostHigh(indices_.data(), width_, format_.bitsPerPixel, bytes_.data());
  out_.TakeBytes(bytes_.data(), bytes_.size());
  written_ += bytes_.size();
}

}  // namespace quillark

#include "transform/Reorient.h"

#include <algorithm>
#include <cstring>

namespace quillark {
namespace {

// Rows reversed as they come, for a horizontal mirror alone.
class MirroredRows final : public RowSink {
 public:
  MirroredRows(int width, RowSink& sink) : colours_(width), alpha_(width), sink_(sink) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    std::reverse_copy(colours, colours + colours_.size(), colours_.begin());
    if (alpha != nullptr) std::reverse_copy(alpha, alpha + alpha_.size(), alpha_.begin());
    sink_.TakeRow(y, colours_.data(), alpha == nullptr ? nullptr : alpha_.data());
  }

 private:
  std::vector<uint32_t> colours_;
  std::vector<uint8_t> alpha_;
  RowSink& sink_;
};

// Every row kept in place, the alpha plane made when the first row with alpha comes.
class HeldRows final : public RowSink {
 public:
  HeldRows(Extent size, std::vector<uint32_t>& colours, std::vector<uint8_t>& alpha)
      : size_(size), colours_(colours), alpha_(alpha) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    const size_t start = static_cast<size_t>(y) * size_.width;
    std::memcpy(colours_.data() + start, colours, size_.width * sizeof(uint32_t));
    if (alpha == nullptr && alpha_.empty()) return;
    if (alpha_.empty()) alpha_.assign(colours_.size(), 255);
    if (alpha != nullptr) std::memcpy(alpha_.data() + start, alpha, size_.width);
  }

 private:
  Extent size_;
  std::vector<uint32_t>& colours_;
  std::vector<uint8_t>& alpha_;
};

}  // namespace

Reorient::Reorient(std::unique_ptr<RowSource> source, Orientation orientation)
    : source_(std::move(source)), orientation_(orientation), sourceSize_(source_->Size()) {}

Extent Reorient::Size() const {
  if (orientation_.transposed) return {sourceSize_.height, sourceSize_.width};
  return sourceSize_;
}

void Reorient::Hold() {
  if (held_) return;
  colours_.assign(static_cast<size_t>(sourceSize_.width) * sourceSize_.height, 0);
  alpha_.clear();
  HeldRows rows(sourceSize_, colours_, alpha_);
  try {
    source_->ReadRows(rows);
  } catch (...) {
    colours_ = {};
    alpha_ = {};
    throw;
  }
  held_ = true;
}

void Reorient::ReadRows(RowSink& sink) {
  if (orientation_.IsIdentity()) return source_->ReadRows(sink);
  if (orientation_.KeepsRows()) {
    MirroredRows mirrored(sourceSize_.width, sink);
    return source_->ReadRows(mirrored);
  }
  Hold();
  const Extent size = Size();
  // Result pixel (x, y) is held pixel origin + x * across + y * down.
  const int64_t width = sourceSize_.width;
  int64_t across = orientation_.transposed ? width : 1;
  int64_t down = orientation_.transposed ? 1 : width;
  int64_t origin = 0;
  if (orientation_.mirroredHorizontally) {
    origin += (size.width - 1) * across;
    across = -across;
  }
  if (orientation_.mirroredVertically) {
    origin += (size.height - 1) * down;
    down = -down;
  }
  if (!orientation_.transposed) {
    // Each row of the result is one held row, in its order or reversed.
    std::vector<uint32_t> colours(size.width);
    std::vector<uint8_t> alpha(alpha_.empty() ? 0 : size.width);
    for (int y = 0; y < size.height; ++y) {
      const int64_t start = origin + y * down;
      for (int x = 0; x < size.width; ++x)
        colours[x] = colours_[start + x * across];
      for (size_t x = 0; x < alpha.size(); ++x)
        alpha[x] = alpha_[start + x * across];
      sink.TakeRow(y, colours.data(), alpha.empty() ? nullptr : alpha.data());
    }
    return;
  }
  // Each row of the result is a held column. Taking them a block at a time reads each held
  // row's stretch of the block's columns at once, rather than one pixel of every row for each
  // row of the result, which would cost a cache miss a pixel.
  constexpr int kBlock = 16;
  const size_t rowLength = size.width;
  std::vector<uint32_t> colours(kBlock * rowLength);
  std::vector<uint8_t> alpha(alpha_.empty() ? 0 : kBlock * rowLength);
  for (int top = 0; top < size.height; top += kBlock) {
    const int rows = std::min(kBlock, size.height - top);
    for (int x = 0; x < size.width; ++x) {
      const int64_t start = origin + x * across + top * down;
      for (int r = 0; r < rows; ++r)
        colours[r * rowLength + x] = colours_[start + r * down];
      if (alpha.empty()) continue;
      for (int r = 0; r < rows; ++r)
        alpha[r * rowLength + x] = alpha_[start + r * down];
    }
    for (int r = 0; r < rows; ++r) {
      sink.TakeRow(top + r, colours.data() + r * rowLength,
                   alpha.empty() ? nullptr : alpha.data() + r * rowLength);
    }
  }
}

}  // namespace quillark

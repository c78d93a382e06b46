#include "transform/Reorient.h"

#include <algorithm>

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

constexpr uint32_t kColour = 0x00FFFFFF;

// Every row kept in place, each pixel's alpha in the top byte of its colour (255 in a row
// without alpha), so that the picture is held in 4 bytes a pixel.
class HeldRows final : public RowSink {
 public:
  HeldRows(int width, std::vector<uint32_t>& pixels, bool& anyAlpha)
      : width_(width), pixels_(pixels), anyAlpha_(anyAlpha) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    uint32_t* const row = pixels_.data() + static_cast<size_t>(y) * width_;
    if (alpha == nullptr) {
      for (int x = 0; x < width_; ++x)
        row[x] = (colours[x] & kColour) | 0xFF000000;
      return;
    }
    anyAlpha_ = true;
    for (int x = 0; x < width_; ++x)
      row[x] = (colours[x] & kColour) | uint32_t{alpha[x]} << 24;
  }

 private:
  int width_;
  std::vector<uint32_t>& pixels_;
  bool& anyAlpha_;
};

// A row of held pixels split again into colours and, where the picture has alpha, opacities.
void Split(const uint32_t* held, size_t count, uint32_t* colours, uint8_t* alpha) {
  for (size_t x = 0; x < count; ++x)
    colours[x] = held[x] & kColour;
  if (alpha == nullptr) return;
  for (size_t x = 0; x < count; ++x)
    alpha[x] = static_cast<uint8_t>(held[x] >> 24);
}

}  // namespace

Reorient::Reorient(std::unique_ptr<RowSource> source, Orientation orientation)
    : source_(std::move(source)), orientation_(orientation), sourceSize_(source_->Size()) {}

Extent Reorient::Size() const {
  if (orientation_.transposed) return {sourceSize_.height, sourceSize_.width};
  return sourceSize_;
}

void Reorient::Hold() {
  if (held_) return;
  pixels_.assign(static_cast<size_t>(sourceSize_.width) * sourceSize_.height, 0);
  anyAlpha_ = false;
  HeldRows rows(sourceSize_.width, pixels_, anyAlpha_);
  try {
    source_->ReadRows(rows);
  } catch (...) {
    pixels_ = {};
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
  std::vector<uint8_t> alpha(anyAlpha_ ? size.width : 0);
  uint8_t* const opacities = alpha.empty() ? nullptr : alpha.data();
  if (!orientation_.transposed) {
    // Each row of the result is one held row, in its order or reversed.
    std::vector<uint32_t> held(size.width), colours(size.width);
    for (int y = 0; y < size.height; ++y) {
      const int64_t start = origin + y * down;
      for (int x = 0; x < size.width; ++x)
        held[x] = pixels_[start + x * across];
      Split(held.data(), held.size(), colours.data(), opacities);
      sink.TakeRow(y, colours.data(), opacities);
    }
    return;
  }
  // Each row of the result is a held column. Taking them a block at a time reads each held
  // row's stretch of the block's columns at once, rather than one pixel of every row for each
  // row of the result, which would cost a cache miss a pixel.
  constexpr int kBlock = 16;
  const size_t rowLength = size.width;
  std::vector<uint32_t> held(kBlock * rowLength), colours(rowLength);
  for (int top = 0; top < size.height; top += kBlock) {
    const int rows = std::min(kBlock, size.height - top);
    for (int x = 0; x < size.width; ++x) {
      const int64_t start = origin + x * across + top * down;
      for (int r = 0; r < rows; ++r)
        held[r * rowLength + x] = pixels_[start + r * down];
    }
    for (int r = 0; r < rows; ++r) {
      Split(held.data() + r * rowLength, rowLength, colours.data(), opacities);
      sink.TakeRow(top + r, colours.data(), opacities);
    }
  }
}

}  // namespace quillark

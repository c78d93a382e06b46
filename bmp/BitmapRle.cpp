#include "bmp/BitmapRle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/ByteReader.h"

namespace quillark {
namespace {

// The palette indices of the visible part, row by row from the top.
struct IndexPlane {
  Extent size;
  std::vector<uint8_t> indices;
};

// The write position, in stored rows counted from the bottom, clipped to the picture.
class RleCursor {
 public:
  RleCursor(const BitmapHeader& header, IndexPlane& visible)
      : width_(header.width), height_(header.height), visible_(visible) {}

  bool PastTop() const { return row_ >= height_; }
  void NextRow() {
    ++row_;
    column_ = 0;
  }
  void Move(int right, int up) {
    Advance(right);
    row_ = static_cast<int>(std::min<int64_t>(int64_t{row_} + up, height_));
  }
  // Writes `count` pixels whose indices alternate between `first` and `second`.
  void Run(int count, uint8_t first, uint8_t second) {
    uint8_t* row = VisibleRow();
    if (row != nullptr) {
      const int end = std::min(column_ + count, visible_.size.width);
      for (int x = column_; x < end; ++x)
        row[x] = (x - column_) % 2 == 0 ? first : second;
    }
    Advance(count);
  }
  void Pixel(uint8_t index) { Run(1, index, index); }

 private:
  void Advance(int count) {
    column_ = static_cast<int>(std::min<int64_t>(int64_t{column_} + count, width_));
  }
  // The visible row that the current stored row lands on, or nullptr.
  uint8_t* VisibleRow() {
    const int y = height_ - 1 - row_;
    if (y < 0 || y >= visible_.size.height || column_ >= visible_.size.width) return nullptr;
    return &visible_.indices[static_cast<size_t>(y) * visible_.size.width];
  }

  int width_;
  int height_;
  int column_ = 0;
  int row_ = 0;
  IndexPlane& visible_;
};

// Reads the `count` pixels of an absolute run and its padding to a 16-bit boundary.
bool AbsoluteRun(TByteReader& source, RleCursor& cursor, int count, bool nibbles) {
  const int bytes = nibbles ? (count + 1) / 2 : count;
  uint8_t byte = 0;
  for (int i = 0; i < bytes; ++i) {
    if (!source.Next(byte)) return false;
    if (nibbles) {
      cursor.Pixel(byte >> 4);
      if (2 * i + 1 < count) cursor.Pixel(byte & 0x0F);
    } else {
      cursor.Pixel(byte);
    }
  }
  return bytes % 2 == 0 || source.Next(byte);
}

void DecodeIndices(TFileStream& stream, const BitmapHeader& header, IndexPlane& visible) {
  const bool nibbles = header.compression == BitmapCompression::Rle4;
  TByteReader source(stream, header.PixelStart());
  RleCursor cursor(header, visible);
  uint8_t count = 0;
  uint8_t value = 0;
  while (!cursor.PastTop() && source.Next(count) && source.Next(value)) {
    if (count > 0) {
      if (nibbles) {
        cursor.Run(count, value >> 4, value & 0x0F);
      } else {
        cursor.Run(count, value, value);
      }
      continue;
    }
    switch (value) {
      case 0:
        cursor.NextRow();
        break;
      case 1:
        return;
      case 2: {
        uint8_t right = 0;
        uint8_t up = 0;
        if (!source.Next(right) || !source.Next(up)) return;
        cursor.Move(right, up);
        break;
      }
      default:
        if (!AbsoluteRun(source, cursor, value, nibbles)) return;
    }
  }
}

}  // namespace

void ReadRleRows(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
                 Extent visible, RowSink& sink) {
  // Index 0 wherever the data leaves a pixel out.
  IndexPlane plane{visible, std::vector<uint8_t>(static_cast<size_t>(visible.width) *
                                                 static_cast<size_t>(visible.height))};
  DecodeIndices(stream, header, plane);
  std::vector<uint32_t> colours(visible.width);
  for (int y = 0; y < visible.height; ++y) {
    const uint8_t* indices = &plane.indices[static_cast<size_t>(y) * visible.width];
    for (int x = 0; x < visible.width; ++x)
      colours[x] = palette.At(indices[x]);
    sink.TakeRow(y, colours.data(), nullptr);
  }
}

}  // namespace quillark

#include "bmp/BitmapRle.h"

#include <algorithm>
#include <cstdint>

#include "io/ByteReader.h"

namespace quillark {
namespace {

// The write position, in stored rows counted from the bottom, clipped to the picture.
class RleCursor {
 public:
  RleCursor(const BitmapHeader& header, const ColourTable& palette, Raster& visible)
      : width_(header.width), height_(header.height), palette_(palette), visible_(visible) {}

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
    uint32_t* row = VisibleRow();
    if (row != nullptr) {
      const int end = std::min(column_ + count, visible_.width);
      for (int x = column_; x < end; ++x) {
        row[x] = palette_.At((x - column_) % 2 == 0 ? first : second);
      }
    }
    Advance(count);
  }
  void Pixel(uint8_t index) { Run(1, index, index); }

 private:
  void Advance(int count) {
    column_ = static_cast<int>(std::min<int64_t>(int64_t{column_} + count, width_));
  }
  // The raster row that the current stored row lands on, or nullptr.
  uint32_t* VisibleRow() {
    const int y = height_ - 1 - row_;
    if (y < 0 || y >= visible_.height || column_ >= visible_.width) return nullptr;
    return &visible_.colours[static_cast<size_t>(y) * visible_.width];
  }

  int width_;
  int height_;
  int column_ = 0;
  int row_ = 0;
  const ColourTable& palette_;
  Raster& visible_;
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

}  // namespace

void DecodeRle(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
               Raster& visible) {
  const bool nibbles = header.compression == BitmapCompression::Rle4;
  TByteReader source(stream, header.PixelStart());
  RleCursor cursor(header, palette, visible);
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

}  // namespace quillark

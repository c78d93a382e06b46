#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillark {

// A table of grey levels for a monochrome or greyscale panel: how many levels a pixel takes
// and how a group of rows of levels is packed into bytes. A group is one row, or the eight rows
// of a page; every group starts on a fresh byte and its padding bits are 0.
struct LevelFormat {
  std::string_view name;     // as --format names it: "mono"
  std::string_view summary;  // for the array's comment: "1 bit a pixel, ..."
  std::string_view macro;    // the firmware's name for it: "QUILLARK_FORMAT_MONO"
  int id;                    // that macro's value (firmware/quillark_table.h)
  int levels;                // 2, 4, 16 or 256; level k shows grey k * 255 / (levels - 1)
  int bitsPerPixel;
  int rowsPerGroup;
  // Packs `rows` rows (1 to rowsPerGroup) of `width` levels, one after the other, into the
  // group's GroupBytes(width) bytes, which are zero on entry.
  void (*pack)(const uint8_t* levels, int width, int rows, uint8_t* bytes);

  // Bytes a row, or a page for a format of pages.
  size_t GroupBytes(int width) const {
    return (static_cast<size_t>(width) * bitsPerPixel * rowsPerGroup + 7) / 8;
  }
  size_t Groups(int height) const {
    return (static_cast<size_t>(height) + rowsPerGroup - 1) / rowsPerGroup;
  }
  size_t Bytes(int width, int height) const { return GroupBytes(width) * Groups(height); }
  bool OneBit() const { return levels == 2; }
};

// The formats, one family to a file.
extern const LevelFormat kMonoFormat;   // 1 bit a pixel, the leftmost in the top bit
extern const LevelFormat kXbmFormat;    // 1 bit a pixel, the leftmost in the bottom bit
extern const LevelFormat kPagesFormat;  // columns of 8 rows, the top row in the bottom bit
extern const LevelFormat kGrey2Format;
extern const LevelFormat kGrey4Format;
extern const LevelFormat kGrey8Format;

// Every format, in the order --format and its help list them.
std::span<const LevelFormat* const> LevelFormats();
// The format of that name, or null.
const LevelFormat* FindLevelFormat(std::string_view name);

}  // namespace quillark

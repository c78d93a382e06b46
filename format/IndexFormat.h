#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillark {

// A table of one index a pixel, rows from the top, the leftmost pixel in the most significant
// bits, each row starting on a fresh byte with its padding bits 0. The indices point into a
// palette of RGB565 words written beside them, or for rgb332 are the colour itself.
struct IndexFormat {
  std::string_view name;     // as --format names it: "index4"
  std::string_view summary;  // for the array's comment
  std::string_view macro;    // the firmware's name for it: "QUILLARK_FORMAT_INDEX4"
  int id;                    // that macro's value (firmware/quillark_table.h)
  int bitsPerPixel;          // 1, 2, 4 or 8
  bool paletted;             // false for rgb332: RRRGGGBB, each channel's top bits

  int Entries() const { return 1 << bitsPerPixel; }
  size_t RowBytes(int width) const { return (static_cast<size_t>(width) * bitsPerPixel + 7) / 8; }
  size_t Bytes(int width, int height) const {
    return RowBytes(width) * static_cast<size_t>(height);
  }
};

extern const IndexFormat kIndex1Format;
extern const IndexFormat kIndex2Format;
extern const IndexFormat kIndex4Format;
extern const IndexFormat kIndex8Format;
extern const IndexFormat kRgb332Format;

// Every format, in the order --format and its help list them.
std::span<const IndexFormat* const> IndexFormats();
// The format of that name, or null.
const IndexFormat* FindIndexFormat(std::string_view name);

}  // namespace quillark

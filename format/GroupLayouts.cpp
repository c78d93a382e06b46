#include "format/GroupLayouts.h"

#include <cstddef>

namespace quillark {

void PackMostSignificantFirst(const uint8_t* values, int width, int, uint8_t* bytes) {
  for (int x = 0; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(values[x] << (7 - (x & 7)));
}

void PackLeastSignificantFirst(const uint8_t* values, int width, int, uint8_t* bytes) {
  for (int x = 0; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(values[x] << (x & 7));
}

void PackPages(const uint8_t* values, int width, int rows, uint8_t* bytes) {
  for (int row = 0; row < rows; ++row) {
    const uint8_t* const line = values + static_cast<size_t>(row) * width;
    for (int x = 0; x < width; ++x)
      bytes[x] |= static_cast<uint8_t>(line[x] << row);
  }
}

}  // namespace quillark

/*
 * Packs values of one bit each into bytes, by rows with either bit order or by pages. Bits are
 * ORed into place, so values must be 0 or 1 and the bytes zero beforehand.
 */
#include "format/GroupLayouts.h"

#include <cstddef>

namespace quillark {

// Eight values of one bit each as a byte, the first in bit kFirstBit.
template <int kFirstBit>
uint8_t EightBits(const uint8_t* values) {
  unsigned byte = 0;
  for (int i = 0; i < 8; ++i)
    byte |= static_cast<unsigned>(values[i]) << (kFirstBit == 7 ? 7 - i : i);
  return static_cast<uint8_t>(byte);
}

template <int kFirstBit>
void PackBits(const uint8_t* values, int width, uint8_t* bytes) {
  const int whole = width / 8;
  for (int i = 0; i < whole; ++i)
    bytes[i] = EightBits<kFirstBit>(values + 8 * i);
  // At width 10, columns 8 and 9 go to bits 7 and 6 of the second byte when kFirstBit is 7, or to
  // bits 0 and 1 otherwise; the padding stays 0.
  for (int x = 8 * whole; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(values[x] << (kFirstBit == 7 ? 7 - (x & 7) : x & 7));
}

void PackMostSignificantFirst(const uint8_t* values, int width, int, uint8_t* bytes) {
  PackBits<7>(values, width, bytes);
}

void PackLeastSignificantFirst(const uint8_t* values, int width, int, uint8_t* bytes) {
  PackBits<0>(values, width, bytes);
}

void PackPages(const uint8_t* values, int width, int rows, uint8_t* bytes) {
  for (int row = 0; row < rows; ++row) {
    const uint8_t* const line = values + static_cast<size_t>(row) * width;
    for (int x = 0; x < width; ++x)
      bytes[x] |= static_cast<uint8_t>(line[x] << row);
  }
}

}  // namespace quillark

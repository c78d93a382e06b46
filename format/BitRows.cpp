// One bit a pixel, row by row: the byte order of Adafruit GFX's drawBitmap, and of XBM files.
#include "format/LevelFormat.h"

namespace quillark {
namespace {

// Bits are only ORed in, so the bytes must be zero on entry and each level 0 or 1. x >> 3 picks
// the byte and 7 - (x & 7) the bit: x = 10 sets bit 5 of byte 1.
void PackMostSignificantFirst(const uint8_t* levels, int width, int, uint8_t* bytes) {
  for (int x = 0; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(levels[x] << (7 - (x & 7)));
}

// Mirrors the packer above: x = 10 sets bit 2 of byte 1, and a partly filled last byte has its
// padding in the high bits.
void PackLeastSignificantFirst(const uint8_t* levels, int width, int, uint8_t* bytes) {
  for (int x = 0; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(levels[x] << (x & 7));
}

}  // namespace

// With one row a group, pack can ignore its row count.
const LevelFormat kMonoFormat{.name = "mono",
                              .summary = "1 bit a pixel, most significant bit leftmost",
                              .macro = "QUILLARK_FORMAT_MONO",
                              .id = 0x5200,
                              .levels = 2,
                              .bitsPerPixel = 1,
                              .rowsPerGroup = 1,
                              .pack = PackMostSignificantFirst};

const LevelFormat kXbmFormat{.name = "xbm",
                             .summary = "1 bit a pixel, least significant bit leftmost",
                             .macro = "QUILLARK_FORMAT_XBM",
                             .id = 0x5300,
                             .levels = 2,
                             .bitsPerPixel = 1,
                             .rowsPerGroup = 1,
                             .pack = PackLeastSignificantFirst};

}  // namespace quillark

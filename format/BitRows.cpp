// One bit a pixel, row by row: the byte order of Adafruit GFX's drawBitmap, and of XBM files.
#include "format/LevelFormat.h"

namespace quillark {
namespace {

void PackMostSignificantFirst(const uint8_t* levels, int width, int, uint8_t* bytes) {
  for (int x = 0; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(levels[x] << (7 - (x & 7)));
}

void PackLeastSignificantFirst(const uint8_t* levels, int width, int, uint8_t* bytes) {
  for (int x = 0; x < width; ++x)
    bytes[x >> 3] |= static_cast<uint8_t>(levels[x] << (x & 7));
}

}  // namespace

const LevelFormat kMonoFormat{"mono",
                              "1 bit a pixel, most significant bit leftmost",
                              "QUILLARK_FORMAT_MONO",
                              2,
                              1,
                              1,
                              PackMostSignificantFirst};
const LevelFormat kXbmFormat{"xbm",
                             "1 bit a pixel, least significant bit leftmost",
                             "QUILLARK_FORMAT_XBM",
                             2,
                             1,
                             1,
                             PackLeastSignificantFirst};

}  // namespace quillark

// Grey levels row by row, the leftmost pixel in the most significant bits of its byte.
#include "format/LevelFormat.h"

namespace quillark {
namespace {

template <int kBits>
void PackLeftmostHigh(const uint8_t* levels, int width, int, uint8_t* bytes) {
  constexpr int kPerByte = 8 / kBits;
  for (int x = 0; x < width; ++x)
    bytes[x / kPerByte] |= static_cast<uint8_t>(levels[x] << (8 - kBits * (x % kPerByte + 1)));
}

}  // namespace

const LevelFormat kGrey2Format{"grey2",
                               "2 bits a pixel, leftmost pixel in the top bits",
                               "QUILLARK_FORMAT_GREY2",
                               4,
                               2,
                               1,
                               PackLeftmostHigh<2>};
const LevelFormat kGrey4Format{"grey4",
                               "4 bits a pixel, leftmost pixel in the high nibble",
                               "QUILLARK_FORMAT_GREY4",
                               16,
                               4,
                               1,
                               PackLeftmostHigh<4>};
const LevelFormat kGrey8Format{"grey8", "1 byte a pixel",   "QUILLARK_FORMAT_GREY8", 256, 8,
                               1,       PackLeftmostHigh<8>};

}  // namespace quillark

// Grey levels row by row, the leftmost pixel in the most significant bits of its byte.
#include "format/LevelFormat.h"
#include "format/PackLeftmostHigh.h"

namespace quillark {
namespace {

// The depth is a template argument so that each instance has the plain function signature that
// LevelFormat's pack pointer needs; the row count goes unused because these groups are one row.
template <int kBits>
void PackGreyRow(const uint8_t* levels, int width, int, uint8_t* bytes) {
  PackLeftmostHigh(levels, width, kBits, bytes);
}

}  // namespace

// The four levels show as greys 0, 85, 170 and 255. A row of 5 pixels takes (5 * 2 + 7) / 8 = 2
// bytes, the last 6 bits being padding.
const LevelFormat kGrey2Format{.name = "grey2",
                               .summary = "2 bits a pixel, leftmost pixel in the top bits",
                               .macro = "QUILLARK_FORMAT_GREY2",
                               .id = 0x5500,
                               .levels = 4,
                               .bitsPerPixel = 2,
                               .rowsPerGroup = 1,
                               .pack = PackGreyRow<2>};

// Levels are 17 greys apart, and a row of odd width ends in a padding nibble.
const LevelFormat kGrey4Format{.name = "grey4",
                               .summary = "4 bits a pixel, leftmost pixel in the high nibble",
                               .macro = "QUILLARK_FORMAT_GREY4",
                               .id = 0x5600,
                               .levels = 16,
                               .bitsPerPixel = 4,
                               .rowsPerGroup = 1,
                               .pack = PackGreyRow<4>};

// Level and grey value coincide here, as k * 255 / 255 is k.
const LevelFormat kGrey8Format{.name = "grey8",
                               .summary = "1 byte a pixel",
                               .macro = "QUILLARK_FORMAT_GREY8",
                               .id = 0x5700,
                               .levels = 256,
                               .bitsPerPixel = 8,
                               .rowsPerGroup = 1,
                               .pack = PackGreyRow<8>};

}  // namespace quillark

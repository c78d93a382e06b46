// The page layout of SSD1306 and SH1106 display memory: a page is eight rows, one byte a
// column, its top row in bit 0.
#include "format/LevelFormat.h"

namespace quillark {
namespace {

void PackPage(const uint8_t* levels, int width, int rows, uint8_t* bytes) {
  for (int row = 0; row < rows; ++row) {
    const uint8_t* const line = levels + static_cast<size_t>(row) * width;
    for (int x = 0; x < width; ++x)
      bytes[x] |= static_cast<uint8_t>(line[x] << row);
  }
}

}  // namespace

const LevelFormat kPagesFormat{.name = "pages",
                               .summary = "1 bit a pixel, pages of 8 rows, bit 0 the top row",
                               .macro = "QUILLARK_FORMAT_PAGES",
                               .id = 0x5400,
                               .levels = 2,
                               .bitsPerPixel = 1,
                               .rowsPerGroup = 8,
                               .pack = PackPage};

}  // namespace quillark

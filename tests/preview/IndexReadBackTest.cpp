#include <gtest/gtest.h>

#include <vector>

#include "preview/IndexReadBack.h"
#include "preview/PreviewError.h"
#include "tests/preview/ShownRows.h"
#include "tests/support/FormatNamed.h"

namespace quillark {
namespace {

// 3 x 2 of index2: each row a byte, its last two bits padding.
const std::vector<uint8_t> kBytes = {0b00'01'10'00, 0b11'00'01'00};

// What an index table's bytes show through the read-back, handed over one at a time.
Raster IndexPicture(const std::vector<uint8_t>& bytes, const std::vector<uint16_t>& palette,
                    const char* format, int width, int height) {
  const Format& row = testing::FormatNamed(format);
  testing::ShownRows rows(width);
  IndexReadBack readBack(row.id, width, height, row.Stride(width), palette, rows);
  for (const uint8_t byte : bytes) {
    const DataUnit unit = byte;
    readBack.Take(&unit, 1);
  }
  readBack.Finish();
  return rows.Picture();
}

TEST(IndexReadBackTest, ShowsEachIndexAsItsPaletteWord) {
  const std::vector<uint16_t> palette = {0x0000, 0xFFFF, 0xF800, 0x001F};
  const Raster picture = IndexPicture(kBytes, palette, "index2", 3, 2);
  EXPECT_EQ(picture.colours,
            (std::vector<uint32_t>{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255),
                                   RGB(0, 0, 0), RGB(255, 255, 255)}));
}

TEST(IndexReadBackTest, ShowsRgb332AsThePanelLibraryWidensIt) {
  const Raster picture = IndexPicture({0xE3, 0x00, 0x49, 0x02}, {}, "rgb332", 4, 1);
  // 0x49: red 2 -> 5 bits 01001 -> 0x4A, green 2 -> 6 bits 010010 -> 0x49, blue 1 -> 11 of 31,
  // 01011 -> 0x5A; 0x02: blue 2 -> 21 of 31, 10101 -> 0xAD.
  EXPECT_EQ(picture.colours, (std::vector<uint32_t>{RGB(255, 0, 255), RGB(0, 0, 0),
                                                    RGB(0x4A, 0x49, 0x5A), RGB(0, 0, 0xAD)}));
}

TEST(IndexReadBackTest, RefusesBytesThatAreNotTheTable) {
  const std::vector<uint16_t> palette = {0x0000, 0xFFFF, 0xF800, 0x001F};
  EXPECT_THROW(IndexPicture({0x00}, palette, "index2", 3, 2), EPreview);
  EXPECT_THROW(IndexPicture({0x00, 0x00, 0x00}, palette, "index2", 3, 2), EPreview);
  // Index 3 with three colours.
  EXPECT_THROW(IndexPicture(kBytes, {0x0000, 0xFFFF, 0xF800}, "index2", 3, 2), EPreview);
}

}  // namespace
}  // namespace quillark

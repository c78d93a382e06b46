#include <gtest/gtest.h>

#include <vector>

#include "preview/IndexPicture.h"
#include "preview/PreviewError.h"

namespace quillark {
namespace {

// 3 x 2 of index2: each row a byte, its last two bits padding.
const std::vector<uint8_t> kBytes = {0b00'01'10'00, 0b11'00'01'00};

TEST(IndexPictureTest, ShowsEachIndexAsItsPaletteWord) {
  const std::vector<uint16_t> palette = {0x0000, 0xFFFF, 0xF800, 0x001F};
  const Raster picture = IndexPicture(kBytes, palette, kIndex2Format, 3, 2);
  EXPECT_EQ(picture.colours,
            (std::vector<uint32_t>{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255),
                                   RGB(0, 0, 0), RGB(255, 255, 255)}));
}

TEST(IndexPictureTest, ShowsRgb332AsThePanelLibraryWidensIt) {
  const Raster picture = IndexPicture({0xE3, 0x00, 0x49, 0x02}, {}, kRgb332Format, 4, 1);
  // 0x49: red 2 -> 5 bits 01001 -> 0x4A, green 2 -> 6 bits 010010 -> 0x49, blue 1 -> 11 of 31,
  // 01011 -> 0x5A; 0x02: blue 2 -> 21 of 31, 10101 -> 0xAD.
  EXPECT_EQ(picture.colours, (std::vector<uint32_t>{RGB(255, 0, 255), RGB(0, 0, 0),
                                                    RGB(0x4A, 0x49, 0x5A), RGB(0, 0, 0xAD)}));
}

TEST(IndexPictureTest, RefusesBytesThatAreNotTheTable) {
  const std::vector<uint16_t> palette = {0x0000, 0xFFFF, 0xF800, 0x001F};
  EXPECT_THROW(IndexPicture({0x00}, palette, kIndex2Format, 3, 2), EPreview);
  // Index 3 with three colours.
  EXPECT_THROW(IndexPicture(kBytes, {0x0000, 0xFFFF, 0xF800}, kIndex2Format, 3, 2), EPreview);
}

}  // namespace
}  // namespace quillark

/*
 * Checks PackPixel against a table of colours and expected words, with red in the top five bits,
 * green in the middle six and blue in the low five.
 */
#include <gtest/gtest.h>

#include "format/PixelWord.h"
#include "picture/Raster.h"

namespace quillark {
namespace {

struct PackCase {
  const char* name;
  uint32_t colour;
  PixelWord word;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PackCase's namespace.
void PrintTo(const PackCase& c, std::ostream* out) {
  *out << c.name;
}

class PackPixelTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackPixelTest, DropsTheLowBitsOfEachChannel) {
  EXPECT_EQ(PackPixel(GetParam().colour), GetParam().word);
}

// Names become part of test names, so each must be unique and alphanumeric. RGB(8, 4, 8) leaves 1
// in each channel: 0x0800 + 0x0020 + 0x0001 = 0x0821.
INSTANTIATE_TEST_SUITE_P(
    Colours, PackPixelTest,
    ::testing::Values(
        PackCase{"White", RGB(255, 255, 255), 0xFFFF}, PackCase{"Black", RGB(0, 0, 0), 0x0000},
        PackCase{"Red", RGB(255, 0, 0), 0xF800}, PackCase{"Green", RGB(0, 255, 0), 0x07E0},
        PackCase{"Blue", RGB(0, 0, 255), 0x001F}, PackCase{"MidGrey", RGB(128, 128, 128), 0x8410},
        PackCase{"BelowEveryStep", RGB(1, 2, 3), 0x0000},
        PackCase{"TopBitsOfEachChannel", RGB(0x08, 0x04, 0x08), 0x0821},
        PackCase{"InvalidColourLooksWhite", kInvalidColour, 0xFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark

// quillark_levels.h reads every level format back to the model's levels, with its bounds, and
// quillark_ssd1306.h copies a pages table into a page buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firmware/quillark_levels.h"
#include "firmware/quillark_ssd1306.h"
#include "tests/formats/LevelModel.h"
#include "tests/formats/LevelPictures.h"
#include "tests/support/FormatNamed.h"

namespace quillark {
namespace {

using testing::ModelLevels;
using testing::Packed;

// The # operator takes its argument unexpanded, so each entry holds the macro's number beside its
// own spelling, such as "QUILLARK_FORMAT_MONO".
#define QUILLARK_FORMAT(macro) \
  { macro, #macro }

struct FirmwareFormat {
  int value;
  const char* macro;
};

// Each host format against the firmware's macro of its name.
int FirmwareValue(const Format& format) {
  static constexpr FirmwareFormat kMacros[] = {
      QUILLARK_FORMAT(QUILLARK_FORMAT_MONO),  QUILLARK_FORMAT(QUILLARK_FORMAT_XBM),
      QUILLARK_FORMAT(QUILLARK_FORMAT_PAGES), QUILLARK_FORMAT(QUILLARK_FORMAT_GREY2),
      QUILLARK_FORMAT(QUILLARK_FORMAT_GREY4), QUILLARK_FORMAT(QUILLARK_FORMAT_GREY8)};
  for (const FirmwareFormat& firmware : kMacros)
    if (format.macro == firmware.macro) return firmware.value;
  // ADD_FAILURE lets the function go on to its return; a fatal assertion cannot stand in a
  // function that returns int.
  ADD_FAILURE() << format.macro << " is not in the firmware header";
  return 0;
}

TEST(LevelReaderTest, KnowsEachFormatsLevelsAndStride) {
  for (const Format* format : testing::FormatsOf(Family::Levels)) {
    const int value = FirmwareValue(*format);
    EXPECT_EQ(format->id, value) << format->name;
    EXPECT_EQ(quillark_levels(value), static_cast<unsigned>(format->levels)) << format->name;
    // At one bit per pixel, 7 and 8 pixels fit in one byte and 9 need a second; 300 is a width
    // beyond eight bits.
    for (const int width : {1, 7, 8, 9, 300})
      EXPECT_EQ(quillark_stride(value, width), format->Stride(width)) << format->name;
    EXPECT_EQ(quillark_level_grey(value, 0), 0);
    EXPECT_EQ(quillark_level_grey(value, format->levels - 1), 255);
  }
  // Levels spread evenly over 0 to 255: one step of three is 255 / 3 = 85, and three of fifteen
  // are 3 * 255 / 15 = 51.
  EXPECT_EQ(quillark_level_grey(QUILLARK_FORMAT_GREY2, 1), 85);
  EXPECT_EQ(quillark_level_grey(QUILLARK_FORMAT_GREY4, 3), 51);
  EXPECT_EQ(quillark_levels(QUILLARK_FORMAT_RGB565), 0u);
  EXPECT_EQ(quillark_stride(QUILLARK_FORMAT_RGB565, 10), 0u);
}

TEST(LevelReaderTest, ReadsEveryFormatBackToTheModelsLevels) {
  // A 13 x 11 picture leaves a one-bit row's last byte and the last page part-filled, while a
  // width of 64 ends on a byte boundary.
  const Raster pictures[] = {Raster{1, 1, {RGB(100, 150, 200)}}, testing::Photo(13, 11),
                             testing::Gradient(64, 3)};
  for (const Format* format : testing::FormatsOf(Family::Levels)) {
    const int value = FirmwareValue(*format);
    for (const Raster& picture : pictures) {
      for (const bool invert : {false, true}) {
        const LevelChoice choice{Dither::Diffusion, 128, invert};
        const std::vector<uint8_t> table = Packed(*format, choice, picture);
        // The model must get the same dither, threshold and inversion as the table, or levels
        // would differ with the reader not at fault.
        const std::vector<int> levels =
            ModelLevels(picture, {format->levels, choice.dither, choice.threshold, invert});
        for (int y = 0; y < picture.height; ++y) {
          for (int x = 0; x < picture.width; ++x) {
            ASSERT_EQ(quillark_level(table.data(), table.size(), value, picture.width,
                                     picture.height, x, y),
                      levels[static_cast<size_t>(y) * picture.width + x])
                << format->name << " " << picture.width << "x" << picture.height << " at " << x
                << ", " << y;
          }
        }
      }
    }
  }
}

TEST(LevelReaderTest, AnswersMinusOneOutsideThePictureAndTheArray) {
  for (const Format* format : testing::FormatsOf(Family::Levels)) {
    const int value = FirmwareValue(*format);
    const Raster picture = testing::Photo(10, 9);
    const std::vector<uint8_t> table = Packed(*format, {}, picture);
    // The length is a parameter so that the array can be cut short while the picture stays 10 x 9.
    const auto level = [&](size_t length, long x, long y) {
      return quillark_level(table.data(), length, value, 10, 9, x, y);
    };
    // Each edge is overstepped by one, then x by more than 16 bits can hold. The bare braces take
    // their type, a pair of longs, from the first pair.
    for (const auto& [x, y] : {std::pair{-1L, 0L}, {0, -1}, {10, 0}, {0, 9}, {-100000, 3}})
      EXPECT_EQ(level(table.size(), x, y), -1) << format->name << " " << x << ", " << y;
    // The last pixel's byte is the array's last; without it, only that pixel is lost.
    EXPECT_EQ(level(table.size() - 1, 9, 8), -1) << format->name;
    EXPECT_GE(level(table.size() - 1, 0, 0), 0) << format->name;
  }
  // Even pixel 0, 0 of a 1 x 1 picture has no level when the format is not a level format or the
  // array is empty.
  const uint8_t byte[] = {0xFF};
  EXPECT_EQ(quillark_level(byte, 1, QUILLARK_FORMAT_RGB565, 1, 1, 0, 0), -1);
  EXPECT_EQ(quillark_level(byte, 0, QUILLARK_FORMAT_MONO, 1, 1, 0, 0), -1);
}

// The copy of a pages table into a 128 x 64 page buffer, pixel by pixel: the picture's level
// where it lands, what the buffer held elsewhere.
struct CopyCase {
  const char* name;
  // x counts pixels, page counts steps of eight rows, and both may be negative: page -1 puts the
  // picture's top row at y = -8.
  long x, page;
  int width, height;
  size_t missing = 0;  // bytes left off the table's end
};

void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << c.name;
}

class PageCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(PageCopyTest, CopiesThePicturesPixelsOnly) {
  const CopyCase& c = GetParam();
  constexpr int kWidth = 128, kPages = 8;
  const Raster picture = testing::Photo(c.width, c.height);
  const std::vector<uint8_t> table =
      Packed(testing::FormatNamed("pages"), {Dither::Atkinson}, picture);
  const std::vector<int> levels = ModelLevels(picture, {2, Dither::Atkinson});
  // 0xA5 has both set and clear bits, so a stray write of either kind can show.
  std::vector<uint8_t> buffer(kWidth * kPages, 0xA5);
  const std::vector<uint8_t> before = buffer;
  quillark_copy_pages(buffer.data(), kWidth, kPages, c.x, c.page, table.data(),
                      table.size() - c.missing, c.width, c.height);
  // A byte holds eight rows of one column, lowest bit uppermost: x 3, y 13 is bit 5 of byte 1 *
  // 128 + 3 = 131.
  const auto bit = [](const std::vector<uint8_t>& b, int x, int y) {
    return b[static_cast<size_t>(y / 8) * kWidth + x] >> (y % 8) & 1;
  };
  for (int y = 0; y < kPages * 8; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const long px = x - c.x, py = y - 8 * c.page;
      // A pixel whose byte was cut off the table must leave the buffer as it was. In
      // ArrayEndsEarly, 20 x 20 takes 3 pages of 20 bytes; 60 - 25 = 35 remain, so the second page
      // keeps columns 0 to 14 and the third nothing.
      const bool inside = px >= 0 && px < c.width && py >= 0 && py < c.height &&
                          static_cast<size_t>(py / 8 * c.width + px) < table.size() - c.missing;
      const int expected =
          inside ? levels[static_cast<size_t>(py) * c.width + px] : bit(before, x, y);
      ASSERT_EQ(bit(buffer, x, y), expected) << "at " << x << ", " << y;
    }
  }
}

// OffTheRightAndBottom starts at column 120 and row 48, so 12 of its 20 columns and 5 of its 21
// rows fall outside the buffer.
INSTANTIATE_TEST_SUITE_P(Positions, PageCopyTest,
                         ::testing::Values(CopyCase{"TopLeft", 0, 0, 20, 16},
                                           CopyCase{"PartialLastPage", 5, 1, 20, 13},
                                           CopyCase{"OffTheLeftAndTop", -7, -1, 20, 21},
                                           CopyCase{"OffTheRightAndBottom", 120, 6, 20, 21},
                                           CopyCase{"WholeScreen", 0, 0, 128, 64},
                                           CopyCase{"FarAway", 1000, 100, 20, 16},
                                           CopyCase{"ArrayEndsEarly", 3, 2, 20, 20, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark

// The level adapters draw through stand-ins of Adafruit GFX and u8g2 that draw as those
// libraries document: each lit pixel of the model's levels where it belongs, nothing else.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "firmware/quillark_adafruit_levels.h"
#include "firmware/quillark_u8g2.h"
#include "tests/firmware/AdafruitStandIn.h"
#include "tests/formats/LevelModel.h"
#include "tests/formats/LevelPictures.h"
#include "tests/support/FormatNamed.h"

namespace quillark_test {
namespace {

using quillark::Dither;
using quillark::LevelChoice;
using quillark::Raster;
using quillark::testing::ModelLevels;
using quillark::testing::Packed;

// The ink is neither 0 nor 1, so a bare level that reaches the panel can't pass for the colour
// asked for.
constexpr uint16_t kInk = 0x1234;
// The offsets differ and neither is zero, so coordinates that are dropped or swapped put the
// picture in the wrong place. At 21 x 13 pixels it covers columns 3 to 23 and rows 2 to 14, which
// leaves background to check on every side of a 40 x 20 panel.
constexpr int kX = 3, kY = 2;

// What the panel should show: `shown(level)` at the picture's pixels of rows below `rows`,
// placed at (kX, kY), or nullopt where the panel keeps its background.
template <typename Shown>
void ExpectPanel(const RecordingPanel& panel, const Raster& picture, const std::vector<int>& levels,
                 int rows, Shown shown) {
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(panel.faults().empty()) << panel.faults().front();
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < panel.width(); ++x) {
      const int px = x - kX, py = y - kY;
      std::optional<uint16_t> colour;
      // The limit is `rows`, not the picture's height: rows that a short array can't supply must
      // keep the background.
      if (px >= 0 && px < picture.width && py >= 0 && py < rows)
        colour = shown(levels[static_cast<size_t>(py) * picture.width + px]);
      // A mismatch ends this helper at once, so a shifted picture gives one message instead of
      // hundreds. The test that called it carries on.
      ASSERT_EQ(panel.At(x, y), colour.value_or(RecordingPanel::kBackground))
          << "at " << x << ", " << y;
    }
  }
}

struct MonoCase {
  const char* name;
  const char* format;  // as --format names it
  int macro;
  // Only the length handed to the adapter shrinks; the table itself stays whole.
  int bytesMissing;  // off the array's end
  // Serves twice: as the value the adapter must return and as the number of rows the panel must
  // show. It is 0 where the format is refused.
  int rowsDrawn;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const MonoCase& c, std::ostream* out) {
  *out << c.name;
}

// A width of 21 leaves three unused bits in the last byte of each one-bit row, so mistakes about
// padding show. Such a table has 13 rows of 3 bytes, 39 in all.
const Raster kPicture = quillark::testing::Photo(21, 13);

class AdafruitMonoTest : public ::testing::TestWithParam<MonoCase> {};

TEST_P(AdafruitMonoTest, DrawsTheLitPixelsInTheColourGiven) {
  const MonoCase& c = GetParam();
  const LevelChoice choice{Dither::Ordered, 128, false};
  const std::vector<uint8_t> table = Packed(quillark::testing::FormatNamed(c.format), choice, kPicture);
  RecordingPanel panel(40, 20);
  RecordingSpitft tft(panel);
  EXPECT_EQ(quillark_draw_mono(tft, kX, kY, table.data(), table.size() - c.bytesMissing, c.macro,
                               kPicture.width, kPicture.height, kInk),
            c.rowsDrawn);
  ExpectPanel(panel, kPicture, ModelLevels(kPicture, {2, choice.dither}), c.rowsDrawn,
              [](int level) { return level == 1 ? std::optional(kInk) : std::nullopt; });
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdafruitMonoTest,
    ::testing::Values(
        MonoCase{"Mono", "mono", QUILLARK_FORMAT_MONO, 0, 13},
        MonoCase{"Xbm", "xbm", QUILLARK_FORMAT_XBM, 0, 13},
        // Three bytes a row: one byte short loses the last row.
        MonoCase{"MonoShortArray", "mono", QUILLARK_FORMAT_MONO, 1, 12},
        MonoCase{"XbmShortArray", "xbm", QUILLARK_FORMAT_XBM, 4, 11},
        MonoCase{"PagesRefused", "pages", QUILLARK_FORMAT_PAGES, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdafruitGrey8Test, DrawsEachLevelAsItsColour) {
  const std::vector<uint8_t> table = Packed(quillark::testing::FormatNamed("grey8"), {}, kPicture);
  RecordingPanel panel(40, 20);
  RecordingSpitft tft(panel);
  EXPECT_EQ(quillark_draw_grey8(tft, kX, kY, table.data(), table.size(), QUILLARK_FORMAT_GREY8,
                                kPicture.width, kPicture.height),
            13);
  ExpectPanel(panel, kPicture, ModelLevels(kPicture, {256}), 13,
              [](int level) { return std::optional(static_cast<uint16_t>(level)); });
}

TEST(AdafruitGrey8Test, DrawsOnlyTheOpaquePixelsOfItsMask) {
  const std::vector<uint8_t> table = Packed(quillark::testing::FormatNamed("grey8"), {}, kPicture);
  // Opaque where x + y is odd or x < 3: three bytes a row.
  std::vector<uint8_t> mask(3 * 13, 0);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 21; ++x)
      if ((x + y) % 2 == 1 || x < 3) mask[y * 3 + x / 8] |= 0x80 >> (x % 8);
  const std::vector<int> levels = ModelLevels(kPicture, {256});
  for (const auto& [maskLength, rows] : {std::pair{mask.size(), 13}, {mask.size() - 4, 11}}) {
    RecordingPanel panel(40, 20);
    RecordingSpitft tft(panel);
    EXPECT_EQ(quillark_draw_grey8(tft, kX, kY, table.data(), table.size(), QUILLARK_FORMAT_GREY8,
                                  kPicture.width, kPicture.height, mask.data(), maskLength),
              rows);
    for (int y = 0; y < 13; ++y) {
      for (int x = 0; x < 21; ++x) {
        const bool shown = y < rows && ((x + y) % 2 == 1 || x < 3);
        ASSERT_EQ(panel.At(kX + x, kY + y),
                  shown ? levels[y * 21 + x] : RecordingPanel::kBackground)
            << x << ", " << y;
      }
    }
  }
}

// Four bytes are enough for 2 x 2 pixels even at a byte each, so the refusal has to come from the
// format and not from the length.
TEST(AdafruitGrey8Test, RefusesAnotherFormat) {
  const uint8_t table[4] = {1, 2, 3, 4};
  RecordingPanel panel(4, 4);
  RecordingSpitft tft(panel);
  EXPECT_EQ(quillark_draw_grey8(tft, 0, 0, table, 4, QUILLARK_FORMAT_GREY4, 2, 2), 0);
  EXPECT_EQ(panel.At(0, 0), RecordingPanel::kBackground);
}

// The u8g2 stand-in, in its default solid bitmap mode: set bits in the draw colour 1 and clear
// bits in 0, on a panel of its own. drawBitmap draws whole bytes, padding bits too.
RecordingPanel* u8g2Panel = nullptr;

}  // namespace
}  // namespace quillark_test

void U8G2::drawXBM(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t w, u8g2_uint_t h,
                   const uint8_t* bitmap) {
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column)
      quillark_test::u8g2Panel->Plot(x + column, y + row,
                                     bitmap[row * ((w + 7) / 8) + column / 8] >> (column % 8) & 1);
}

void U8G2::drawXBMP(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t w, u8g2_uint_t h,
                    const uint8_t* bitmap) {
  drawXBM(x, y, w, h, bitmap);
}

// The width comes in bytes, so the padding bits are drawn too. The highest bit is leftmost: column
// 10 is bit 5 of byte 1.
void U8G2::drawBitmap(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t cnt, u8g2_uint_t h,
                      const uint8_t* bitmap) {
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < cnt * 8; ++column)
      quillark_test::u8g2Panel->Plot(x + column, y + row,
                                     bitmap[row * cnt + column / 8] >> (7 - column % 8) & 1);
}

namespace quillark_test {
namespace {

// Exactly the picture's pixels, each as its level, and the panel's background beside them.
void ExpectU8g2Drawing(const MonoCase& c, const Raster& picture) {
  const LevelChoice choice{Dither::Atkinson, 100, true};
  const std::vector<uint8_t> table = Packed(quillark::testing::FormatNamed(c.format), choice, picture);
  RecordingPanel panel(kX + picture.width + 10, kY + picture.height + 2);
  u8g2Panel = &panel;
  U8G2 u8g2;
  EXPECT_EQ(quillark_draw_mono(u8g2, kX, kY, table.data(), table.size() - c.bytesMissing, c.macro,
                               static_cast<u8g2_uint_t>(picture.width),
                               static_cast<u8g2_uint_t>(picture.height)),
            c.rowsDrawn);
  ExpectPanel(panel, picture, ModelLevels(picture, {2, choice.dither, 100, true}), c.rowsDrawn,
              [](int level) { return std::optional(static_cast<uint16_t>(level)); });
  u8g2Panel = nullptr;
}

class U8g2Test : public ::testing::TestWithParam<MonoCase> {};

TEST_P(U8g2Test, DrawsTheLevelsOfEachPixelAndNothingBeside) {
  ExpectU8g2Drawing(GetParam(), kPicture);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, U8g2Test,
    ::testing::Values(
        MonoCase{"Xbm", "xbm", QUILLARK_FORMAT_XBM, 0, 13},
        MonoCase{"Mono", "mono", QUILLARK_FORMAT_MONO, 0, 13},
        MonoCase{"XbmShortArray", "xbm", QUILLARK_FORMAT_XBM, 1, 12},
        MonoCase{"MonoShortArray", "mono", QUILLARK_FORMAT_MONO, 1, 12},
        MonoCase{"Grey2Refused", "grey2", QUILLARK_FORMAT_GREY2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Narrower than a byte, whole bytes only, and one bit past them.
TEST(U8g2MonoWidthTest, DrawsExactlyThePicturesColumns) {
  for (const int width : {1, 7, 8, 16, 17}) {
    SCOPED_TRACE("width " + std::to_string(width));
    ExpectU8g2Drawing({"Mono", "mono", QUILLARK_FORMAT_MONO, 0, 3},
                      quillark::testing::Photo(width, 3));
  }
}

}  // namespace
}  // namespace quillark_test

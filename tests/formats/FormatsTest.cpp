// The registry: each format found by its name, the layouts of the index formats' rows, and the
// sizes a table's header can state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/Formats.h"
#include "io/Exception.h"
#include "tests/support/FormatNamed.h"

namespace quillark {
namespace {

using testing::FormatNamed;

// The registry is checked against itself first: looking up a format's own version and name must
// give back the same object, so two entries sharing both would fail here.
TEST(FormatsTest, FindsEachFormatByItsName) {
  for (const Format* format : Formats())
    EXPECT_EQ(FindFormat(format->lvgl, format->name), format) << format->ListedName();
  // Names belong to one version: rgb565 is Quillark's table and LVGL 9's image, not a level
  // format; LVGL 8 has none of that name.
  EXPECT_EQ(FormatNamed("rgb565").family, Family::Rgb565);
  EXPECT_EQ(FormatNamed("rgb565", 9).family, Family::Lvgl);
  EXPECT_EQ(FindFormat(8, "rgb565"), nullptr);
  EXPECT_EQ(FindFormat(0, "a8"), nullptr);
  // This differs from the name mono only in its capital, so the lookup must heed case. A name that
  // is not found gives null, not an exception.
  EXPECT_EQ(FindFormat(0, "Mono"), nullptr);
  EXPECT_EQ(FindFormat(0, "index3"), nullptr);
}

// Rows whose last byte is only partly used show the padding. For index1 the first eight indices 1
// 0 1 1 0 0 0 1 make 0xB1, and the ninth goes in the top bit of a new byte, 0x80, with zeros below
// it.
TEST(IndexFormatTest, PacksRowsMostSignificantBitsFirst) {
  struct Case {
    const char* format;
    std::vector<uint8_t> indices;
    std::vector<uint8_t> bytes;
  } const cases[] = {
      {"index1", {1, 0, 1, 1, 0, 0, 0, 1, 1}, {0xB1, 0x80}},
      {"index2", {3, 0, 2, 1, 2}, {0xC9, 0x80}},
      {"index4", {0xA, 0x5, 0xF}, {0xA5, 0xF0}},
      {"index8", {0x12, 0xFE}, {0x12, 0xFE}},
      {"rgb332", {0xE3}, {0xE3}},
  };
  for (const Case& c : cases) {
    const Format& format = FormatNamed(c.format);
    const int width = static_cast<int>(c.indices.size());
    std::vector<uint8_t> bytes(format.Stride(width));
    // This stops the test before packing if the stride is wrong, since the packer writes into a
    // buffer of just that size.
    ASSERT_EQ(bytes.size(), c.bytes.size()) << c.format;
    format.pack(c.indices.data(), width, 1, bytes.data());
    EXPECT_EQ(bytes, c.bytes) << c.format;
  }
}

struct SizeCase {
  int width;
  int height;
  bool fits;
};

// Every table format shares the limits of Quillark's tables.
TEST(TableSizeLimitTest, HoldsSidesTo65535AndPixelsTo16777216) {
  for (const Format* format : Formats()) {
    // Version 0 marks Quillark's own tables; the LVGL formats have limits of their own, tested
    // further down.
    if (format->lvgl != 0) continue;
    for (const SizeCase c : {SizeCase{1, 1, true},
                             {255, 255, true},
                             {256, 1, true},
                             {65535, 1, true},
                             {1, 65535, true},
                             {4096, 4096, true},
                             {65535, 256, true},
                             {4097, 4096, false},
                             {4096, 4097, false},
                             {65535, 257, false},
                             {65536, 1, false},
                             {1, 65536, false},
                             {0, 1, false},
                             {1, 0, false},
                             {-1, -1, false},
                             {65535, 65535, false}}) {
      // The pairs straddle each limit: 65535x256 is 16,776,960 pixels and fits, while 65535x257 is
      // 16,842,495 and does not. The product of 65535x65535 is above the range of a signed 32-bit
      // int, so the count needs a wider type.
      if (c.fits) {
        EXPECT_NO_THROW(CheckSize(*format, {c.width, c.height}))
            << format->name << " " << c.width << "x" << c.height;
      } else {
        EXPECT_THROW(CheckSize(*format, {c.width, c.height}), EConversionRefused)
            << format->name << " " << c.width << "x" << c.height;
      }
    }
  }
}

TEST(TableSizeLimitTest, RefusalNamesTheSizeAndTheLimits) {
  try {
    CheckSize(FormatNamed("rgb565"), {4097, 4096});
    // Without this a missing exception would pass unnoticed, because the check of the message runs
    // only in the handler.
    ADD_FAILURE() << "4097x4096 was not refused";
  } catch (const EConversionRefused& refusal) {
    EXPECT_STREQ(refusal.what(),
                 "Cannot convert a picture of 4097x4096 px: a table holds 1 to 65535 pixels in "
                 "each direction and 16777216 pixels in all");
  }
  EXPECT_NO_THROW(CheckSize(FormatNamed("rgb565"), {4096, 4096}));
}

// LVGL images keep the tables' bound on pixels, within the sides their headers hold.
TEST(LvglSizeLimitTest, HoldsTheTablesPixelsWithinTheHeadersSides) {
  for (const Format* format : Formats()) {
    if (format->lvgl == 0) continue;
    // For LVGL 8 the side is the limit, as 2047x2047 is far below the bound on pixels. For LVGL 9
    // the square of 4096 is exactly 16,777,216 pixels, the most allowed.
    const int side = format->lvgl == 8 ? 2047 : 4096;
    EXPECT_NO_THROW(CheckSize(*format, {side, side})) << format->ListedName();
    EXPECT_NO_THROW(CheckSize(*format, {1, format->lvgl == 8 ? 2047 : 65535}))
        << format->ListedName();
    if (format->lvgl == 8) {
      EXPECT_THROW(CheckSize(*format, {2048, 1}), EConversionRefused) << format->ListedName();
      // The message below is LVGL 9's; an LVGL 8 image is held by its sides and never comes near
      // the bound on pixels.
      continue;
    }
    try {
      // Both sides are well within 65535, so only the count, 16,781,312 pixels, can cause this
      // refusal.
      CheckSize(*format, {4097, 4096});
      ADD_FAILURE() << format->ListedName() << ": 4097x4096 was not refused";
    } catch (const EConversionRefused& refusal) {
      EXPECT_STREQ(refusal.what(),
                   "Cannot convert a picture of 4097x4096 px to an LVGL 9 image: Quillark writes "
                   "images of at most 16777216 pixels");
    }
  }
}

}  // namespace
}  // namespace quillark

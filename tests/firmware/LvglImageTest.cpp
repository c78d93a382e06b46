// The image descriptors quillark_lvgl.h makes, in C (LvglDescriptors.c) and in C++, against a
// stand-in of LVGL 8 or 9 with the real fields: each says what LVGL needs to draw the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "firmware/quillark_lvgl.h"
#include "lvgl.h"
#include "tests/firmware/LvglTables.h"

namespace {

#if LVGL_VERSION_MAJOR >= 9
using Descriptor = lv_image_dsc_t;
#else
using Descriptor = lv_img_dsc_t;
#endif

struct ImageCase {
  const char* name;
  // A reference, so the test inspects the very object the macro defined and not a copy.
  const Descriptor& descriptor;
  // Points at the table's size word; the pixels start one word later.
  const uint16_t* table;
  bool swapped;
};

void PrintTo(const ImageCase& c, std::ostream* out) {
  *out << c.name;
}

}  // namespace

extern "C" {
#if QUILLARK_TEST_NATURAL
// Without extern, a const at namespace scope would be private to this source in C++. The C linkage
// makes the name match the definition in the C source.
extern const Descriptor natural_image;
#endif
#if QUILLARK_TEST_SWAPPED
extern const Descriptor swapped_image;
#endif
}

// The same made by C++.
#if QUILLARK_TEST_NATURAL
QUILLARK_LV_IMAGE(natural_image_cpp, natural, NATURAL);
#endif
#if QUILLARK_TEST_SWAPPED
QUILLARK_LV_IMAGE(swapped_image_cpp, swapped, SWAPPED);
#endif

namespace {

class LvglImageTest : public ::testing::TestWithParam<ImageCase> {};

// The same expectations hold for C and C++ and for both byte orders; only the colour format may
// depend on the case.
TEST_P(LvglImageTest, DescribesThePicturesPixels) {
  const ImageCase& c = GetParam();
  const Descriptor& image = c.descriptor;
  EXPECT_EQ(image.header.w, 3u);
  EXPECT_EQ(image.header.h, 2u);
  // Twelve bytes of pixels: the table's seventh word, the size word in front, is not counted.
  EXPECT_EQ(image.data_size, 3u * 2u * 2u);
  EXPECT_EQ(image.data, reinterpret_cast<const uint8_t*>(c.table + 1)) << "not the pixels";
#if LVGL_VERSION_MAJOR >= 9
  EXPECT_EQ(image.header.magic, LV_IMAGE_HEADER_MAGIC);
#if LVGL_VERSION_MINOR >= 3
  // Only here does the descriptor state the byte order. The branches for earlier versions expect
  // one format, whatever order the table has.
  EXPECT_EQ(image.header.cf, c.swapped ? LV_COLOR_FORMAT_RGB565_SWAPPED : LV_COLOR_FORMAT_RGB565);
#else
  EXPECT_EQ(image.header.cf, LV_COLOR_FORMAT_RGB565);
#endif
  EXPECT_EQ(image.header.flags, 0u);
  // The stride is in bytes, two a pixel, with no padding at the row's end.
  EXPECT_EQ(image.header.stride, 3u * 2u);
  EXPECT_EQ(image.header.reserved_2, 0u);
  EXPECT_EQ(image.reserved, nullptr);
  EXPECT_EQ(image.reserved_2, nullptr);
#else
  EXPECT_EQ(image.header.cf, static_cast<uint32_t>(LV_IMG_CF_TRUE_COLOR));
  EXPECT_EQ(image.header.always_zero, 0u);
  EXPECT_EQ(image.header.reserved, 0u);
#endif
}

// Lists just the tables enabled for this build, since the descriptors of the others are not
// defined.
std::vector<ImageCase> Descriptors() {
  std::vector<ImageCase> cases;
#if QUILLARK_TEST_NATURAL
  cases.push_back({"NaturalInC", natural_image, natural, false});
  cases.push_back({"NaturalInCpp", natural_image_cpp, natural, false});
#endif
#if QUILLARK_TEST_SWAPPED
  cases.push_back({"SwappedInC", swapped_image, swapped, true});
  cases.push_back({"SwappedInCpp", swapped_image_cpp, swapped, true});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Descriptors, LvglImageTest, ::testing::ValuesIn(Descriptors()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The mask after a table: one bit a pixel from the alpha, rows padded to whole bytes, sixteen
// bytes a line in the table's style, in the same file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/Convert.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakeSource;
using testing::ReadFile;
using testing::TempDir;

struct MaskCase {
  const char* name;
  int width;
  int height;
  AlphaPlane alpha;
  std::string mask;  // what follows the table
};

void PrintTo(const MaskCase& c, std::ostream* out) {
  *out << c.name;
}

const char kMaskHead[] =
    "\r\nconst uint8_t pic_mask[] PROGMEM =  //Mask: 1 bit a pixel, 1 = opaque\r\n{\r\n";

// "0xFF," `count` times, sixteen a line.
std::string Ones(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += i % 16 == 0 ? "0xFF,\r\n" : "0xFF,";
  return text;
}

class MaskFormatTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskFormatTest, WritesTheMaskAfterTheTable) {
  const MaskCase& c = GetParam();
  TempDir dir;
  FakeSource surface(
      {c.width, c.height, std::vector<uint32_t>(c.width * c.height, kWhite), c.alpha.values});
  Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic");
  request.choices.compressed = false;
  request.mask = true;
  const Result result = Convert(request, surface);
  EXPECT_EQ(result.maskBytes, static_cast<size_t>((c.width + 7) / 8 * c.height));

  request.outputPath = dir / "table.c";
  request.mask = false;
  EXPECT_EQ(Convert(request, surface).maskBytes, 0u);
  EXPECT_EQ(ReadFile(dir / "pic.c"), ReadFile(dir / "table.c") + kMaskHead + c.mask);
}

AlphaPlane Alpha(int width, int height, std::vector<uint8_t> values) {
  return {width, height, std::move(values)};
}

// Built in a function, and their alpha planes by one: GCC 12 takes nested braces of vectors
// here for uninitialised when it optimises.
std::vector<MaskCase> MaskCases() {
  return {
      // Alpha 128 and more shows; the first pixel is the most significant bit.
      MaskCase{"Threshold", 8, 1, Alpha(8, 1, {0, 127, 128, 255, 255, 1, 200, 0}), "0x3A,};\r\n"},
      // Padding bits are 0, the first column of the next row starts a byte.
      MaskCase{"RowsPaddedToBytes", 10, 2,
               Alpha(10, 2, {255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0}),
               "0x80,0x40,0x00,0x80,};\r\n"},
      MaskCase{"OpaquePicture", 10, 2, {}, "0xFF,0xC0,0xFF,0xC0,};\r\n"},
      MaskCase{"SixteenBytesALine", 136, 1, {}, Ones(17) + "};\r\n"},
      MaskCase{"FullLastLineClosesOnItsOwnLine", 128, 2, {}, Ones(32) + "};\r\n"},
      // 38 bytes a row, the last one holding four pixels; the transparent pixel lies past a
      // classic table's width.
      MaskCase{"WiderThanAClassicTable", 300, 2,
               [] {
                 std::vector<uint8_t> alpha(600, 255);
                 alpha[300 + 256] = 0;
                 return Alpha(300, 2, alpha);
               }(),
               [] {
                 std::string mask;
                 for (int i = 1; i <= 76; ++i) {
                   mask += i == 38 || i == 76 ? "0xF0," : i == 38 + 33 ? "0x7F," : "0xFF,";
                   if (i % 16 == 0) mask += "\r\n";
                 }
                 return mask + "};\r\n";
               }()},
      // 32 bytes a row, the last one holding seven pixels.
      MaskCase{"LargestTable", 255, 255, {}, [] {
                 std::string mask;
                 for (int i = 1; i <= 32 * 255; ++i) {
                   mask += i % 32 == 0 ? "0xFE," : "0xFF,";
                   if (i % 16 == 0) mask += "\r\n";
                 }
                 return mask + "};\r\n";
               }()}};
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskFormatTest, ::testing::ValuesIn(MaskCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaskFormatTest, NamesTheMaskAfterTheArray) {
  TempDir dir;
  FakeSource surface({1, 1, {kWhite}});
  Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "logo_2");
  request.mask = true;
  Convert(request, surface);
  EXPECT_NE(ReadFile(dir / "pic.c").find("const uint8_t logo_2_mask[] PROGMEM ="),
            std::string::npos);
}

}  // namespace
}  // namespace quillark

#include <gtest/gtest.h>

#include "convert/ConvertPicture.h"
#include "tests/support/FakePicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakePicture;
using testing::ReadFile;
using testing::TempDir;

constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);
constexpr uint32_t kWhite = RGB(255, 255, 255);

struct TableCase {
  const char* name;
  int width;
  int height;
  std::vector<uint32_t> colours;
  bool compressed;
  const char* arrayName;
  std::string table;
  uint32_t words;
};

void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<uint32_t> Repeat(uint32_t colour, size_t count) {
  return std::vector(count, colour);
}

std::vector<uint32_t> Distinct(size_t count) {
  std::vector<uint32_t> colours;
  for (size_t i = 0; i < count; ++i)
    colours.push_back(RGB(static_cast<uint8_t>(8 * i), 0, 0));
  return colours;
}

std::vector<uint32_t> SevenThenRun() {
  std::vector<uint32_t> colours = Distinct(7);
  colours.insert(colours.end(), 3, kRed);
  return colours;
}

const char kPlainHead[] = "const uint16_t pic[] PROGMEM =  //Uncompressed picture\r\n{\r\n";
const char kPackedHead[] = "const uint16_t pic[] PROGMEM =  //Compressed picture\r\n{\r\n";

class TableFormatTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableFormatTest, WritesTheTableByteForByte) {
  const TableCase& c = GetParam();
  TempDir dir;
  FakePicture surface({c.width, c.height, c.colours});
  TextFile file;
  const uint32_t words = ConvertPicture(
      surface, file,
      {dir / "pic.bmp", dir / "pic.c", c.arrayName, c.compressed, c.width, c.height});
  EXPECT_EQ(ReadFile(dir / "pic.c"), c.table);
  EXPECT_EQ(words, c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableFormatTest,
    ::testing::Values(
        TableCase{"RedRedBlueUncompressed",
                  3,
                  1,
                  {kRed, kRed, kBlue},
                  false,
                  "pic",
                  std::string(kPlainHead) +
                      "0x0301,  //Width (MSB)& Height (LSB)\r\n0xF800,0xF800,0x001F,};\r\n",
                  4},
        TableCase{"RedRedBlueCompressed",
                  3,
                  1,
                  {kRed, kRed, kBlue},
                  true,
                  "pic",
                  std::string(kPackedHead) +
                      "0x0301,  //Width (MSB)& Height (LSB)\r\n0xF800,0xF800,0x0002,0x001F,};\r\n",
                  5},
        TableCase{"TenWhitePixels", 10, 1, Repeat(kWhite, 10), true, "pic",
                  std::string(kPackedHead) +
                      "0x0A01,  //Width (MSB)& Height (LSB)\r\n0xFFFF,0xFFFF,0x000A,};\r\n",
                  4},
        TableCase{"EightWordBodyClosesOnItsOwnLine", 8, 1, Distinct(8), false, "pic",
                  std::string(kPlainHead) +
                      "0x0801,  //Width (MSB)& Height (LSB)\r\n"
                      "0x0000,0x0800,0x1000,0x1800,0x2000,0x2800,0x3000,0x3800,\r\n};\r\n",
                  9},
        TableCase{"NineWordBodyClosesAfterTheNinth", 9, 1, Distinct(9), false, "pic",
                  std::string(kPlainHead) +
                      "0x0901,  //Width (MSB)& Height (LSB)\r\n"
                      "0x0000,0x0800,0x1000,0x1800,0x2000,0x2800,0x3000,0x3800,\r\n"
                      "0x4000,};\r\n",
                  10},
        TableCase{"LineBreakInsideARunItem", 10, 1, SevenThenRun(), true, "pic",
                  std::string(kPackedHead) +
                      "0x0A01,  //Width (MSB)& Height (LSB)\r\n"
                      "0x0000,0x0800,0x1000,0x1800,0x2000,0x2800,0x3000,0xF800,\r\n"
                      "0xF800,0x0003,};\r\n",
                  11},
        TableCase{"RunAcrossRows",
                  2,
                  2,
                  {kBlue, kRed, kRed, kBlue},
                  true,
                  "pic",
                  std::string(kPackedHead) + "0x0202,  //Width (MSB)& Height (LSB)\r\n"
                                             "0x001F,0xF800,0xF800,0x0002,0x001F,};\r\n",
                  6},
        TableCase{"PixelEqualToRunLength",
                  6,
                  1,
                  {kBlack, kBlack, kBlack, kBlack, kBlack, RGB(0, 0, 0x28)},
                  true,
                  "pic",
                  std::string(kPackedHead) + "0x0601,  //Width (MSB)& Height (LSB)\r\n"
                                             "0x0000,0x0000,0x0005,0x0005,};\r\n",
                  5},
        TableCase{
            "OnePixel",
            1,
            1,
            {kRed},
            true,
            "pic",
            std::string(kPackedHead) + "0x0101,  //Width (MSB)& Height (LSB)\r\n0xF800,};\r\n",
            2},
        TableCase{"SizeWordWidth16Height8", 16, 8, Repeat(kWhite, 128), true, "pic",
                  std::string(kPackedHead) +
                      "0x1008,  //Width (MSB)& Height (LSB)\r\n0xFFFF,0xFFFF,0x0080,};\r\n",
                  4},
        TableCase{"SizeWordFiveByFive", 5, 5, Repeat(kWhite, 25), true, "pic",
                  std::string(kPackedHead) +
                      "0x0505,  //Width (MSB)& Height (LSB)\r\n0xFFFF,0xFFFF,0x0019,};\r\n",
                  4},
        TableCase{"LargestPictureInOneRun", 255, 255, Repeat(kWhite, 255 * 255), true, "pic",
                  std::string(kPackedHead) +
                      "0xFFFF,  //Width (MSB)& Height (LSB)\r\n0xFFFF,0xFFFF,0xFE01,};\r\n",
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

// The extended header, asked for a small picture: four words a line each, then the body.
TEST(TableFormatTest, ExtendedHeaderWhenAskedFor) {
  struct ExtendedCase {
    bool compressed;
    bool swapBytes;
    std::string table;
    uint32_t words;
  };
  for (const ExtendedCase& c :
       {ExtendedCase{true, false,
                     std::string(kPackedHead) +
                         "0x0000,  //Extended header: format, width, height\r\n"
                         "0x5101,  //Format: RGB565, compressed\r\n"
                         "0x0003,  //Width\r\n"
                         "0x0001,  //Height\r\n"
                         "0xF800,0xF800,0x0002,0x001F,};\r\n",
                     8},
        ExtendedCase{false, true,
                     std::string(kPlainHead) +
                         "0x0000,  //Extended header: format, width, height\r\n"
                         "0x5102,  //Format: RGB565, plain, swapped\r\n"
                         "0x0003,  //Width\r\n"
                         "0x0001,  //Height\r\n"
                         "0x00F8,0x00F8,0x1F00,};\r\n",
                     7}}) {
    TempDir dir;
    FakePicture surface({3, 1, {kRed, kRed, kBlue}});
    TextFile file;
    ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", c.compressed, 3, 1};
    request.swapBytes = c.swapBytes;
    request.extended = true;
    EXPECT_EQ(ConvertPicture(surface, file, request), c.words);
    EXPECT_EQ(ReadFile(dir / "pic.c"), c.table);
  }
}

TEST(TableFormatTest, PixelsThePictureLacksAreWhite) {
  TempDir dir;
  FakePicture surface({1, 1, {kRed}});
  TextFile file;
  ConvertPicture(surface, file, {dir / "pic.bmp", dir / "pic.c", "pic", false, 2, 2});
  EXPECT_EQ(ReadFile(dir / "pic.c"), std::string(kPlainHead) +
                                         "0x0202,  //Width (MSB)& Height (LSB)\r\n"
                                         "0xF800,0xFFFF,0xFFFF,0xFFFF,};\r\n");
}

TEST(TableFormatTest, ReplacesAnEarlierTable) {
  TempDir dir;
  testing::WriteFile(dir / "pic.c", "an earlier table that is longer than the new one");
  FakePicture surface({1, 1, {kRed}});
  TextFile file;
  ConvertPicture(surface, file, {dir / "pic.bmp", dir / "pic.c", "pic", true, 1, 1});
  EXPECT_EQ(ReadFile(dir / "pic.c"),
            std::string(kPackedHead) + "0x0101,  //Width (MSB)& Height (LSB)\r\n0xF800,};\r\n");
}

}  // namespace
}  // namespace quillark

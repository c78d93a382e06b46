/*
 * Runs small in-memory pictures through Convert and compares the whole C file it writes, down to
 * line ends and comments, with a literal text. The parameterised cases cover plain and run-length
 * tables under the one-word size header. Plain tests after them take up the extended header, a
 * picture smaller than the size asked for, and an output file that already exists. TableRequest
 * prepares the request, a source supplies the pixels, and pic.c is read back once Convert has
 * returned. A change to the written format, even in spacing, therefore means changing the expected
 * strings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "convert/Convert.h"
#include "open/OpenPicture.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/FakePicture.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakeSource;
using testing::ReadFile;
using testing::TempDir;

// In RGB565 these become 0xF800, 0x001F, 0x0000 and, for white, 0xFFFF, the words to look for in
// the expected tables.
constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);
constexpr uint32_t kWhite = RGB(255, 255, 255);

struct TableCase {
  const char* name;
  int width;
  int height;
  std::vector<uint32_t> colours;
  bool compressed;
  const char* arrayName;
  // The complete file, not just the words. A line of the body ends after its eighth word, so a
  // body of exactly eight leaves "};" on a line of its own, while a ninth word is followed by "};"
  // directly.
  std::string table;
  // Counts the size word and the run counts too: red, red, blue is 4 words plain and 5 compressed.
  uint32_t words;
};

void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<uint32_t> Repeat(uint32_t colour, size_t count) {
  return std::vector(count, colour);
}

// RGB565 keeps the top five bits of red, so a step of 8 is the smallest that changes the word:
// 0x0000, 0x0800, 0x1000 and so on. With more than 32 colours the cast to a byte wraps round and
// they repeat.
std::vector<uint32_t> Distinct(size_t count) {
  std::vector<uint32_t> colours;
  for (size_t i = 0; i < count; ++i)
    colours.push_back(RGB(static_cast<uint8_t>(8 * i), 0, 0));
  return colours;
}

// Seven single pixels fill seven words, so the run's first 0xF800 is the eighth and ends the line;
// the second 0xF800 and the count 0x0003 fall on the next.
std::vector<uint32_t> SevenThenRun() {
  std::vector<uint32_t> colours = Distinct(7);
  colours.insert(colours.end(), 3, kRed);
  return colours;
}

// The tests never create pic.bmp: the pixels come from the source handed to Convert, and the path
// only fills in the request. The format is the rgb565 default of RequestFor.
Request TableRequest(const TempDir& dir, const char* arrayName, bool compressed) {
  Request request = testing::RequestFor(dir / "pic.bmp", dir / "pic.c", arrayName);
  request.choices.compressed = compressed;
  return request;
}

// Both heads contain the array name, so a case that uses them must pass "pic" as its arrayName.
const char kPlainHead[] = "const uint16_t pic[] PROGMEM =  //Uncompressed picture\r\n{\r\n";
const char kPackedHead[] = "const uint16_t pic[] PROGMEM =  //Compressed picture\r\n{\r\n";

// Cases of this fixture run under the prefix "Tables/". The plain TESTs further down share the
// name but form a suite of their own and take no parameter.
class TableFormatTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableFormatTest, WritesTheTableByteForByte) {
  const TableCase& c = GetParam();
  TempDir dir;
  FakeSource surface({c.width, c.height, c.colours});
  const Result result = Convert(TableRequest(dir, c.arrayName, c.compressed), surface);
  EXPECT_EQ(ReadFile(dir / "pic.c"), c.table);
  EXPECT_EQ(result.units, c.words);
  EXPECT_EQ(result.compressed, c.compressed);
  EXPECT_EQ(result.size.width, c.width);
  EXPECT_EQ(result.size.height, c.height);
}

// The size word holds the width in its high byte and the height in its low one: 16 by 8 is 0x1008.
// Compressed, a lone pixel is one word, and a run of two or more is the pixel twice and then its
// length, so ten whites are 0xFFFF,0xFFFF,0x000A. Runs carry on across row ends. In
// PixelEqualToRunLength, blue 0x28 packs to 0x0005, the same as the count before it, so only
// position tells them apart. The largest picture has 65025 pixels, 0xFE01, which still fits one
// count.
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
  // The first word, 0x0000, would read as a size of 0 by 0 in the short header. The format word
  // differs between the cases, 0x5101 and 0x5102. Swapping touches the pixels alone: 0x001F turns
  // into 0x1F00, while the width stays 0x0003. The totals are 4 header words plus a body of 4 or
  // 3.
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
    FakeSource surface({3, 1, {kRed, kRed, kBlue}});
    Request request = TableRequest(dir, "pic", c.compressed);
    request.choices.swapBytes = c.swapBytes;
    // A picture of 3 by 1 fits the size word as 0x0301, so it is this flag that brings in the
    // longer header.
    request.choices.extended = true;
    EXPECT_EQ(Convert(request, surface).units, c.words);
    EXPECT_EQ(ReadFile(dir / "pic.c"), c.table);
  }
}

TEST(TableFormatTest, PixelsThePictureLacksAreWhite) {
  TempDir dir;
  // The picture has one pixel but the source is asked for 2 by 2. Pixel 0 keeps its red, and the
  // other three, beside and below it, come out as 0xFFFF. The source takes ownership of the
  // picture, and the test keeps the source alive while Convert uses it by reference.
  const std::unique_ptr<RowSource> surface =
      SourceOf(std::make_unique<testing::FakePicture>(Raster{1, 1, {kRed}}), {2, 2});
  Convert(TableRequest(dir, "pic", false), *surface);
  EXPECT_EQ(ReadFile(dir / "pic.c"), std::string(kPlainHead) +
                                         "0x0202,  //Width (MSB)& Height (LSB)\r\n"
                                         "0xF800,0xFFFF,0xFFFF,0xFFFF,};\r\n");
}

// The output file exists before Convert runs. Comparing the whole content makes the test fail if
// the new table is appended to the old text instead of taking its place.
TEST(TableFormatTest, ReplacesAnEarlierTable) {
  TempDir dir;
  testing::WriteFile(dir / "pic.c", "an earlier table that is longer than the new one");
  FakeSource surface({1, 1, {kRed}});
  Convert(TableRequest(dir, "pic", true), surface);
  EXPECT_EQ(ReadFile(dir / "pic.c"),
            std::string(kPackedHead) + "0x0101,  //Width (MSB)& Height (LSB)\r\n0xF800,};\r\n");
}

}  // namespace
}  // namespace quillark

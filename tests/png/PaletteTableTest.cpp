// Index tables of palette PNGs: the file's palette in its order when it fits, the colours
// counted otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "open/OpenPicture.h"
#include "tests/convert/RequestFor.h"
#include "tests/png/PngFixture.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::PalettePng;
using testing::PaletteRgb;
using testing::ReadFile;
using testing::TempDir;

constexpr PaletteRgb kBluePng{0, 0, 255}, kRedPng{255, 0, 0}, kGreenPng{0, 255, 0},
    kYellowPng{255, 255, 0}, kWhitePng{255, 255, 255}, kBlackPng{0, 0, 0};

struct PaletteCase {
  const char* name;
  const char* format;
  int depth;
  std::vector<PaletteRgb> entries;
  std::string alphas;
  int tableWidth;  // wider than the picture's 4 columns: white past them
  std::vector<uint16_t> palette;
  std::vector<uint8_t> bytes;
  Dither dither = Dither::None;
};

void PrintTo(const PaletteCase& c, std::ostream* out) {
  *out << c.name;
}

// 4 x 2 indices into entries 0 to 2, entry 1 appearing first, then 2, then 0.
const std::vector<uint8_t> kIndices = {1, 2, 1, 0, 0, 0, 2, 1};

class PaletteTableTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTableTest, WritesThePaletteTheTableTakes) {
  const PaletteCase& c = GetParam();
  TempDir dir;
  testing::WriteFile(dir / "pic.png", PalettePng(4, c.depth, kIndices, c.entries, c.alphas));
  // The reader as a conversion opens it, its colours as the file holds them, with an area as
  // wide as the table.
  const Extent size{c.tableWidth, 2};
  const std::unique_ptr<RowSource> picture =
      SourceOf(OpenForConversion(dir / "pic.png", size, {kNoBackground, true}), size);
  Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", c.format);
  request.header = true;
  request.choices.dither = c.dither;
  const Result result = Convert(request, *picture);
  EXPECT_EQ(result.units, c.bytes.size());
  EXPECT_EQ(result.colours, c.palette.size());
  const std::string text = ReadFile(dir / "pic.c");
  const std::vector<uint32_t> palette =
      testing::ArrayValues(text, "const uint16_t pic_palette[] PROGMEM =");
  EXPECT_EQ(palette, std::vector<uint32_t>(c.palette.begin(), c.palette.end()));
  EXPECT_EQ(testing::ArrayBytes(text, "const uint8_t pic[] PROGMEM ="), c.bytes);
  const std::string colours = "#define PIC_COLOURS " + std::to_string(c.palette.size()) + "\r\n";
  EXPECT_NE(ReadFile(dir / "pic.h").find(colours), std::string::npos) << colours;
}

INSTANTIATE_TEST_SUITE_P(
    Pngs, PaletteTableTest,
    ::testing::Values(
        // Entry i is index i, the unused yellow kept; green at alpha 128 over white is
        // (127, 255, 127), whose red and blue are nearest 5-bit level 15 (shown as 123).
        PaletteCase{"FileOrder2Bit",
                    "index2",
                    2,
                    {kBluePng, kRedPng, kGreenPng, kYellowPng},
                    std::string("\xFF\xFF\x80", 3),
                    4,
                    {0x001F, 0xF800, 0x7FEF, 0xFFE0},
                    {0b01'10'01'00, 0b00'00'10'01}},
        // Every pixel shows its entry already: dithering would only scatter the others.
        PaletteCase{"OrderedChangesNothing",
                    "index2",
                    2,
                    {kWhitePng, kBluePng, kBlackPng},
                    "",
                    4,
                    {0xFFFF, 0x001F, 0x0000},
                    {0b01'10'01'00, 0b00'00'10'01},
                    Dither::Ordered},
        // An 8-bit palette of few entries counts as well.
        PaletteCase{"FileOrder8Bit",
                    "index4",
                    8,
                    {kBluePng, kRedPng, kGreenPng, kYellowPng},
                    "",
                    4,
                    {0x001F, 0xF800, 0x07E0, 0xFFE0},
                    {0x12, 0x10, 0x00, 0x21}},
        // White past the picture follows the file's entries.
        PaletteCase{"WhiteAfterTheEntries",
                    "index4",
                    2,
                    {kBluePng, kRedPng, kGreenPng},
                    "",
                    5,
                    {0x001F, 0xF800, 0x07E0, 0xFFFF},
                    {0x12, 0x10, 0x30, 0x00, 0x21, 0x30}},
        // ...unless the file has a white entry of its own.
        PaletteCase{"WhiteOfTheFile",
                    "index4",
                    2,
                    {kBluePng, kRedPng, kGreenPng, kWhitePng},
                    "",
                    5,
                    {0x001F, 0xF800, 0x07E0, 0xFFFF},
                    {0x12, 0x10, 0x30, 0x00, 0x21, 0x30}},
        // More entries than index2 holds, though only three are used: the colours counted,
        // in the order they first appear.
        PaletteCase{"MoreEntriesThanTheTable",
                    "index2",
                    8,
                    {kBluePng, kRedPng, kGreenPng, kYellowPng, kWhitePng},
                    "",
                    4,
                    {0xF800, 0x07E0, 0x001F},
                    {0b00'01'00'10, 0b10'10'01'00}},
        // White past the picture makes one entry too many: the colours counted.
        PaletteCase{"NoRoomForWhite",
                    "index2",
                    2,
                    {kBluePng, kRedPng, kGreenPng, kYellowPng},
                    "",
                    5,
                    {0xF800, 0x07E0, 0x001F, 0xFFFF},
                    {0b00'01'00'10, 0b11'00'00'00, 0b10'10'01'00, 0b11'00'00'00}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark

// Palettes given by the user (Choices::palette) through the formats that take one: each pixel's
// entry as the model says, undithered and dithered, and the palette's array as each format
// writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "formats/Palettes.h"
#include "tests/convert/LvglImageFile.h"
#include "tests/convert/RequestFor.h"
#include "tests/formats/PaletteModel.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::ArrayBytes;
using testing::ArrayValues;
using testing::FakeSource;
using testing::ModelIndices;
using testing::ReadFile;
using testing::TempDir;
using testing::UnpackedRows;

constexpr int kWidth = 29, kHeight = 17;

// Rows 0 to 4 the palette's entries in blocks of four pixels; below them a gradient over every
// hue with noise, one pixel in five of row 11 the palette's last entry.
Raster Picture(const std::vector<uint32_t>& palette) {
  Raster picture{kWidth, kHeight, {}};
  testing::Xorshift random;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto channel = [&](int value) {
        return static_cast<uint8_t>(
            std::clamp(value + static_cast<int>(random.Below(41)) - 20, 0, 255));
      };
      uint32_t colour =
          RGB(channel(9 * x), channel(255 - 15 * (y - 5)), channel(120 + 5 * x - 9 * y));
      if (y < 5) colour = palette[(x / 4) % palette.size()];
      if (y == 11 && x % 5 == 0) colour = palette.back();
      picture.colours.push_back(colour);
    }
  }
  return picture;
}

struct GivenCase {
  const char* name;
  const char* format;
  int lvgl;
  const char* palette;  // a name built in, or the text of a palette file
  Dither dither;
};

void PrintTo(const GivenCase& c, std::ostream* out) {
  *out << c.name;
}

class GivenPaletteTest : public ::testing::TestWithParam<GivenCase> {};

TEST_P(GivenPaletteTest, EachPixelTakesTheEntryTheModelGives) {
  const GivenCase& c = GetParam();
  TempDir dir;
  std::string palette = c.palette;
  if (palette.find('\n') != std::string::npos) {
    testing::WriteFile(dir / "inks", palette);
    palette = dir / "inks";
  }
  const std::vector<uint32_t> colours = PaletteNamed(palette).colours;
  const Raster raster = Picture(colours);
  FakeSource picture(raster);
  Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", c.format, c.lvgl);
  request.choices.palette = colours;
  request.choices.dither = c.dither;
  const Result result = Convert(request, picture);
  // The given palette is read from no picture.
  EXPECT_EQ(picture.Passes(), 1);
  const std::vector<int> expected = ModelIndices(raster, colours, c.dither);
  const std::string text = ReadFile(dir / "pic.c");
  const Format& format = *request.format;
  std::vector<int> shown;
  if (format.family == Family::Planes) {
    const std::vector<int> black =
        UnpackedRows(ArrayBytes(text, "const uint8_t pic_black[] PROGMEM ="), 1, kWidth, kHeight);
    const std::vector<int> colour =
        UnpackedRows(ArrayBytes(text, "const uint8_t pic_colour[] PROGMEM ="), 1, kWidth, kHeight);
    for (size_t i = 0; i < black.size(); ++i)
      shown.push_back(black[i] == 1 ? 0 : colour[i] == 1 ? 2 : 1);
    EXPECT_EQ(result.colours, 3u);
  } else if (c.lvgl != 0) {
    // The entries as given, opaque, then as many zero entries as the format has left.
    const std::vector<uint8_t> data = testing::ReadLvglImageFile(text).data;
    std::vector<uint8_t> entries(4 * static_cast<size_t>(format.paletteEntries), 0);
    for (size_t i = 0; i < colours.size(); ++i) {
      const testing::Channels rgb = testing::ChannelsOf(colours[i]);
      entries[4 * i] = static_cast<uint8_t>(rgb[2]);
      entries[4 * i + 1] = static_cast<uint8_t>(rgb[1]);
      entries[4 * i + 2] = static_cast<uint8_t>(rgb[0]);
      entries[4 * i + 3] = 0xFF;
    }
    ASSERT_GE(data.size(), entries.size());
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + entries.size()), entries);
    shown = UnpackedRows({data.begin() + entries.size(), data.end()}, format.bitsPerPixel, kWidth,
                         kHeight);
  } else {
    std::vector<uint32_t> words;
    for (const uint32_t colour : colours)
      words.push_back(testing::NearestWord(colour));
    EXPECT_EQ(ArrayValues(text, "const uint16_t pic_palette[] PROGMEM ="), words);
    EXPECT_EQ(result.colours, colours.size());
    shown = UnpackedRows(ArrayBytes(text, "const uint8_t pic[] PROGMEM ="), format.bitsPerPixel,
                         kWidth, kHeight);
  }
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i)
    ASSERT_EQ(shown[i], expected[i]) << "at " << i % kWidth << ", " << i / kWidth;
  // The flat rows of entries stay those entries, dithered or not.
  for (int x = 0; x < kWidth; ++x)
    EXPECT_EQ(colours[shown[x]], raster.colours[x]) << x;
}

// A GIMP palette and a file of colours a line, each with the inks of a built-in palette.
constexpr char kGimpAcep7[] =
    "GIMP Palette\nName: ACeP\n#\n0 0 0\tblack\n255 255 255\twhite\n0 255 0\tgreen\n"
    "0 0 255\tblue\n255 0 0\tred\n255 255 0\tyellow\n255 128 0\torange\n";
constexpr char kTwelveColours[] =
    "; a GUI's colours\n#000000\n#800000\n#008000\n#808000\n#000080\n#800080\n#008080\n"
    "#C0C0C0\n#808080\n0xFF0000\n00FF00\n#FFFF00\n";
constexpr char kThreeColours[] = "#102030\n#E0D0C0\n#F01008\n";

INSTANTIATE_TEST_SUITE_P(
    Palettes, GivenPaletteTest,
    ::testing::Values(
        GivenCase{"BwIndex1", "index1", 0, "bw", Dither::None},
        GivenCase{"BwrIndex2", "index2", 0, "bwr", Dither::None},
        GivenCase{"BwyIndex2Ordered", "index2", 0, "bwy", Dither::Ordered},
        GivenCase{"Acep7Index4", "index4", 0, "acep7", Dither::None},
        GivenCase{"Acep7Index4Diffusion", "index4", 0, "acep7", Dither::Diffusion},
        GivenCase{"Spectra6Index4", "index4", 0, "spectra6", Dither::None},
        GivenCase{"Spectra6Index8Diffusion", "index8", 0, "spectra6", Dither::Diffusion},
        GivenCase{"Spectra6Index4Ordered", "index4", 0, "spectra6", Dither::Ordered},
        GivenCase{"BwrPlanes", "planes", 0, "bwr", Dither::None},
        GivenCase{"BwyPlanesDiffusion", "planes", 0, "bwy", Dither::Diffusion},
        GivenCase{"BwrPlanesOrdered", "planes", 0, "bwr", Dither::Ordered},
        GivenCase{"Acep7Lvgl9I4Diffusion", "i4", 9, "acep7", Dither::Diffusion},
        GivenCase{"BwLvgl8Indexed1Bit", "indexed_1bit", 8, "bw", Dither::None},
        GivenCase{"GimpFileIndex4", "index4", 0, kGimpAcep7, Dither::None},
        GivenCase{"GimpFileIndex4Ordered", "index4", 0, kGimpAcep7, Dither::Ordered},
        GivenCase{"HexFileIndex8Diffusion", "index8", 0, kTwelveColours, Dither::Diffusion},
        GivenCase{"HexFileIndex4", "index4", 0, kTwelveColours, Dither::None},
        // Fewer colours than entries: the table's palette holds that many, LVGL's all its own.
        GivenCase{"ThreeColoursIndex8", "index8", 0, kThreeColours, Dither::None},
        GivenCase{"ThreeColoursLvgl9I2Ordered", "i2", 9, kThreeColours, Dither::Ordered},
        GivenCase{"ThreeColoursPlanes", "planes", 0, kThreeColours, Dither::Diffusion}),
    [](const auto& info) { return std::string(info.param.name); });

// spectra6's entry 4 is the white of entry 1 again, which the panels leave unused.
TEST(GivenPaletteTest, Spectra6NeverTakesItsUnusedEntry) {
  const std::vector<uint32_t> spectra6 = PaletteNamed("spectra6").colours;
  for (const Dither dither : {Dither::None, Dither::Ordered, Dither::Diffusion}) {
    TempDir dir;
    FakeSource picture(Picture(spectra6));
    Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", "index8");
    request.choices.palette = spectra6;
    request.choices.dither = dither;
    Convert(request, picture);
    const std::vector<uint8_t> indices =
        ArrayBytes(ReadFile(dir / "pic.c"), "const uint8_t pic[] PROGMEM =");
    EXPECT_EQ(std::ranges::count(indices, 4), 0);
    EXPECT_GT(std::ranges::count(indices, 1), 0);
  }
}

// Without a palette given, planes take bwr.
TEST(GivenPaletteTest, PlanesTakeBwrUnlessGiven) {
  TempDir dir;
  const std::vector<uint32_t> bwr = PaletteNamed("bwr").colours;
  const Raster raster = Picture(bwr);
  std::string tables[2];
  for (int given = 0; given < 2; ++given) {
    FakeSource picture(raster);
    Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", "planes");
    if (given == 1) request.choices.palette = bwr;
    Convert(request, picture);
    tables[given] = ReadFile(dir / "pic.c");
  }
  EXPECT_EQ(tables[0], tables[1]);
}

}  // namespace
}  // namespace quillark

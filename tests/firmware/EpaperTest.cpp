// The planes reader and the e-paper adapters of Adafruit GFX, on tables the converter writes:
// quillark_plane_pixel reads each pixel's ink as the palette's model chose it and nothing past
// the planes, and the stand-ins of Adafruit GFX, drawing as the library documents, show the
// inks and the palette's words where the pictures' pixels are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/Convert.h"
#include "firmware/quillark_adafruit_epaper.h"
#include "formats/Palettes.h"
#include "tests/convert/RequestFor.h"
#include "tests/firmware/AdafruitStandIn.h"
#include "tests/firmware/GuardedArray.h"
#include "tests/formats/LevelPictures.h"
#include "tests/formats/PaletteModel.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark_test {
namespace {

using quillark::Dither;
using quillark::Raster;
using quillark::testing::ArrayBytes;
using quillark::testing::ArrayValues;
using quillark::testing::ModelIndices;
using quillark::testing::ReadFile;
using quillark::testing::TempDir;

const Raster kPicture = quillark::testing::Photo(21, 13);
constexpr int kX = 3, kY = 2;

// The text of the table that the converter writes of kPicture in a format, with a palette.
std::string TableOf(const char* format, const char* palette, Dither dither, bool invert = false) {
  TempDir dir;
  quillark::testing::FakeSource picture(kPicture);
  quillark::Request request =
      quillark::testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", format);
  request.choices.palette = quillark::PaletteNamed(palette).colours;
  request.choices.dither = dither;
  request.choices.invert = invert;
  quillark::Convert(request, picture);
  return ReadFile(dir / "pic.c");
}

struct Planes {
  std::vector<uint8_t> black, colour;
};

Planes PlanesOf(const std::string& text) {
  return {ArrayBytes(text, "const uint8_t pic_black[] PROGMEM ="),
          ArrayBytes(text, "const uint8_t pic_colour[] PROGMEM =")};
}

// The ink of each pixel: 0 the black one, 1 the paper, 2 the colour's, as the model chose.
std::vector<int> ModelInks(const char* palette, Dither dither) {
  return ModelIndices(kPicture, quillark::PaletteNamed(palette).colours, dither);
}

TEST(PlaneReaderTest, ReadsEachPixelsInkInvertedOrNot) {
  const std::vector<int> inks = ModelInks("bwy", Dither::Diffusion);
  for (const bool invert : {false, true}) {
    const Planes planes = PlanesOf(TableOf("planes", "bwy", Dither::Diffusion, invert));
    const Guarded<uint8_t> black(planes.black), colour(planes.colour);
    for (uint16_t y = 0; y < kPicture.height; ++y) {
      for (uint16_t x = 0; x < kPicture.width; ++x) {
        const int ink = inks[y * kPicture.width + x];
        ASSERT_EQ(quillark_plane_pixel(black.items(), colour.items(), black.length(), 21, 13,
                                       invert, x, y),
                  ink == 0   ? QUILLARK_PLANE_BLACK
                  : ink == 2 ? QUILLARK_PLANE_COLOUR
                             : QUILLARK_PLANE_PAPER)
            << x << ", " << y << (invert ? " inverted" : "");
      }
    }
  }
}

// Outside the picture, and past the bytes it was given, where it reads nothing.
TEST(PlaneReaderTest, AnswersMinusOneOutsideThePlanes) {
  const Planes planes = PlanesOf(TableOf("planes", "bwr", Dither::None));
  ASSERT_EQ(planes.black.size(), 3u * 13);
  const Guarded<uint8_t> black(planes.black), colour(planes.colour);
  const uint8_t* b = black.items();
  const uint8_t* c = colour.items();
  EXPECT_EQ(quillark_plane_pixel(b, c, 39, 21, 13, 0, 21, 0), -1);
  EXPECT_EQ(quillark_plane_pixel(b, c, 39, 21, 13, 0, 0, 13), -1);
  EXPECT_EQ(quillark_plane_pixel(b, c, 39, 21, 13, 0, 65535, 65535), -1);
  // Three bytes a row: 37 hold rows 0 to 11 and the first byte of row 12.
  const Guarded<uint8_t> shortBlack(
      std::vector<uint8_t>(planes.black.begin(), planes.black.begin() + 37)),
      shortColour(std::vector<uint8_t>(planes.colour.begin(), planes.colour.begin() + 37));
  EXPECT_GE(quillark_plane_pixel(shortBlack.items(), shortColour.items(), 37, 21, 13, 0, 7, 12), 0);
  EXPECT_EQ(quillark_plane_pixel(shortBlack.items(), shortColour.items(), 37, 21, 13, 0, 8, 12),
            -1);
}

TEST(PlaneReaderTest, TakesTheBlackInkWhereBothPlanesInk) {
  const uint8_t black[] = {0xF0}, colour[] = {0x3C};
  const int expected[] = {1, 1, 1, 1, 2, 2, 0, 0};
  for (uint16_t x = 0; x < 8; ++x) {
    EXPECT_EQ(quillark_plane_pixel(black, colour, 1, 8, 1, 0, x, 0), expected[x]) << x;
    const uint8_t inverted[] = {static_cast<uint8_t>(~black[0]), static_cast<uint8_t>(~colour[0])};
    EXPECT_EQ(quillark_plane_pixel(inverted, inverted + 1, 1, 8, 1, 1, x, 0), expected[x]) << x;
  }
}

constexpr uint16_t kBlackInk = 0x1111, kColourInk = 0xF800;

struct PlanesCase {
  const char* name;
  int bytesMissing;  // off each plane's end
  int rowsDrawn;
};

void PrintTo(const PlanesCase& c, std::ostream* out) {
  *out << c.name;
}

class AdafruitPlanesTest : public ::testing::TestWithParam<PlanesCase> {};

// Each ink where its pixels are, in the colour given with drawBitmap; the paper left as it was.
TEST_P(AdafruitPlanesTest, DrawsEachInkInItsColour) {
  const PlanesCase& c = GetParam();
  const Planes planes = PlanesOf(TableOf("planes", "bwr", Dither::Ordered));
  const std::vector<int> inks = ModelInks("bwr", Dither::Ordered);
  RecordingPanel panel(40, 20);
  RecordingSpitft tft(panel);
  EXPECT_EQ(quillark_draw_planes(tft, kX, kY, planes.black.data(), planes.colour.data(),
                                 static_cast<uint32_t>(planes.black.size() - c.bytesMissing), 21,
                                 13, kBlackInk, kColourInk),
            c.rowsDrawn);
  ASSERT_TRUE(panel.faults().empty()) << panel.faults().front();
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < panel.width(); ++x) {
      const int px = x - kX, py = y - kY;
      uint16_t expected = RecordingPanel::kBackground;
      if (px >= 0 && px < 21 && py >= 0 && py < c.rowsDrawn) {
        const int ink = inks[py * 21 + px];
        expected = ink == 0 ? kBlackInk : ink == 2 ? kColourInk : RecordingPanel::kBackground;
      }
      ASSERT_EQ(panel.At(x, y), expected) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, AdafruitPlanesTest,
                         ::testing::Values(PlanesCase{"Whole", 0, 13},
                                           // Three bytes a row: a row short, then two.
                                           PlanesCase{"RowShort", 1, 12},
                                           PlanesCase{"TwoRowsShort", 4, 11},
                                           PlanesCase{"Empty", 39, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour plane first, so that the black ink stays where both ink.
TEST(AdafruitPlanesTest, DrawsTheBlackInkOverTheColour) {
  const uint8_t black[] = {0xF0}, colour[] = {0x3C};
  quillark_test::RecordingPanel panel(8, 1);
  RecordingSpitft tft(panel);
  EXPECT_EQ(quillark_draw_planes(tft, 0, 0, black, colour, 1, 8, 1, kBlackInk, kColourInk), 1);
  const uint16_t b = kBlackInk, c = kColourInk, p = RecordingPanel::kBackground;
  EXPECT_EQ(panel.pixels(), (std::vector<uint16_t>{b, b, b, b, c, c, p, p}));
}

// Into a canvas, each pixel as its palette word; the canvas's buffer then holds the picture.
TEST(AdafruitIndexedTest, DrawsEachPixelsPaletteWordIntoACanvas) {
  const std::string text = TableOf("index4", "acep7", Dither::Diffusion);
  const std::vector<uint8_t> table = ArrayBytes(text, "const uint8_t pic[] PROGMEM =");
  std::vector<uint16_t> palette;
  for (const uint32_t word : ArrayValues(text, "const uint16_t pic_palette[] PROGMEM ="))
    palette.push_back(static_cast<uint16_t>(word));
  ASSERT_EQ(palette,
            (std::vector<uint16_t>{0x0000, 0xFFFF, 0x07E0, 0x001F, 0xF800, 0xFFE0, 0xFC00}));
  const std::vector<int> indices = ModelInks("acep7", Dither::Diffusion);
  for (const auto& [missing, rows] : {std::pair{0, 13}, {12, 11}}) {
    GFXcanvas16 canvas(24, 16);
    EXPECT_EQ(quillark_draw_indexed(canvas, 2, 1, table.data(), table.size() - missing,
                                    QUILLARK_FORMAT_INDEX4, 21, 13, palette.data(),
                                    static_cast<unsigned int>(palette.size())),
              rows);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 24; ++x) {
        const int px = x - 2, py = y - 1;
        const uint16_t expected =
            px >= 0 && px < 21 && py >= 0 && py < rows ? palette[indices[py * 21 + px]] : 0;
        ASSERT_EQ(canvas.getBuffer()[y * 24 + x], expected) << x << ", " << y;
      }
    }
  }
}

TEST(AdafruitIndexedTest, RefusesTablesWithoutAPalette) {
  const uint8_t table[4] = {1, 2, 3, 4};
  const uint16_t palette[2] = {0x1234, 0x5678};
  GFXcanvas16 canvas(4, 4);
  for (const int format : {QUILLARK_FORMAT_RGB332, QUILLARK_FORMAT_GREY4, QUILLARK_FORMAT_PLANES})
    EXPECT_EQ(quillark_draw_indexed(canvas, 0, 0, table, 4, format, 2, 2, palette, 2), 0);
  EXPECT_EQ(canvas.getBuffer()[0], 0);
}

}  // namespace
}  // namespace quillark_test

// The planes of three-colour e-paper through Convert: each plane's bits, inverted or not, the
// padding of rows of every width against a byte, the header, the mask and the preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/Convert.h"
#include "formats/Palettes.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/FakeSource.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ArrayBytes;
using testing::FakeSource;
using testing::ReadFile;
using testing::TempDir;

constexpr uint32_t kRed = RGB(255, 0, 0), kYellow = RGB(255, 255, 0);

// Ink k of the three (0 black, 1 paper, 2 the colour) at x, y: every mix of neighbours.
int InkAt(int x, int y) {
  // Modulo 3 the sum reduces to x * (y + 1), so row 0 cycles 0, 1, 2, row 1 cycles 0, 2, 1, and
  // row 2 is black throughout. A picture one pixel wide is therefore black in all three rows, and
  // its colour plane holds nothing but paper.
  return (x * 7 + y * 3 + x * y) % 3;
}

struct PlanesCase {
  int width;
  bool invert;
};

// GoogleTest finds this by argument lookup and prints "9 inverted" in place of the raw bytes of
// the struct.
void PrintTo(const PlanesCase& c, std::ostream* out) {
  *out << c.width << (c.invert ? " inverted" : "");
}

class PlanesTableTest : public ::testing::TestWithParam<PlanesCase> {};

// The expected planes are built here pixel by pixel from InkAt, apart from Convert, and then
// compared with the arrays parsed back from the written text.
TEST_P(PlanesTableTest, EachPlaneInksItsPixelsAndPadsWithPaper) {
  const auto [width, invert] = GetParam();
  constexpr int kHeight = 3;
  // The order must match the numbers InkAt returns, since they index this array.
  const uint32_t inks[] = {kBlack, kWhite, kRed};
  Raster raster{width, kHeight, {}};
  // Rows go on the outside because the raster's colours run row by row; swapping the loops would
  // transpose the picture.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < width; ++x)
      raster.colours.push_back(inks[InkAt(x, y)]);
  TempDir dir;
  FakeSource picture(raster);
  Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", "planes");
  request.choices.invert = invert;
  const Result result = Convert(request, picture);

  // Whole bytes a row, rounded up: width 8 gives 1, width 9 gives 2 and width 17 gives 3.
  const size_t stride = (static_cast<size_t>(width) + 7) / 8;
  // Ink 1, paper and padding 0; inverted, every bit the other way.
  std::vector<uint8_t> black(stride * kHeight, invert ? 0xFF : 0),
      colour(stride * kHeight, invert ? 0xFF : 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel of a byte is its top bit: x = 8 starts the second byte with 0x80.
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      std::vector<uint8_t>* plane = InkAt(x, y) == 0   ? &black
                                    : InkAt(x, y) == 2 ? &colour
                                                       : nullptr;
      // Flipping the bit serves both polarities, as the planes start out filled with the paper
      // value. At width 9, pixel 8 of row 0 has ink 2, so byte 1 of the colour plane becomes 0x80,
      // or 0x7F when inverted. Each pixel is visited once, so no bit is flipped back; paper has no
      // plane and changes neither.
      if (plane != nullptr) (*plane)[y * stride + x / 8] ^= bit;
    }
  }
  const std::string text = ReadFile(dir / "pic.c");
  EXPECT_EQ(ArrayBytes(text, "const uint8_t pic_black[] PROGMEM ="), black);
  EXPECT_EQ(ArrayBytes(text, "const uint8_t pic_colour[] PROGMEM ="), colour);
  // The units of this format are bytes, counted over both planes, while the longest array is a
  // single plane: 12 and 6 at width 13.
  EXPECT_EQ(result.units, 2 * stride * kHeight);
  EXPECT_EQ(result.longestArray, stride * kHeight);
  const std::string ink = invert ? "0 = ink" : "1 = ink";
  const std::string size = std::to_string(width) + "x3 px";
  // Searching backwards from position 0 can match only at the start, so this demands that the file
  // opens with the black plane.
  EXPECT_EQ(text.rfind("const uint8_t pic_black[] PROGMEM =  //planes: the black plane, 1 bit a "
                       "pixel, " +
                           ink + ", " + size + "\r\n{\r\n",
                       0),
            0u)
      << text;
  // The colour plane's offset depends on the length of the black one, so it is searched for; the
  // leading "};" and blank line still tie it to the end of an array.
  EXPECT_NE(text.find("};\r\n\r\nconst uint8_t pic_colour[] PROGMEM =  //planes: the colour plane, "
                      "1 bit a pixel, " +
                      ink + ", " + size + "\r\n{\r\n"),
            std::string::npos)
      << text;
}

// Widths 1 and 7 pad within a single byte, 8 and 16 need no padding, and 9, 13 and 17 spill into
// one more byte that is partly padding.
INSTANTIATE_TEST_SUITE_P(Widths, PlanesTableTest,
                         ::testing::Values(PlanesCase{1, false}, PlanesCase{1, true},
                                           PlanesCase{7, false}, PlanesCase{8, true},
                                           PlanesCase{9, false}, PlanesCase{9, true},
                                           PlanesCase{13, false}, PlanesCase{16, false},
                                           PlanesCase{17, true}));

// Both planes and the mask have the same size here: 13 pixels take 2 bytes a row, so 4 rows make 8
// bytes, and PIC_BYTES counts the two planes as 16 without the mask.
TEST(PlanesHeaderTest, StatesBothPlanesAndOne) {
  TempDir dir;
  Raster raster{13, 4, std::vector<uint32_t>(13 * 4, kRed)};
  FakeSource picture(raster);
  Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", "planes");
  request.header = true;
  request.mask = true;
  Convert(request, picture);
  const std::string header = ReadFile(dir / "pic.h");
  // Each string spans several lines, so the order of the lines within a block is checked as well
  // as their text.
  for (const char* line :
       {"#ifndef QUILLARK_FORMAT_PLANES\r\n#define QUILLARK_FORMAT_PLANES 0x5D00\r\n#endif\r\n",
        "#define PIC_WIDTH 13\r\n#define PIC_HEIGHT 4\r\n#define PIC_BYTES 16\r\n"
        "#define PIC_STRIDE 2\r\n#define PIC_FORMAT QUILLARK_FORMAT_PLANES\r\n"
        "#define PIC_PLANE_BYTES 8\r\n",
        "extern const uint8_t pic_black[PIC_PLANE_BYTES] PROGMEM;\r\n"
        "extern const uint8_t pic_colour[PIC_PLANE_BYTES] PROGMEM;\r\n"
        "extern const uint8_t pic_mask[(PIC_WIDTH + 7) / 8 * PIC_HEIGHT] PROGMEM;\r\n"}) {
    EXPECT_NE(header.find(line), std::string::npos) << line << "\n" << header;
  }
  const std::string text = ReadFile(dir / "pic.c");
  EXPECT_EQ(text.rfind("#include \"pic.h\"\r\nconst uint8_t pic_black[] PROGMEM", 0), 0u) << text;
  // Thirteen red pixels set 8 bits and then 5, leaving three padding bits at 0: 0xFF, 0xF8 in each
  // of the four rows.
  EXPECT_EQ(ArrayBytes(text, "const uint8_t pic_colour[] PROGMEM ="),
            (std::vector<uint8_t>{0xFF, 0xF8, 0xFF, 0xF8, 0xFF, 0xF8, 0xFF, 0xF8}));
  EXPECT_EQ(ArrayBytes(text, "const uint8_t pic_mask[] PROGMEM =").size(), 8u);
}

// The inks as the palette gives them, not as RGB565 words, whether the bits are inverted or
// not; transparent pixels composited onto the background first.
TEST(PlanesPreviewTest, ShowsThePalettesInks) {
  // Colours that are no exact ink have to go to the nearest one: the grey to black, the pale one
  // to white, and 240, 230, 10 to yellow.
  const uint32_t grey = RGB(90, 90, 90), pale = RGB(250, 250, 200);
  Raster raster{4, 2, {kBlack, kYellow, kWhite, RGB(240, 230, 10), grey, pale, kYellow, kBlack}};
  // The last two pixels are fully transparent. The final one is black underneath yet expected
  // yellow, which only compositing onto the background can produce.
  raster.alpha = {255, 255, 255, 255, 255, 255, 0, 0};
  // The expected picture is the same in both passes. Each pass has its own directory, so the
  // second cannot read the preview left by the first.
  for (const bool invert : {false, true}) {
    TempDir dir;
    FakeSource picture(raster);
    Request request = testing::RequestFor(dir / "pic.png", dir / "pic.c", "pic", "planes");
    request.choices.palette = PaletteNamed("bwy").colours;
    request.choices.invert = invert;
    request.choices.background = kYellow;
    request.preview = true;
    const Result result = Convert(request, picture);
    // Stops the test here if the preview failed, as the next step reads that file.
    ASSERT_EQ(result.previewFailure, "");
    const Raster shown = testing::ReadPng(dir / "pic-preview.png");
    EXPECT_EQ(shown.colours, (std::vector<uint32_t>{kBlack, kYellow, kWhite, kYellow, kBlack,
                                                    kWhite, kYellow, kYellow}))
        << invert;
  }
}

}  // namespace
}  // namespace quillark

/*
 * Converts tiny pictures to the formats of one byte or less a pixel and compares the written C
 * text, the header and the returned counts with values worked out by hand. Each test sets up a
 * temporary folder, a fake picture and a request, calls Convert, and only then reads pic.c or
 * pic.h back. The indexed formats write a palette of RGB565 words before the pixel array, and
 * rgb332 writes the pixels alone. Expected texts hold \r\n line ends, so changes in layout or line
 * ends fail here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/Convert.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakeSource;
using testing::ReadFile;
using testing::TempDir;

constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);
constexpr uint32_t kWhite = RGB(255, 255, 255);

struct IndexCase {
  const char* name;
  const char* format;
  bool swapBytes;
  Dither dither;
  std::string file;
  uint32_t bytes;
  // It is 0 for rgb332, whose bytes hold the colours themselves.
  size_t colours;  // the palette's
};

void PrintTo(const IndexCase& c, std::ostream* out) {
  *out << c.name;
}

// 3 x 2: red, blue, white over red, black, blue.
const std::vector<uint32_t> kPicture = {kRed, kBlue, kWhite, kRed, kBlack, kBlue};

// Entries follow first appearance, row by row: red is 0, blue 1, white 2 and black 3. Red fills
// the top five bits, 0xF800, and blue the low five, 0x001F.
const char kPalette[] =
    "const uint16_t pic_palette[] PROGMEM =  //Palette: 4 RGB565 colours\r\n{\r\n"
    "0xF800,0x001F,0xFFFF,0x0000,};\r\n\r\n";
// The first pixel takes the top bits, and each row starts a new byte. Row 0 has entries 0, 1, 2,
// so 00 01 10 and two zero bits make 0x18; row 1 has 0, 3, 1, so 00 11 01 00 makes 0x34.
const char kIndices[] =
    "const uint8_t pic[] PROGMEM =  //index2: 2 bits a pixel, indices into the palette, 3x2 "
    "px\r\n{\r\n0x18,0x34,};\r\n";

class IndexTableTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexTableTest, WritesThePaletteAndTheIndices) {
  const IndexCase& c = GetParam();
  TempDir dir;
  FakeSource picture(Raster{3, 2, kPicture});
  Request request = testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic", c.format);
  request.choices.swapBytes = c.swapBytes;
  request.choices.dither = c.dither;
  const Result result = Convert(request, picture);
  EXPECT_EQ(result.units, c.bytes);
  EXPECT_EQ(result.colours, c.colours);
  // The whole file is compared, so nothing may stand before the first array or after the last.
  EXPECT_EQ(ReadFile(dir / "pic.c"), c.file);
}

// Swapping turns 0xF800 into 0x00F8 in the palette and leaves the index bytes as they were. In
// rgb332 red is 0xE0, the top three bits, and blue 0x03, the low two. The lambda's names become
// part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Formats, IndexTableTest,
    ::testing::Values(
        // The picture's own colours, in the order they first appear.
        IndexCase{"Index2", "index2", false, Dither::None, std::string(kPalette) + kIndices, 2, 4},
        IndexCase{"Index2Swapped", "index2", true, Dither::None,
                  "const uint16_t pic_palette[] PROGMEM =  //Palette: 4 RGB565 colours\r\n{\r\n"
                  "0x00F8,0x1F00,0xFFFF,0x0000,};\r\n\r\n" +
                      std::string(kIndices),
                  2, 4},
        // The picture's own colours are never dithered.
        IndexCase{"Index2Ordered", "index2", false, Dither::Ordered,
                  std::string(kPalette) + kIndices, 2, 4},
        IndexCase{"Index2Diffusion", "index2", false, Dither::Diffusion,
                  std::string(kPalette) + kIndices, 2, 4},
        IndexCase{"Index8", "index8", false, Dither::None,
                  std::string(kPalette) +
                      "const uint8_t pic[] PROGMEM =  //index8: 1 byte a pixel, indices into the "
                      "palette, 3x2 px\r\n{\r\n0x00,0x01,0x02,0x00,0x03,0x01,};\r\n",
                  6, 4},
        IndexCase{"Rgb332", "rgb332", false, Dither::None,
                  "const uint8_t pic[] PROGMEM =  //rgb332: 1 byte a pixel, RRRGGGBB, 3x2 "
                  "px\r\n{\r\n0xE0,0x03,0xFF,0xE0,0x00,0x03,};\r\n",
                  6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Four colours in index1: two entries, each side of the picture on its own.
TEST(IndexTableTest, ReducesAPictureOfMoreColoursThanEntries) {
  TempDir dir;
  FakeSource picture(Raster{4, 1, {kBlack, RGB(16, 16, 16), kWhite, RGB(240, 240, 240)}});
  const Result result =
      Convert(testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic", "index1"), picture);
  // Four pixels of one bit fill half a byte, and the row is padded to a whole one.
  EXPECT_EQ(result.units, 1u);
  EXPECT_EQ(result.colours, 2u);
  const std::string text = ReadFile(dir / "pic.c");
  const std::vector<uint32_t> palette =
      testing::ArrayValues(text, "const uint16_t pic_palette[] PROGMEM =");
  const std::vector<uint8_t> bytes = testing::ArrayBytes(text, "const uint8_t pic[] PROGMEM =");
  ASSERT_EQ(palette.size(), 2u);
  ASSERT_EQ(bytes.size(), 1u);
  // Whichever entry is which, the dark pair shares one and the light pair the other.
  const bool darkFirst = palette[0] < palette[1];
  // The pixels run dark, dark, light, light. With dark as entry 0 the bits are 0011 and four
  // zeros, 0x30; with the entries the other way round they are 1100 and four zeros, 0xC0.
  EXPECT_EQ(bytes[0], darkFirst ? 0x30 : 0xC0);
  EXPECT_EQ(palette[darkFirst ? 0 : 1], 0x0841u);  // (8, 8, 8)
  // Each channel goes to the nearest level: 248 * 31 / 255 is about 30.1 and 248 * 63 / 255 about
  // 61.3, so 30, 61, 30 pack to 0xF7BE. Dropping the low bits would give 31, 62, 31 instead.
  EXPECT_EQ(palette[darkFirst ? 1 : 0], 0xF7BEu);  // (248, 248, 248)
}

TEST(IndexTableTest, HeaderStatesThePaletteAndTheIndices) {
  TempDir dir;
  FakeSource picture(Raster{3, 2, kPicture});
  Request request = testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic", "index4");
  request.header = true;
  request.mask = true;
  request.choices.swapBytes = true;
  Convert(request, picture);
  const std::string header = ReadFile(dir / "pic.h");
  // At four bits a pixel, three pixels need two bytes, so the stride is 2 and two rows make 4
  // bytes. The mask has its own row size, (3 + 7) / 8 = 1 byte. Each fragment is searched for on
  // its own, so order is checked within a fragment but not between them.
  for (const char* line :
       {"#define QUILLARK_FORMAT_INDEX4 0x5A00\r\n",
        "#define PIC_WIDTH 3\r\n#define PIC_HEIGHT 2\r\n"
        "#define PIC_BYTES 4\r\n#define PIC_STRIDE 2\r\n#define PIC_FORMAT "
        "QUILLARK_FORMAT_INDEX4\r\n"
        "#define PIC_COLOURS 4\r\n#define PIC_SWAPPED 1\r\n",
        "extern const uint16_t pic_palette[PIC_COLOURS] PROGMEM;\r\n"
        "extern const uint8_t pic[PIC_BYTES] PROGMEM;\r\n"
        "extern const uint8_t pic_mask[(PIC_WIDTH + 7) / 8 * PIC_HEIGHT] PROGMEM;\r\n"}) {
    EXPECT_NE(header.find(line), std::string::npos) << line << "\n" << header;
  }
  const std::string text = ReadFile(dir / "pic.c");
  // Searching backwards from position 0 can match only at the start, so this asks that the file
  // begins with its own header's include, followed at once by the palette.
  EXPECT_EQ(text.rfind("#include \"pic.h\"\r\nconst uint16_t pic_palette[] PROGMEM", 0), 0u)
      << text;
  EXPECT_NE(text.find("const uint8_t pic_mask[] PROGMEM"), std::string::npos) << text;
}

TEST(IndexTableTest, Rgb332HeaderHasNoPalette) {
  TempDir dir;
  FakeSource picture(Raster{3, 2, kPicture});
  Request request = testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic", "rgb332");
  request.header = true;
  Convert(request, picture);
  const std::string header = ReadFile(dir / "pic.h");
  EXPECT_NE(header.find("#define PIC_FORMAT QUILLARK_FORMAT_RGB332\r\n"), std::string::npos);
  // Neither word may occur anywhere in the header, which rules out the colour count's macro as
  // well as the palette's declaration.
  EXPECT_EQ(header.find("COLOURS"), std::string::npos) << header;
  EXPECT_EQ(header.find("palette"), std::string::npos) << header;
}

}  // namespace
}  // namespace quillark

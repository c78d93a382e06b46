#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/IndexFormat.h"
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

struct IndexCase {
  const char* name;
  const IndexFormat* format;
  bool swapBytes;
  Dither dither;
  std::string file;
  uint32_t bytes;
};

void PrintTo(const IndexCase& c, std::ostream* out) {
  *out << c.name;
}

// 3 x 2: red, blue, white over red, black, blue.
const std::vector<uint32_t> kPicture = {kRed, kBlue, kWhite, kRed, kBlack, kBlue};

const char kPalette[] =
    "const uint16_t pic_palette[] PROGMEM =  //Palette: 4 RGB565 colours\r\n{\r\n"
    "0xF800,0x001F,0xFFFF,0x0000,};\r\n\r\n";
const char kIndices[] =
    "const uint8_t pic[] PROGMEM =  //index2: 2 bits a pixel, indices into the palette, 3x2 "
    "px\r\n{\r\n0x18,0x34,};\r\n";

class IndexTableTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexTableTest, WritesThePaletteAndTheIndices) {
  const IndexCase& c = GetParam();
  TempDir dir;
  FakePicture picture(Raster{3, 2, kPicture});
  TextFile file;
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", true, 3, 2};
  request.indexFormat = c.format;
  request.swapBytes = c.swapBytes;
  request.dither = c.dither;
  IndexedTable table;
  EXPECT_EQ(ConvertIndexedPicture(picture, file, request, table), c.bytes);
  EXPECT_EQ(ReadFile(dir / "pic.c"), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, IndexTableTest,
    ::testing::Values(
        // The picture's own colours, in the order they first appear.
        IndexCase{"Index2", &kIndex2Format, false, Dither::None, std::string(kPalette) + kIndices,
                  2},
        IndexCase{"Index2Swapped", &kIndex2Format, true, Dither::None,
                  "const uint16_t pic_palette[] PROGMEM =  //Palette: 4 RGB565 colours\r\n{\r\n"
                  "0x00F8,0x1F00,0xFFFF,0x0000,};\r\n\r\n" +
                      std::string(kIndices),
                  2},
        // The picture's own colours are never dithered.
        IndexCase{"Index2Ordered", &kIndex2Format, false, Dither::Ordered,
                  std::string(kPalette) + kIndices, 2},
        IndexCase{"Index2Diffusion", &kIndex2Format, false, Dither::Diffusion,
                  std::string(kPalette) + kIndices, 2},
        IndexCase{"Index8", &kIndex8Format, false, Dither::None,
                  std::string(kPalette) +
                      "const uint8_t pic[] PROGMEM =  //index8: 1 byte a pixel, indices into the "
                      "palette, 3x2 px\r\n{\r\n0x00,0x01,0x02,0x00,0x03,0x01,};\r\n",
                  6},
        IndexCase{"Rgb332", &kRgb332Format, false, Dither::None,
                  "const uint8_t pic[] PROGMEM =  //rgb332: 1 byte a pixel, RRRGGGBB, 3x2 "
                  "px\r\n{\r\n0xE0,0x03,0xFF,0xE0,0x00,0x03,};\r\n",
                  6}),
    [](const auto& info) { return std::string(info.param.name); });

// Four colours in index1: two entries, each side of the picture on its own.
TEST(IndexTableTest, ReducesAPictureOfMoreColoursThanEntries) {
  TempDir dir;
  FakePicture picture(Raster{4, 1, {kBlack, RGB(16, 16, 16), kWhite, RGB(240, 240, 240)}});
  TextFile file;
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", true, 4, 1};
  request.indexFormat = &kIndex1Format;
  IndexedTable table;
  table.keepBytes = true;
  EXPECT_EQ(ConvertIndexedPicture(picture, file, request, table), 1u);
  ASSERT_EQ(table.palette.size(), 2u);
  ASSERT_EQ(table.bytes.size(), 1u);
  // Whichever entry is which, the dark pair shares one and the light pair the other.
  const bool darkFirst = table.palette[0] < table.palette[1];
  EXPECT_EQ(table.bytes[0], darkFirst ? 0x30 : 0xC0);
  EXPECT_EQ(table.palette[darkFirst ? 0 : 1], 0x0841);  // (8, 8, 8)
  EXPECT_EQ(table.palette[darkFirst ? 1 : 0], 0xF7BE);  // (248, 248, 248)
}

TEST(IndexTableTest, HeaderStatesThePaletteAndTheIndices) {
  TempDir dir;
  FakePicture picture(Raster{3, 2, kPicture});
  TextFile file;
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", true, 3, 2, true};
  request.indexFormat = &kIndex4Format;
  request.mask = true;
  request.swapBytes = true;
  IndexedTable table;
  ConvertIndexedPicture(picture, file, request, table);
  const std::string header = ReadFile(dir / "pic.h");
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
  EXPECT_EQ(text.rfind("#include \"pic.h\"\r\nconst uint16_t pic_palette[] PROGMEM", 0), 0u)
      << text;
  EXPECT_NE(text.find("const uint8_t pic_mask[] PROGMEM"), std::string::npos) << text;
}

TEST(IndexTableTest, Rgb332HeaderHasNoPalette) {
  TempDir dir;
  FakePicture picture(Raster{3, 2, kPicture});
  TextFile file;
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", true, 3, 2, true};
  request.indexFormat = &kRgb332Format;
  IndexedTable table;
  ConvertIndexedPicture(picture, file, request, table);
  const std::string header = ReadFile(dir / "pic.h");
  EXPECT_NE(header.find("#define PIC_FORMAT QUILLARK_FORMAT_RGB332\r\n"), std::string::npos);
  EXPECT_EQ(header.find("COLOURS"), std::string::npos) << header;
  EXPECT_EQ(header.find("palette"), std::string::npos) << header;
}

}  // namespace
}  // namespace quillark

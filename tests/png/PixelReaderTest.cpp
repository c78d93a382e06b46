// Samples of every colour type and depth to composited colours and alpha, for what the corpus
// does not show: keys at 16 bits, palette entries past the palette, other backgrounds.
#include <gtest/gtest.h>

#include <vector>

#include "picture/Colour.h"
#include "png/PixelReader.h"

namespace quillark::png {
namespace {

// Feeds hand-written sample bytes through a PixelReader and checks the colours and alpha it
// writes. The parameterised cases look at one pixel each, composited onto the background below;
// the further tests cover a single interlace pass, reading without a background, and when a reader
// reports transparency. Header and Key build the inputs they share, so that a case states little
// more than its bytes and the result. The background has three different channels, so a channel
// mixed up with another changes the result.
constexpr uint32_t kGrey = RGB(10, 20, 30);

// The samples are the packed bytes of a row, and index is the column of the pixel to check, not a
// byte offset. The colour is the one after compositing, while alpha is still the opacity from the
// file, so a fully transparent pixel expects the background's colour and alpha 0.
struct PixelCase {
  const char* name;
  PngHeader header;
  PngColours colours;
  std::vector<uint8_t> samples;
  uint32_t index;
  uint32_t colour;
  uint8_t alpha;
};

void PrintTo(const PixelCase& c, std::ostream* out) {
  *out << c.name;
}

// The size is the same for all cases and does not limit what they read: ReadRow is given its own
// width. Fields not set here keep their defaults.
PngHeader Header(ColourType type, int depth) {
  PngHeader header;
  header.width = 8;
  header.height = 1;
  header.depth = depth;
  header.colourType = type;
  return header;
}

// A grey picture is compared with the first value and an RGB one with the other three; callers
// pass 0 for those that don't apply. Values are at the file's depth, before scaling: the 4-bit key
// 5 matches the sample 5, not the 85 it is shown as. The palette and the list of palette alphas
// stay empty.
PngColours Key(uint16_t grey, uint16_t red, uint16_t green, uint16_t blue) {
  return {{}, Transparency{grey, red, green, blue, {}}};
}

// Two entries but only one alpha: red is at 128, and green, past the end of the alpha list, counts
// as opaque. Index 2 and up lie past the palette itself.
const PngColours kRedGreenHalfRed{{{255, 0, 0}, {0, 255, 0}}, Transparency{0, 0, 0, 0, {128}}};

class PixelReaderTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelReaderTest, ReadsThePixelOntoTheBackground) {
  const PixelCase& c = GetParam();
  const PixelReader reader(c.header, c.colours, kGrey);
  // The row ends with the checked pixel, so the buffers need index + 1 places. ReadRow has to step
  // over the pixels before it, which tests the unpacking of several samples from one byte.
  std::vector<uint32_t> colours(c.index + 1);
  std::vector<uint8_t> alpha(c.index + 1);
  reader.ReadRow(c.samples.data(), Pass{}, c.index + 1, colours.data(), alpha.data());
  EXPECT_EQ(colours[c.index], c.colour) << std::hex << colours[c.index];
  EXPECT_EQ(alpha[c.index], c.alpha);
}

// The pixels of a pass go to its columns only, and no further than the row's width.
TEST(PixelReaderTest, PlacesAPassInItsColumns) {
  // This pass starts at column 2 and takes every fourth one, so 10 and 20 land in columns 2 and 6.
  // The third sample would go to column 10, just past the width of 10.
  const PixelReader reader(Header(ColourType::Grey, 8), {}, kGrey);
  const std::vector<uint8_t> samples{10, 20, 30};
  // One place longer than the row and filled with white, so that a write past the width or into
  // another pass's column shows up.
  std::vector<uint32_t> colours(11, kWhite);
  // A null alpha pointer means that only the colours are wanted.
  reader.ReadRow(samples.data(), kAdam7[3], 10, colours.data(), nullptr);
  EXPECT_EQ(colours, (std::vector<uint32_t>{kWhite, kWhite, RGB(10, 10, 10), kWhite, kWhite, kWhite,
                                            RGB(20, 20, 20), kWhite, kWhite, kWhite, kWhite}));
}

// Samples below 8 bits are read from the high bits down: 0x1B holds 0, 1, 2, 3, and its pixel 1
// becomes 1 * 85. At 16 bits the high byte alone gives colour and alpha, yet a key is compared in
// full, so 0x1232 is shown as 0x12 but does not match 0x1231. Compositing rounds to nearest: red
// 200 at alpha 128 over 10 is (200 * 128 + 10 * 127) / 255 = 105.4, so 105, and at alpha 1 it is
// 10.7, so 11.
INSTANTIATE_TEST_SUITE_P(
    Samples, PixelReaderTest,
    ::testing::Values(
        PixelCase{"Grey1White", Header(ColourType::Grey, 1), {}, {0x80}, 0, kWhite, 255},
        PixelCase{"Grey1Black", Header(ColourType::Grey, 1), {}, {0x80}, 1, RGB(0, 0, 0), 255},
        PixelCase{"Grey2ScaledByAThird",
                  Header(ColourType::Grey, 2),
                  {},
                  {0x1B},
                  1,
                  RGB(85, 85, 85),
                  255},
        PixelCase{"Grey4ScaledBySeventeen",
                  Header(ColourType::Grey, 4),
                  {},
                  {0x5A},
                  1,
                  RGB(170, 170, 170),
                  255},
        PixelCase{"Grey4Key", Header(ColourType::Grey, 4), Key(5, 0, 0, 0), {0x5A}, 0, kGrey, 0},
        PixelCase{"Grey4OtherThanTheKey",
                  Header(ColourType::Grey, 4),
                  Key(5, 0, 0, 0),
                  {0x5A},
                  1,
                  RGB(170, 170, 170),
                  255},
        PixelCase{"Grey16HighByte",
                  Header(ColourType::Grey, 16),
                  {},
                  {0x12, 0xFF},
                  0,
                  RGB(0x12, 0x12, 0x12),
                  255},
        PixelCase{"Grey16Key",
                  Header(ColourType::Grey, 16),
                  Key(0x1231, 0, 0, 0),
                  {0x12, 0x32, 0x12, 0x31},
                  1,
                  kGrey,
                  0},
        PixelCase{"Grey16KeyComparesAll16Bits",
                  Header(ColourType::Grey, 16),
                  Key(0x1231, 0, 0, 0),
                  {0x12, 0x32, 0x12, 0x31},
                  0,
                  RGB(0x12, 0x12, 0x12),
                  255},
        PixelCase{"Rgb8Key", Header(ColourType::Rgb, 8), Key(0, 1, 2, 3), {1, 2, 3}, 0, kGrey, 0},
        PixelCase{"Rgb16KeyComparesAll16Bits",
                  Header(ColourType::Rgb, 16),
                  Key(0, 0x0102, 0x0304, 0x0506),
                  {1, 2, 3, 4, 5, 7},
                  0,
                  RGB(1, 3, 5),
                  255},
        PixelCase{"Rgb16Key",
                  Header(ColourType::Rgb, 16),
                  Key(0, 0x0102, 0x0304, 0x0506),
                  {1, 2, 3, 4, 5, 6},
                  0,
                  kGrey,
                  0},
        PixelCase{"PaletteWithAlpha",
                  Header(ColourType::Palette, 2),
                  kRedGreenHalfRed,
                  {0x10},
                  0,
                  RGB(133, 10, 15),
                  128},
        PixelCase{"PalettePastTheAlphaEntries",
                  Header(ColourType::Palette, 2),
                  kRedGreenHalfRed,
                  {0x10},
                  1,
                  RGB(0, 255, 0),
                  255},
        PixelCase{"PalettePastThePaletteIsOpaqueBlack",
                  Header(ColourType::Palette, 2),
                  kRedGreenHalfRed,
                  {0x20},
                  1,
                  RGB(0, 0, 0),
                  255},
        PixelCase{"Palette8",
                  Header(ColourType::Palette, 8),
                  kRedGreenHalfRed,
                  {7, 1},
                  1,
                  RGB(0, 255, 0),
                  255},
        PixelCase{"GreyAlpha8",
                  Header(ColourType::GreyAlpha, 8),
                  {},
                  {200, 0, 90, 255},
                  1,
                  RGB(90, 90, 90),
                  255},
        PixelCase{"GreyAlpha16HighBytes",
                  Header(ColourType::GreyAlpha, 16),
                  {},
                  {200, 1, 0, 255},
                  0,
                  kGrey,
                  0},
        PixelCase{
            "Rgba8Transparent", Header(ColourType::Rgba, 8), {}, {200, 100, 50, 0}, 0, kGrey, 0},
        PixelCase{"Rgba8AlmostTransparent",
                  Header(ColourType::Rgba, 8),
                  {},
                  {200, 100, 50, 1},
                  0,
                  RGB(11, 20, 30),
                  1},
        PixelCase{"Rgba8Half",
                  Header(ColourType::Rgba, 8),
                  {},
                  {200, 100, 50, 128},
                  0,
                  RGB(105, 60, 40),
                  128},
        PixelCase{"Rgba8Opaque",
                  Header(ColourType::Rgba, 8),
                  {},
                  {200, 100, 50, 255},
                  0,
                  RGB(200, 100, 50),
                  255},
        PixelCase{"Rgba16HighBytes",
                  Header(ColourType::Rgba, 16),
                  {},
                  {0, 0, 0, 0, 0, 0, 0, 0, 200, 9, 100, 9, 50, 9, 128, 255},
                  1,
                  RGB(105, 60, 40),
                  128}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a background every pixel keeps the colour the file gives it, its alpha beside it.
TEST(PixelReaderTest, KeepsTheFilesColoursWithoutABackground) {
  // There is no index here: each case reads just the first pixel of its samples.
  struct Case {
    const char* name;
    PngHeader header;
    PngColours colours;
    std::vector<uint8_t> samples;
    uint32_t colour;
    uint8_t alpha;
  };
  // Even at alpha 0 the colour has to survive: a pixel equal to the key keeps its own colour and
  // gets alpha 0, as 0x50 does, whose first sample 5 is scaled to 85. In the 16-bit case alpha
  // comes from the bytes 0 and 9, and the high one makes it 0.
  const Case cases[] = {
      {"Rgba8", Header(ColourType::Rgba, 8), {}, {200, 100, 50, 7}, RGB(200, 100, 50), 7},
      {"Rgba16",
       Header(ColourType::Rgba, 16),
       {},
       {200, 1, 100, 2, 50, 3, 0, 9},
       RGB(200, 100, 50),
       0},
      {"GreyAlpha8", Header(ColourType::GreyAlpha, 8), {}, {90, 128}, RGB(90, 90, 90), 128},
      {"PaletteHalfRed",
       Header(ColourType::Palette, 8),
       kRedGreenHalfRed,
       {0},
       RGB(255, 0, 0),
       128},
      {"Rgb8Key", Header(ColourType::Rgb, 8), Key(0, 1, 2, 3), {1, 2, 3}, RGB(1, 2, 3), 0},
      {"Grey4Key", Header(ColourType::Grey, 4), Key(5, 0, 0, 0), {0x50}, RGB(85, 85, 85), 0},
  };
  for (const Case& c : cases) {
    const PixelReader reader(c.header, c.colours, kNoBackground);
    uint32_t colour = 0;
    uint8_t alpha = 0;
    reader.ReadRow(c.samples.data(), Pass{}, 1, &colour, &alpha);
    // The cases share one test, so the name in the message tells which one failed; EXPECT lets the
    // remaining ones run.
    EXPECT_EQ(colour, c.colour) << c.name << ": " << std::hex << colour;
    EXPECT_EQ(alpha, c.alpha) << c.name;
  }
}

struct TransparencyCase {
  const char* name;
  ColourType type;
  bool hasTrns;
  bool transparent;
};

class PixelReaderTransparencyTest : public ::testing::TestWithParam<TransparencyCase> {};

// Only pictures with an alpha channel or a tRNS chunk come with alpha.
TEST_P(PixelReaderTransparencyTest, HasTransparencyWithAlphaOrTrns) {
  const TransparencyCase& c = GetParam();
  PngColours colours;
  // An empty Transparency is enough: what counts is that the chunk is there, not what it holds.
  if (c.hasTrns) colours.transparency = Transparency{};
  EXPECT_EQ(PixelReader(Header(c.type, 8), colours, kWhite).HasTransparency(), c.transparent);
}

// Grey, RGB and palette pictures come in pairs, without and with the chunk, to show that it alone
// makes the difference. The two types with an alpha channel need only the case without it.
INSTANTIATE_TEST_SUITE_P(
    Types, PixelReaderTransparencyTest,
    ::testing::Values(TransparencyCase{"Grey", ColourType::Grey, false, false},
                      TransparencyCase{"GreyWithKey", ColourType::Grey, true, true},
                      TransparencyCase{"Rgb", ColourType::Rgb, false, false},
                      TransparencyCase{"RgbWithKey", ColourType::Rgb, true, true},
                      TransparencyCase{"Palette", ColourType::Palette, false, false},
                      TransparencyCase{"PaletteWithAlpha", ColourType::Palette, true, true},
                      TransparencyCase{"GreyAlpha", ColourType::GreyAlpha, false, true},
                      TransparencyCase{"Rgba", ColourType::Rgba, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark::png

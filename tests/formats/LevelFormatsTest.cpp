// The level formats' bytes: a few pictures worked out by hand, and every format, dither and
// inversion against the model of LevelModel.h on pictures that show the layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "format/Luma.h"
#include "tests/formats/LevelModel.h"
#include "tests/formats/LevelPictures.h"
#include "tests/support/FormatNamed.h"

namespace quillark {
namespace {

using testing::FormatNamed;
using testing::FormatsOf;
using testing::Gradient;
using testing::ModelBytes;
using testing::ModelChoice;
using testing::ModelLevels;
using testing::Packed;
using testing::Photo;

// With all three channels equal the weights add up to the whole, so the luma is the value itself
// and the cases can state lumas directly.
uint32_t Grey(int value) {
  return RGB(static_cast<uint8_t>(value), static_cast<uint8_t>(value), static_cast<uint8_t>(value));
}

// The values are grey lumas, row by row from the top left, and there must be width times height of
// them.
Raster Greys(int width, int height, std::vector<int> values) {
  Raster picture{width, height, {}};
  for (const int value : values)
    picture.colours.push_back(Grey(value));
  return picture;
}

// The weights are 299, 587 and 114 thousandths, with 500 added before the division. Pure red gives
// 255 * 299 + 500 = 76,745, hence 76.
TEST(LumaTest, WeighsTheChannelsAndRounds) {
  EXPECT_EQ(Luma(RGB(255, 0, 0)), 76);
  EXPECT_EQ(Luma(RGB(0, 255, 0)), 150);
  EXPECT_EQ(Luma(RGB(0, 0, 255)), 29);
  EXPECT_EQ(Luma(kWhite), 255);
  EXPECT_EQ(Luma(RGB(1, 1, 1)), 1);
  EXPECT_EQ(Luma(RGB(2, 0, 0)), 1);  // 598 + 500 rounds up
  EXPECT_EQ(Luma(RGB(1, 0, 0)), 0);
}

// One picture, the choices it is packed with and the exact bytes expected, padding included.
struct HandCase {
  const char* name;
  const char* format;
  LevelChoice choice;
  Raster picture;
  std::vector<uint8_t> bytes;
};

// GoogleTest finds this overload by the argument's type and prints the name in a failure instead
// of the struct's raw bytes.
void PrintTo(const HandCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelFormatsHandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(LevelFormatsHandTest, WritesTheBytesWorkedOutByHand) {
  const HandCase& c = GetParam();
  EXPECT_EQ(Packed(FormatNamed(c.format), c.choice, c.picture), c.bytes);
}

// W and B: white and black pixels.
Raster Pixels(int width, int height, std::string_view pixels) {
  // Pixels are listed row by row, and a character other than W counts as black.
  Raster picture{width, height, {}};
  for (const char pixel : pixels)
    picture.colours.push_back(pixel == 'W' ? kWhite : kBlack);
  return picture;
}

const Raster kTenByTwo = Pixels(10, 2,
                                "WBWWBBBBWB"
                                "BBBBBBBBBB");
// Column 0 white, column 1 white in row 0 only, column 2 in row 8 only.
const Raster kThreeByNine = Pixels(3, 9,
                                   "WWB"
                                   "WBB"
                                   "WBB"
                                   "WBB"
                                   "WBB"
                                   "WBB"
                                   "WBB"
                                   "WBB"
                                   "WBW");

// In the 3x9 picture each byte of the pages format holds eight rows of one column. Column 0 is
// white throughout, so it gives 0xFF in the first page and, for row 8, 0x01 in the second.
// Inverting changes only bits that stand for pixels: the seven unused bits of the second page stay
// zero.
std::vector<HandCase> HandCases() {
  const LevelChoice plain{}, inverted{Dither::None, 128, true};
  // Traces of the two error diffusions at threshold 128: in DiffusionSerpentine the top row comes
  // out dark, lit and leaves 10 and -29 for the pixels below. Going right to left, 100 - 29 = 71
  // is dark and passes 32 ahead, and 100 + 10 + 32 = 142 is lit, hence 0x80; left to right both
  // would stay dark. In AtkinsonRoundsSharesDown the first pixel passes on -16 and the second,
  // dark at 113, passes 14, so the last is 129 - 16 + 14 = 127, just dark.
  return {
      {"MonoLeftmostInTheTopBit", "mono", plain, kTenByTwo, {0xB0, 0x80, 0x00, 0x00}},
      {"MonoInvertedPaddingStaysZero", "mono", inverted, kTenByTwo, {0x4F, 0x40, 0xFF, 0xC0}},
      {"XbmLeftmostInTheBottomBit", "xbm", plain, kTenByTwo, {0x0D, 0x01, 0x00, 0x00}},
      {"XbmInverted", "xbm", inverted, kTenByTwo, {0xF2, 0x02, 0xFF, 0x03}},
      {"PagesTopRowInBitZeroLastPagePartial",
       "pages",
       plain,
       kThreeByNine,
       {0xFF, 0x01, 0x00, 0x01, 0x00, 0x01}},
      {"PagesInverted", "pages", inverted, kThreeByNine, {0x00, 0xFE, 0xFF, 0x00, 0x01, 0x00}},
      {"Grey2FourPixelsAByte", "grey2", plain, Greys(5, 1, {0, 85, 170, 255, 0}), {0x1B, 0x00}},
      {"Grey2Inverted", "grey2", inverted, Greys(5, 1, {0, 85, 170, 255, 0}), {0xE4, 0xC0}},
      {"Grey4LeftPixelInTheHighNibble",
       "grey4",
       plain,
       Greys(5, 1, {0, 17, 34, 255, 136}),
       {0x01, 0x2F, 0x80}},
      {"Grey4RoundsToTheNearestLevel", "grey4", plain, Greys(4, 1, {8, 9, 25, 26}), {0x01, 0x12}},
      {"Grey8OneBytePerPixel", "grey8", plain, Greys(3, 1, {0, 128, 255}), {0, 128, 255}},
      {"Grey8Inverted", "grey8", inverted, Greys(3, 1, {0, 128, 255}), {255, 127, 0}},
      // Lumas 76, 150, 29, 0: a luma equal to the threshold is lit.
      {"ThresholdAtTheLuma",
       "mono",
       {Dither::None, 76, false},
       Raster{4, 1, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), kBlack}},
       {0xC0}},
      {"ThresholdAboveTheLuma",
       "mono",
       {Dither::None, 77, false},
       Raster{4, 1, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), kBlack}},
       {0x40}},
      {"ThresholdZeroLightsAll", "mono", {Dither::None, 0, false}, Greys(2, 1, {0, 0}), {0xC0}},
      {"Threshold256LightsNone",
       "mono",
       {Dither::None, 256, false},
       Greys(2, 1, {255, 255}),
       {0x00}},
      // Bayer 0 at (0, 0) and 32 at (1, 0): lit from lumas 254 and 126.
      {"OrderedJustLit", "mono", {Dither::Ordered, 128, false}, Greys(2, 1, {254, 126}), {0xC0}},
      {"OrderedJustDark", "mono", {Dither::Ordered, 128, false}, Greys(2, 1, {253, 125}), {0x00}},
      // The shares of a pixel's error go 3/16, 5/16, 1/16 below (the first dropped beside the
      // picture, yet counted) and the rest ahead; the second row goes right to left.
      {"DiffusionSerpentine",
       "mono",
       {Dither::Diffusion, 128, false},
       Greys(2, 2, {100, 100, 100, 100}),
       {0x40, 0x80}},
      // A share of -126 / 8 rounds down to -16; -15 would light the last pixel.
      {"AtkinsonRoundsSharesDown",
       "mono",
       {Dither::Atkinson, 128, false},
       Greys(3, 1, {129, 129, 129}),
       {0x80}},
  };
}

// The case names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, LevelFormatsHandTest, ::testing::ValuesIn(HandCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures that show the layouts and the dithers.
struct Picture {
  const char* name;
  Raster raster;
};

// The sizes leave units partly filled: 13 pixels do not fill the last byte of a row at one, two or
// four bits each, and 11 rows leave three for the second page. Gradient divides by its width less
// one, so it needs at least two columns.
std::vector<Picture> Pictures() {
  return {{"OnePixel", Raster{1, 1, {RGB(100, 150, 200)}}},
          {"OddWidth", Photo(13, 3)},
          {"ElevenRows", Photo(9, 11)},
          {"Gradient", Gradient(64, 4)},
          {"Photo", Photo(41, 29)}};
}

// The format is only pointed at and must outlive the case; the picture is a copy.
struct ModelCase {
  const Format* format;
  LevelChoice choice;
  Picture picture;
};

// Builds a unique test name from all that varies, such as monoDiffusionThreshold90InvertedPhoto. A
// new dimension in ModelCases must show up here too, or GoogleTest rejects the duplicate names.
std::string NameOf(const ModelCase& c) {
  // Indexed by the value of the enum, so the order here must follow that of Dither.
  static constexpr const char* kDithers[] = {"None", "Ordered", "Diffusion", "Atkinson"};
  std::string name = std::string(c.format->name) + kDithers[static_cast<int>(c.choice.dither)];
  if (c.format->levels == 2 && c.choice.threshold != 128)
    name += "Threshold" + std::to_string(c.choice.threshold);
  if (c.choice.invert) name += "Inverted";
  return name + c.picture.name;
}

void PrintTo(const ModelCase& c, std::ostream* out) {
  *out << NameOf(c);
}

// Crosses every level format with each dither, inversion and picture. A format of two levels gets
// 4 * 7 * 2 * 5 = 280 cases, the others 40 each.
std::vector<ModelCase> ModelCases() {
  std::vector<ModelCase> cases;
  for (const Format* format : FormatsOf(Family::Levels)) {
    for (const Dither dither :
         {Dither::None, Dither::Ordered, Dither::Diffusion, Dither::Atkinson}) {
      std::vector<int> thresholds{128};
      // Only two-level formats are compared at other thresholds, as the model ignores the
      // threshold when there are more levels. The values 0 and 256 lie at the ends: without
      // dithering they light every pixel and none.
      if (format->levels == 2) thresholds.insert(thresholds.end(), {0, 1, 90, 200, 255, 256});
      for (const int threshold : thresholds) {
        for (const bool invert : {false, true}) {
          for (const Picture& picture : Pictures())
            cases.push_back({format, {dither, threshold, invert}, picture});
        }
      }
    }
  }
  return cases;
}

class LevelFormatsModelTest : public ::testing::TestWithParam<ModelCase> {};

// Packs the picture through the format's own quantiser and packer, and compares the result with
// bytes that the model works out independently over the whole picture.
TEST_P(LevelFormatsModelTest, MatchesTheModel) {
  const ModelCase& c = GetParam();
  const Raster& picture = c.picture.raster;
  // Filled by position, so the order must stay that of ModelChoice: levels, dither, threshold,
  // invert.
  const ModelChoice model{c.format->levels, c.choice.dither, c.choice.threshold, c.choice.invert};
  EXPECT_EQ(Packed(*c.format, c.choice, picture),
            ModelBytes(c.format->name, ModelLevels(picture, model), picture.width, picture.height));
}

INSTANTIATE_TEST_SUITE_P(Formats, LevelFormatsModelTest, ::testing::ValuesIn(ModelCases()),
                         [](const auto& info) { return NameOf(info.param); });

// A second picture through the same packer would carry the first one's errors.
TEST(LevelFormatsTest, DitheringDependsOnlyOnThePicture) {
  const Raster photo = Photo(17, 9);
  // These two dithers carry errors from pixel to pixel; the others decide each pixel from its own
  // luma and place.
  for (const Dither dither : {Dither::Diffusion, Dither::Atkinson}) {
    // Each call has the format make a new quantiser and packer, so a difference between the two
    // results would come from state kept outside them.
    EXPECT_EQ(Packed(FormatNamed("mono"), {dither, 128, false}, photo),
              Packed(FormatNamed("mono"), {dither, 128, false}, photo));
  }
}

}  // namespace
}  // namespace quillark

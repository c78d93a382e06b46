// Trim: the border found by hand on small pictures that show each rule, and against the
// model on made-up pictures with borders of every width.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "picture/Colour.h"
#include "tests/support/RasterSource.h"
#include "tests/support/Xorshift.h"
#include "tests/transform/PixelModel.h"
#include "transform/Trim.h"

namespace quillark {
namespace {

using testing::Pixel;
using testing::RasterSource;

// '.' white, 'x' red, 'y' blue, all opaque; 'a' white at alpha 254; 'c' white at alpha 0;
// 't' black and 'T' red, both at alpha 0.
Pixel PixelNamed(char name) {
  // Letters not listed fall to the default and become opaque white, the same as '.', so a mistyped
  // letter reads as an ordinary white pixel.
  switch (name) {
    case 'x':
      return {RGB(255, 0, 0), 255};
    case 'y':
      return {RGB(0, 0, 255), 255};
    case 'a':
      return {kWhite, 254};
    case 'c':
      return {kWhite, 0};
    case 't':
      return {kBlack, 0};
    case 'T':
      return {RGB(255, 0, 0), 0};
    default:
      return {kWhite, 255};
  }
}

// Reads the letters row by row and takes the height from their number: 24 letters at width 6 make
// 4 rows. The length must be a multiple of the width, as letters of an unfinished last row are
// dropped.
Raster Grid(int width, std::string_view pixels) {
  const int height = static_cast<int>(pixels.size()) / width;
  // Alpha is added only when a letter needs it, so the other pictures also test the trim on a
  // source with no alpha at all.
  Raster picture = testing::Blank(width, height, pixels.find_first_of("actT") != pixels.npos);
  for (int i = 0; i < width * height; ++i)
    testing::Put(picture, i % width, i / width, PixelNamed(pixels[i]));
  return picture;
}

// The pixels are a view, not a copy, so they must come from string literals or other text that
// outlives the tests. The area is x, y, width and height.
struct TrimCase {
  const char* name;
  int width;
  std::string_view pixels;
  Rectangle area;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of TrimCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const TrimCase& c, std::ostream* out) {
  *out << c.name;
}

// Empty, but TEST_P needs it to know the type of the parameter.
class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, FindsTheBorderAndCropsToIt) {
  const TrimCase& c = GetParam();
  const Raster picture = Grid(c.width, c.pixels);
  RasterSource source(picture);
  EXPECT_EQ(TrimmedArea(source), c.area);
  // Holding the model to the same areas found by hand is what lets the random test below rely on
  // it.
  EXPECT_EQ(testing::ModelTrim(picture), c.area);
  // Takes a fresh source, so the area found above plays no part, and the trim has to find the
  // border again by itself.
  std::unique_ptr<RowSource> trimmed = Trimmed(std::make_unique<RasterSource>(picture));
  const Raster result = testing::ReadAll(*trimmed);
  EXPECT_EQ(result.colours, testing::ModelCrop(picture, c.area).colours);
  EXPECT_EQ(result.alpha, testing::ModelCrop(picture, c.area).alpha);
}

// The top left pixel sets the border, and the area is the smallest box round all pixels that
// differ from it. In NoBorderWhenTheCornerIsAlone the red corner is the border and the three white
// pixels span columns 0 to 1 and rows 0 to 1, so nothing goes. If no pixel differs, one pixel is
// kept rather than none. Two pixels at alpha 0 match whatever their colours; otherwise both colour
// and alpha must agree.
INSTANTIATE_TEST_SUITE_P(Pictures, TrimTest,
                         ::testing::Values(TrimCase{"BorderOnThreeSides",
                                                    6,
                                                    "......"
                                                    "..xx.."
                                                    "..x..."
                                                    "......",
                                                    {2, 1, 2, 2}},
                                           TrimCase{"NoBorderWhenTheCornerIsAlone",
                                                    2,
                                                    "x."
                                                    "..",
                                                    {0, 0, 2, 2}},
                                           TrimCase{"AllBorderKeepsTheTopLeftPixel",
                                                    3,
                                                    "..."
                                                    "...",
                                                    {0, 0, 1, 1}},
                                           TrimCase{"OnePixel", 1, "x", {0, 0, 1, 1}},
                                           TrimCase{"LonePixelBottomRight",
                                                    3,
                                                    "..."
                                                    "..x",
                                                    {2, 1, 1, 1}},
                                           TrimCase{"SpreadPixelsSpanTheirBox",
                                                    5,
                                                    "....."
                                                    ".x..."
                                                    "....."
                                                    "...y."
                                                    ".....",
                                                    {1, 1, 3, 3}},
                                           TrimCase{"TransparentPixelsOfAnyColourAreBorder",
                                                    3,
                                                    "tTt"
                                                    "TxT"
                                                    "tTc",
                                                    {1, 1, 1, 1}},
                                           TrimCase{"AnotherAlphaIsNotBorder",
                                                    3,
                                                    "..."
                                                    ".a.",
                                                    {1, 1, 1, 1}},
                                           TrimCase{"TheCornersColourTransparentIsNotBorder",
                                                    2,
                                                    ".."
                                                    ".c",
                                                    {1, 1, 1, 1}},
                                           TrimCase{"AllTransparentKeepsTheTopLeftPixel",
                                                    2,
                                                    "tT"
                                                    "cT",
                                                    {0, 0, 1, 1}}),
                         [](const ::testing::TestParamInfo<TrimCase>& info) {
                           // GoogleTest builds the test's name from this, so names must be unique
                           // and hold only letters, digits and underscores.
                           return info.param.name;
                         });

// Pictures of a border colour with a few other pixels somewhere in an inner rectangle.
TEST(TrimModelTest, AgreesWithTheModelOnMadeUpBorders) {
  testing::Xorshift random;
  for (int round = 0; round < 200; ++round) {
    // Sides run from 1 to 12, so single rows, single columns and single pixels come up too.
    const int width = 1 + static_cast<int>(random.Below(12));
    const int height = 1 + static_cast<int>(random.Below(12));
    const bool withAlpha = random.Below(2) == 1;
    Raster picture = testing::Blank(width, height, withAlpha);
    // Without alpha in the picture the pixel has to be opaque, so the random alpha is drawn only
    // when there is somewhere to keep it.
    const Pixel border = {random.Below(3),
                          withAlpha ? static_cast<uint8_t>(random.Below(2) * 255) : uint8_t{255}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        testing::Put(picture, x, y, border);
    }
    // With 0 others the picture is all border, which tests the rule that one pixel is kept.
    const int others = static_cast<int>(random.Below(4));
    for (int i = 0; i < others; ++i) {
      // Colours 0 to 2 and alpha 0 or 255: many pixels match the border by chance.
      const Pixel pixel = {random.Below(3),
                           withAlpha ? static_cast<uint8_t>(random.Below(2) * 255) : uint8_t{255}};
      // The place may be the top left corner, which changes the border colour itself and leaves
      // the rest as content. It may also be hit twice, and then the later pixel stays. The model
      // reads the finished picture, so neither needs special care.
      testing::Put(picture, static_cast<int>(random.Below(width)),
                   static_cast<int>(random.Below(height)), pixel);
    }
    RasterSource source(picture);
    // Stops at the first disagreement and gives its round, since later rounds would add little.
    ASSERT_EQ(TrimmedArea(source), testing::ModelTrim(picture)) << "round " << round;
  }
}

TEST(TrimModelTest, ReadsThePictureOnceToFindTheBorderThenStreams) {
  auto source = std::make_unique<RasterSource>(Grid(3,
                                                    "..."
                                                    ".x."
                                                    "..."));
  // The source moves into the trimmed stage, which keeps it alive, so its passes can still be
  // counted through this reference.
  RasterSource& reader = *source;
  std::unique_ptr<RowSource> trimmed = Trimmed(std::move(source));
  // The count is already 1 before any row is asked for: the border is found while Trimmed runs, as
  // the size of the result depends on it.
  EXPECT_EQ(reader.Passes(), 1);
  testing::ReadAll(*trimmed);
  // Reading the result takes one more pass, so a source given to Trimmed must be able to hand over
  // its rows a second time.
  EXPECT_EQ(reader.Passes(), 2);
}

}  // namespace
}  // namespace quillark

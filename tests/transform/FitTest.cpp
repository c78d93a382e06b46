// The fit's arithmetic (the missing side, contain, cover, fill) by hand, and the fitted
// picture: margins transparent, the cover's cut the centre of the scaled picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/RasterSource.h"
#include "tests/transform/PixelModel.h"
#include "tests/transform/TestPictures.h"
#include "transform/Fit.h"
#include "transform/TransformError.h"

namespace quillark {
namespace {

using testing::Kind;
using testing::MakePicture;
using testing::RasterSource;

// A zero side in request is the one to be worked out from the picture's shape; size is the answer
// expected.
struct SizeCase {
  ResizeRequest request;
  Extent picture;
  Extent size;
};

// The given side is multiplied by the picture's other side and divided by its matching one: 128
// wide from 1024x512 gives 128 * 512 / 1024 = 64 high. With both sides given the picture's shape
// plays no part.
TEST(FitTest, TheMissingSideIsTheNearestPixelHalvesUpAtLeastOne) {
  const SizeCase cases[] = {
      {{128, 0}, {1024, 512}, {128, 64}},
      {{0, 64}, {1024, 512}, {128, 64}},
      {{3, 0}, {2, 1}, {3, 2}},         // 1.5 -> 2
      {{0, 5}, {3, 7}, {2, 5}},         // 2.14 -> 2
      {{0, 7}, {5, 2}, {18, 7}},        // 17.5 -> 18
      {{1, 0}, {1000, 1}, {1, 1}},      // 0.001 -> at least 1
      {{20, 30}, {1000, 1}, {20, 30}},  // both given
      {{65535, 0}, {65535, 1}, {65535, 1}},
  };
  for (const SizeCase& c : cases) {
    const Extent size = ResolvedSize(c.request, c.picture);
    EXPECT_EQ(size.width, c.size.width) << c.request.width << "x" << c.request.height;
    EXPECT_EQ(size.height, c.size.height) << c.request.width << "x" << c.request.height;
  }
}

TEST(FitTest, RefusesASidePastAnIntNamingThePicturesSize) {
  try {
    // The height would be 65535 * 65535 / 1 = 4294836225, past the largest int, 2147483647.
    ResolvedSize({65535, 0}, {1, 65535});
    ADD_FAILURE() << "not refused";
  } catch (const ETransformRefused& error) {
    EXPECT_NE(error.Message().find("1x65535 px"), std::string::npos) << error.Message();
  }
}

// The picture is resized to scaled, part is the rectangle of that which is kept, and left and top
// say where part lies on a canvas of the target's size.
struct PlanCase {
  const char* name;
  Extent picture;
  Extent target;
  Fit fit;
  Extent scaled;
  Rectangle part;
  int left;
  int top;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlanCase; without it a failure would show the parameter's raw bytes.
void PrintTo(const PlanCase& c, std::ostream* out) {
  *out << c.name;
}

class PlanFitTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanFitTest, ScalesCutsAndCentresAsWorkedOut) {
  const PlanCase& c = GetParam();
  const FitPlan plan = PlanFit(c.picture, c.target, c.fit);
  EXPECT_EQ(plan.scaled.width, c.scaled.width);
  EXPECT_EQ(plan.scaled.height, c.scaled.height);
  EXPECT_EQ(plan.part, c.part);
  EXPECT_EQ(plan.canvas.width, c.target.width);
  EXPECT_EQ(plan.canvas.height, c.target.height);
  EXPECT_EQ(plan.left, c.left);
  EXPECT_EQ(plan.top, c.top);
}

// Contain takes the smaller of the two scales and cover the larger. ContainWide: 128 / 1024 is
// below 128 / 512, so the picture becomes 128x64 with (128 - 64) / 2 = 32 rows above it. Odd
// remainders round down at the left and top: ContainOddMargin has 3 spare rows and puts 1 above,
// CoverOddCut drops 3 columns and takes 1 from the left. ContainThinToOne's height of 0.01 is
// raised to 1. The names become test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanFitTest,
    ::testing::Values(
        PlanCase{"ContainWide",
                 {1024, 512},
                 {128, 128},
                 Fit::Contain,
                 {128, 64},
                 {0, 0, 128, 64},
                 0,
                 32},
        PlanCase{"ContainTall", {100, 100}, {30, 20}, Fit::Contain, {20, 20}, {0, 0, 20, 20}, 5, 0},
        PlanCase{"ContainOddMargin", {10, 10}, {5, 8}, Fit::Contain, {5, 5}, {0, 0, 5, 5}, 0, 1},
        PlanCase{"ContainSameShape",
                 {200, 100},
                 {100, 50},
                 Fit::Contain,
                 {100, 50},
                 {0, 0, 100, 50},
                 0,
                 0},
        // 4 / 3 < 3 / 2: the width limits, 4 x round(2.67).
        PlanCase{"ContainRounded", {3, 2}, {4, 3}, Fit::Contain, {4, 3}, {0, 0, 4, 3}, 0, 0},
        PlanCase{
            "ContainEnlarging", {2, 1}, {255, 64}, Fit::Contain, {128, 64}, {0, 0, 128, 64}, 63, 0},
        PlanCase{
            "CoverWide", {1024, 512}, {128, 128}, Fit::Cover, {256, 128}, {64, 0, 128, 128}, 0, 0},
        PlanCase{"CoverOddCut", {10, 10}, {5, 8}, Fit::Cover, {8, 8}, {1, 0, 5, 8}, 0, 0},
        // The height covers: round(4.5) = 5 wide, the cut floor(1 / 2) = 0 from the left.
        PlanCase{"CoverRounded", {3, 2}, {4, 3}, Fit::Cover, {5, 3}, {0, 0, 4, 3}, 0, 0},
        PlanCase{"Fill", {1024, 512}, {128, 128}, Fit::Fill, {128, 128}, {0, 0, 128, 128}, 0, 0},
        PlanCase{
            "ContainThinToOne", {1000, 1}, {10, 10}, Fit::Contain, {10, 1}, {0, 0, 10, 1}, 0, 4}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// Builds the fitted stage, checks the size it announces before any row is read, then reads it
// whole. The palette is copied out only when keptPalette is given, and replaces what the vector
// held.
Raster FitPicture(const Raster& picture, Extent target, Fit fit, Filter filter,
                  std::vector<uint32_t> palette = {},
                  std::vector<uint32_t>* keptPalette = nullptr) {
  std::unique_ptr<RowSource> fitted =
      Fitted(std::make_unique<RasterSource>(picture, palette), target, fit, filter);
  EXPECT_EQ(fitted->Size().width, target.width);
  EXPECT_EQ(fitted->Size().height, target.height);
  if (keptPalette != nullptr) *keptPalette = fitted->FilePalette();
  return testing::ReadAll(*fitted);
}

TEST(FittedTest, ContainCentresThePictureOnTransparentMargins) {
  const Raster picture = MakePicture(Kind::Noise, 20, 10);
  // Scaled to 10 x 5, two rows of margin above and three below.
  const Raster fitted = FitPicture(picture, {10, 10}, Fit::Contain, Filter::Lanczos);
  // The same scaling without a canvas: the part asked for is the whole 10x5 picture, so its rows
  // should reappear unchanged between the margins.
  std::unique_ptr<RowSource> scaled =
      Resized(std::make_unique<RasterSource>(picture), {10, 5}, {0, 0, 10, 5}, Filter::Lanczos);
  const Raster middle = testing::ReadAll(*scaled);
  // The source has no alpha, so the channel must come from the margins. Checked first, because
  // PixelAt reads a picture without alpha as opaque.
  ASSERT_EQ(fitted.alpha.size(), 100u);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const testing::Pixel pixel = testing::PixelAt(fitted, x, y);
      if (y < 2 || y >= 7) {
        // A margin pixel must be zero in its colour as well as its alpha; a clear pixel of another
        // colour would fail.
        EXPECT_EQ(pixel.colour, 0u) << x << "," << y;
        EXPECT_EQ(pixel.alpha, 0) << x << "," << y;
      } else {
        EXPECT_EQ(pixel.colour, testing::PixelAt(middle, x, y - 2).colour) << x << "," << y;
        EXPECT_EQ(pixel.alpha, 255) << x << "," << y;
      }
    }
  }
}

TEST(FittedTest, ContainWithoutMarginsAddsNoAlpha) {
  // 20x10 and 10x5 have the same shape, so the scaled picture fills the canvas and nothing needs
  // to be transparent.
  const Raster fitted =
      FitPicture(MakePicture(Kind::Noise, 20, 10), {10, 5}, Fit::Contain, Filter::Box);
  EXPECT_TRUE(fitted.alpha.empty());
}

TEST(FittedTest, CoverIsTheCentreOfTheScaledPicture) {
  const Raster picture = MakePicture(Kind::AlphaNoise, 30, 17);
  for (const Filter filter : {Filter::Lanczos, Filter::Nearest}) {
    // The height covers: 30 * 9 / 17 = 15.88 gives a scaled picture of 16x9, and the 7 spare
    // columns are cut with 3 from the left, so part is {3, 0, 9, 9}.
    const FitPlan plan = PlanFit({30, 17}, {9, 9}, Fit::Cover);
    std::unique_ptr<RowSource> scaled =
        Resized(std::make_unique<RasterSource>(picture), plan.scaled,
                {0, 0, plan.scaled.width, plan.scaled.height}, filter);
    // The model crops after scaling the full width, so equality shows that asking for only the
    // part changes none of its pixels.
    const Raster want = testing::ModelCrop(testing::ReadAll(*scaled), plan.part);
    const Raster fitted = FitPicture(picture, {9, 9}, Fit::Cover, filter);
    EXPECT_EQ(fitted.colours, want.colours);
    EXPECT_EQ(fitted.alpha, want.alpha);
  }
}

TEST(FittedTest, ThePaletteOutlivesTheMarginsOnlyWhenItHoldsTheirColour) {
  const Raster picture = MakePicture(Kind::Noise, 8, 4);
  const std::vector<uint32_t> withClear{0xFF0000FF, 0x00000000};
  // 0x00FFFFFF is clear too, but it is not the margins' 0x00000000, so it does not count as
  // holding their colour.
  const std::vector<uint32_t> withoutClear{0xFF0000FF, 0x00FFFFFF};
  std::vector<uint32_t> kept;
  FitPicture(picture, {8, 8}, Fit::Contain, Filter::Nearest, withClear, &kept);
  EXPECT_EQ(kept, withClear);
  // kept still holds withClear from the call before, so an empty result shows that the palette was
  // really dropped.
  FitPicture(picture, {8, 8}, Fit::Contain, Filter::Nearest, withoutClear, &kept);
  EXPECT_EQ(kept, std::vector<uint32_t>{});
  // Cover leaves no margins, 8x4 being cut to its middle 4x4, so the palette survives without a
  // clear entry.
  FitPicture(picture, {4, 4}, Fit::Cover, Filter::Nearest, withoutClear, &kept);
  EXPECT_EQ(kept, withoutClear);
}

}  // namespace
}  // namespace quillark

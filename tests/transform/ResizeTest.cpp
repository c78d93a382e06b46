// The resize's arithmetic and behaviour beside the comparison with Pillow: the weights, the
// premultiplication's rounding worked out by hand, streaming, parts, palettes and alpha.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "picture/Colour.h"
#include "tests/support/RasterSource.h"
#include "tests/transform/PixelModel.h"
#include "tests/transform/TestPictures.h"
#include "transform/Fit.h"
#include "transform/NearestResize.h"
#include "transform/Resize.h"
#include "transform/ResizePasses.h"
#include "transform/ResizeWeights.h"

namespace quillark {
namespace {

using testing::Kind;
using testing::MakePicture;
using testing::RasterSource;

// Checks the resize from the inside out. ResizeWeights is read directly and its taps are compared
// with fractions worked out by hand, while the stages are built over small pictures held in a
// RasterSource, read through and compared with expected pixels, or with a crop of the whole
// result. Other tests watch how the source is used: how many rows it has handed over when a result
// row comes, and what happens when it fails midway. Weights are whole numbers in which kOne stands
// for 1, so kOne / 2 is a half.
constexpr int kOne = 1 << kResizeFractionBits;
// The filters whose weights are tested. Nearest is not among them, so tests that take it in as
// well spell out their own list of four.
constexpr Filter kFilters[] = {Filter::Lanczos, Filter::Box, Filter::Bilinear};

// Every pair of sizes is tried, from 1 to 4096 down to 4096 to 1, so the taps are cut at the
// picture's edges in both shrinking and enlarging.
TEST(ResizeWeightsTest, AddUpToOneStayInsideAndWithinTwo) {
  const int sizes[] = {1, 2, 3, 5, 7, 16, 31, 100, 255, 4096};
  for (const Filter filter : kFilters) {
    for (const int source : sizes) {
      for (const int scaled : sizes) {
        const ResizeWeights weights(source, scaled, 0, scaled, filter, kResizeFractionBits);
        for (int i = 0; i < scaled; ++i) {
          int sum = 0;
          for (int k = 0; k < weights.TapCount(i); ++k) {
            sum += weights.Weights(i)[k];
            // The absolute value matters because Lanczos has negative lobes: single weights may
            // fall below 0 or rise above kOne although their sum is kOne.
            ASSERT_LT(std::abs(weights.Weights(i)[k]), 2 * kOne);
          }
          // Exact, not near: what rounding the single weights loses must be given back within the
          // same pixel, or a flat colour would drift.
          ASSERT_EQ(sum, kOne) << source << " to " << scaled << " pixel " << i;
          // With the next check, this keeps all taps inside 0 to source - 1, so code that follows
          // them along a row never reads past either end.
          ASSERT_GE(weights.FirstTap(i), 0);
          ASSERT_LE(weights.FirstTap(i) + weights.TapCount(i), source);
          ASSERT_LE(weights.TapCount(i), weights.MostTaps());
        }
      }
    }
  }
}

// Taps as (first, weights).
std::vector<std::vector<int>> AllTaps(const ResizeWeights& weights) {
  std::vector<std::vector<int>> taps;
  for (int i = 0; i < weights.Count(); ++i) {
    // Braces with one int make a vector of one element holding the first tap; parentheses would
    // make that many zeros.
    std::vector<int> pixel{weights.FirstTap(i)};
    pixel.insert(pixel.end(), weights.Weights(i), weights.Weights(i) + weights.TapCount(i));
    taps.push_back(pixel);
  }
  return taps;
}

TEST(ResizeWeightsTest, ABoxTakesTheCentresInsideItACentreOnItsRightEdgeIncluded) {
  using Taps = std::vector<std::vector<int>>;
  // 3 to 2: boxes (0, 1.5] and (1.5, 3]; pixel 1's centre 1.5 is on the edge.
  EXPECT_EQ(AllTaps(ResizeWeights(3, 2, 0, 2, Filter::Box, kResizeFractionBits)),
            (Taps{{0, kOne / 2, kOne / 2}, {2, kOne}}));
  // 6 to 4: boxes of 1.5; centres 1.5 and 3.5 fall on the first and second boxes' right edges.
  EXPECT_EQ(AllTaps(ResizeWeights(6, 4, 0, 4, Filter::Box, kResizeFractionBits)),
            (Taps{{0, kOne / 2, kOne / 2}, {2, kOne}, {3, kOne / 2, kOne / 2}, {5, kOne}}));
  // Enlarging, each pixel takes the one its centre falls in.
  EXPECT_EQ(AllTaps(ResizeWeights(2, 3, 0, 3, Filter::Box, kResizeFractionBits)),
            (Taps{{0, kOne}, {1, kOne}, {1, kOne}}));
}

// The triangle and Lanczos are both zero at whole distances from their centre, so the neighbours
// weigh nothing here. The table must leave such taps out, not list them with weight 0.
TEST(ResizeWeightsTest, AtScaleOneEachPixelIsItself) {
  for (const Filter filter : kFilters) {
    const ResizeWeights weights(9, 9, 0, 9, filter, kResizeFractionBits);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(weights.FirstTap(i), i);
      ASSERT_EQ(weights.TapCount(i), 1);
      EXPECT_EQ(weights.Weights(i)[0], kOne);
    }
  }
}

// Entry 0 of the part is pixel 40 of the whole, and its last, entry 19, is pixel 59. First taps
// are compared too, so they count from the source's start even in a part.
TEST(ResizeWeightsTest, APartHasTheWholesWeightsForItsPixels) {
  const ResizeWeights whole(37, 101, 0, 101, Filter::Lanczos, kResizeFractionBits);
  const ResizeWeights part(37, 101, 40, 20, Filter::Lanczos, kResizeFractionBits);
  const std::vector<std::vector<int>> all = AllTaps(whole);
  EXPECT_EQ(AllTaps(part), std::vector<std::vector<int>>(all.begin() + 40, all.begin() + 60));
}

// Asks for the full scaled rectangle as the part, so nothing is cut away, and reads the stage to
// its end before it goes out of scope.
Raster ResizeWhole(const Raster& picture, Extent scaled, Filter filter) {
  std::unique_ptr<RowSource> stage = Resized(std::make_unique<RasterSource>(picture), scaled,
                                             {0, 0, scaled.width, scaled.height}, filter);
  return testing::ReadAll(*stage);
}

TEST(ResizeTest, PremultipliesAndDividesAgainRoundingHalvesUp) {
  // 200 at alpha 3: round(600 / 255) = 2 premultiplied; back, round(2 * 255 / 3) = 170.
  // (201, 1, 0) at alpha 255 and 100 at alpha 1, premultiplied 0: the means 100.5 -> 101 and
  // 0.5 -> 1 at alpha 128, which are round(101 * 255 / 128) = 201 and round(255 / 128) = 2.
  const Raster picture{4,
                       1,
                       {RGB(200, 200, 200), RGB(200, 200, 200), RGB(201, 1, 0), RGB(100, 100, 100)},
                       {3, 3, 255, 1}};
  // Two pixels become one across and the height stays 1, so each result is the plain mean of a
  // pair: alpha (3 + 3) / 2 = 3 and (255 + 1) / 2 = 128.
  const Raster result = ResizeWhole(picture, {2, 1}, Filter::Box);
  EXPECT_EQ(result.colours, (std::vector<uint32_t>{RGB(170, 170, 170), RGB(201, 2, 0)}));
  EXPECT_EQ(result.alpha, (std::vector<uint8_t>{3, 128}));
}

TEST(ResizeTest, AnExactHalfRoundsUpWhicheverWayItsWeightsWereRounded) {
  // 12 rows to 240 by the triangle: row 131's centre 6.575 weighs rows 6 and 7 by 37/40 and
  // 3/40, which no binary fraction holds: 85 * 37/40 + 145 * 3/40 = 89.5 exactly, so 90.
  Raster column{1, 12, std::vector<uint32_t>(12, kBlack)};
  // All rows but 6 and 7 are black, so a stray tap on a neighbour would pull the result away from
  // 90.
  column.colours[6] = RGB(85, 85, 85);
  column.colours[7] = RGB(145, 145, 145);
  const Raster result = ResizeWhole(column, {1, 240}, Filter::Bilinear);
  // With weights rounded to binary fractions the sum lands slightly beside 89.5. If row 7's weight
  // was rounded down it lands below, and adding a half and cutting off would give 89.
  EXPECT_EQ(result.colours[131], RGB(90, 90, 90));
}

// Premultiplied by alpha 0 every colour is 0, and dividing back by 0 has no answer. The rule is
// colour 0, so the hidden red and white leave no trace.
TEST(ResizeTest, AWhollyTransparentResultIsColourZero) {
  const Raster picture{2, 2, {RGB(255, 0, 0), kWhite, RGB(1, 2, 3), kWhite}, {0, 0, 0, 0}};
  for (const Filter filter : kFilters) {
    const Raster result = ResizeWhole(picture, {1, 1}, filter);
    EXPECT_EQ(result.colours, std::vector<uint32_t>{0});
    EXPECT_EQ(result.alpha, std::vector<uint8_t>{0});
  }
}

TEST(ResizeTest, KeepsAFlatColourExactlyAndAddsNoAlpha) {
  // 37 and 200 show a drift in either direction, and 255 shows a loss or a wrap past the top of a
  // channel.
  const uint32_t colour = RGB(37, 200, 255);
  const Raster flat{17, 13, std::vector<uint32_t>(17 * 13, colour)};
  for (const Filter filter : {Filter::Lanczos, Filter::Box, Filter::Bilinear, Filter::Nearest}) {
    for (const Extent scaled : {Extent{1, 1}, Extent{5, 3}, Extent{40, 29}, Extent{17, 4}}) {
      const Raster result = ResizeWhole(flat, scaled, filter);
      // A picture without alpha has an empty alpha vector, and the result must keep it empty
      // instead of filling it with 255.
      EXPECT_TRUE(result.alpha.empty());
      EXPECT_EQ(result.colours, std::vector<uint32_t>(scaled.width * scaled.height, colour));
    }
  }
}

// Compares addresses: the pointer is taken before the move, and moving a unique_ptr leaves the
// object where it is. Any stage put around the source would have another address.
TEST(ResizeTest, ToTheSameSizeIsThePictureItself) {
  for (const Filter filter : {Filter::Lanczos, Filter::Box, Filter::Bilinear, Filter::Nearest}) {
    auto source = std::make_unique<RasterSource>(MakePicture(Kind::AlphaNoise, 6, 5));
    const RowSource* const picture = source.get();
    EXPECT_EQ(Resized(std::move(source), {6, 5}, {0, 0, 6, 5}, filter).get(), picture);
  }
}

TEST(ResizeTest, APartIsTheCropOfTheWhole) {
  const Raster picture = MakePicture(Kind::AlphaNoise, 37, 23);
  // Counted in the scaled picture's pixels, columns 7 to 26 and rows 5 to 34 of 50 x 40. Pixels at
  // its edge still need source pixels from outside it, which the comparison with the whole would
  // show missing.
  const Rectangle part{7, 5, 20, 30};
  for (const Filter filter : {Filter::Lanczos, Filter::Box, Filter::Bilinear, Filter::Nearest}) {
    const Raster whole = ResizeWhole(picture, {50, 40}, filter);
    std::unique_ptr<RowSource> stage =
        Resized(std::make_unique<RasterSource>(picture), {50, 40}, part, filter);
    EXPECT_EQ(stage->Size().width, 20);
    EXPECT_EQ(stage->Size().height, 30);
    const Raster cut = testing::ReadAll(*stage);
    EXPECT_EQ(cut.colours, testing::ModelCrop(whole, part).colours);
    EXPECT_EQ(cut.alpha, testing::ModelCrop(whole, part).alpha);
  }
}

// Rows handed over by the source when each row of the result came.
std::vector<int> RowsReadBeforeEachRow(Filter filter) {
  auto source = std::make_unique<RasterSource>(MakePicture(Kind::Noise, 3, 1000));
  // Taken before the source is moved into the stage; the object stays alive as long as the stage
  // owns it.
  const RasterSource& reader = *source;
  std::unique_ptr<RowSource> stage = Resized(std::move(source), {3, 10}, {0, 0, 3, 10}, filter);
  // Ignores the pixels and notes, at the moment each row arrives, how many rows the source has
  // handed over.
  struct EachRow final : public RowSink {
    explicit EachRow(const RasterSource& source) : reader(source) {}
    const RasterSource& reader;
    std::vector<int> handed;
    void TakeRow(int, const uint32_t*, const uint8_t*) override {
      handed.push_back(reader.RowsHanded());
    }
  } rows(reader);
  stage->ReadRows(rows);
  return rows.handed;
}

TEST(ResizeTest, HandsEachRowOnAsSoonAsTheRowsItsTapsReachHaveCome) {
  // A box of 100 rows: row i once source rows 100 i to 100 i + 99 have come.
  EXPECT_EQ(RowsReadBeforeEachRow(Filter::Box),
            (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
  // Lanczos widened to 3 x 100 rows each side of the centre 100 i + 50.
  const std::vector<int> lanczos = RowsReadBeforeEachRow(Filter::Lanczos);
  // Stops the test here on a wrong count, as the loop indexes ten entries.
  ASSERT_EQ(lanczos.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Row 2 must come after 500 to 550 source rows. The 50 rows of slack are for the window's far
    // end, where weights fade to nothing and may round to 0. From row 7 on both bounds are 1000,
    // the picture's end.
    EXPECT_GE(lanczos[i], std::min(1000, 100 * i + 50 + 250)) << i;
    EXPECT_LE(lanczos[i], std::min(1000, 100 * i + 50 + 300)) << i;
  }
}

TEST(ResizeTest, ReadsAgainTheSameAndPassesAFailureOn) {
  auto source = std::make_unique<RasterSource>(MakePicture(Kind::AlphaMargins, 30, 20));
  RasterSource& reader = *source;
  Resize stage(std::move(source), {7, 9}, {0, 0, 7, 9}, Filter::Lanczos);
  const Raster once = testing::ReadAll(stage);
  // Row 10 of 20 breaks the pass off when rows have already gone into the stage. Anything left
  // over from it would show in the next reading.
  reader.FailAtRow(10);
  EXPECT_THROW(testing::ReadAll(stage), std::runtime_error);
  reader.FailAtRow(-1);
  const Raster again = testing::ReadAll(stage);
  EXPECT_EQ(again.colours, once.colours);
  EXPECT_EQ(again.alpha, once.alpha);
}

// Nearest copies source pixels, so their palette still covers the result; the other filters mix
// colours that it may not hold.
TEST(ResizeTest, OnlyNearestKeepsThePalette) {
  const std::vector<uint32_t> palette{0xFF0000FF, 0xFF00FF00};
  for (const Filter filter : {Filter::Lanczos, Filter::Box, Filter::Bilinear, Filter::Nearest}) {
    std::unique_ptr<RowSource> stage =
        Resized(std::make_unique<RasterSource>(MakePicture(Kind::Noise, 8, 8), palette), {3, 5},
                {0, 0, 3, 5}, filter);
    EXPECT_EQ(stage->FilePalette(), filter == Filter::Nearest ? palette : std::vector<uint32_t>{});
  }
}

TEST(NearestResizeTest, CopiesThePixelUnderEachCentre) {
  // floor((x + 0.5) * 5 / 3) = 0, 2, 4; floor((y + 0.5) * 2 / 4) = 0, 0, 1, 1.
  const Raster picture{
      5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
  NearestResize stage(std::make_unique<RasterSource>(picture), {3, 4}, {0, 0, 3, 4});
  const Raster result = testing::ReadAll(stage);
  EXPECT_EQ(result.colours, (std::vector<uint32_t>{1, 3, 5, 1, 3, 5, 6, 8, 10, 6, 8, 10}));
  // Alpha is copied beside the colour, with no premultiplying: a colour of 1 at alpha 11 would
  // otherwise round to 0.
  EXPECT_EQ(result.alpha, (std::vector<uint8_t>{11, 13, 15, 11, 13, 15, 16, 18, 20, 16, 18, 20}));
}

}  // namespace
}  // namespace quillark

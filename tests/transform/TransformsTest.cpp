// The stages together in their order: crop or trim, rotate, flip, resize, against the model.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/RasterSource.h"
#include "tests/transform/PixelModel.h"
#include "tests/transform/TestPictures.h"
#include "transform/TransformError.h"
#include "transform/Transforms.h"

namespace quillark {
namespace {

using testing::Kind;
using testing::MakePicture;
using testing::RasterSource;

TEST(TransformsTest, CropsThenRotatesThenFlipsThenResizes) {
  const Raster picture = MakePicture(Kind::AlphaNoise, 50, 40);
  TransformRequest request;
  request.crop = Rectangle{5, 4, 30, 36};
  request.rotation = Rotation::Clockwise90;
  request.flip = Flip::Vertical;
  // The missing side from the turned picture's 36 x 30: 10. Nearest takes every third pixel,
  // from the second on: floor((x + 0.5) * 3) = 3 x + 1.
  request.resize = ResizeRequest{12, 0};
  request.filter = Filter::Nearest;
  std::unique_ptr<RowSource> result = Transformed(std::make_unique<RasterSource>(picture), request);
  ASSERT_EQ(result->Size().width, 12);
  ASSERT_EQ(result->Size().height, 10);
  const Raster turned = testing::ModelMirror(
      testing::ModelRotate(testing::ModelCrop(picture, *request.crop), 1), false);
  Raster want = testing::Blank(12, 10, true);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x)
      testing::Put(want, x, y, testing::PixelAt(turned, 3 * x + 1, 3 * y + 1));
  }
  const Raster got = testing::ReadAll(*result);
  EXPECT_EQ(got.colours, want.colours);
  EXPECT_EQ(got.alpha, want.alpha);
}

TEST(TransformsTest, TrimsBeforeTurning) {
  Raster picture = testing::Blank(6, 4, false);
  testing::Put(picture, 1, 1, {1, 255});
  testing::Put(picture, 4, 1, {2, 255});
  TransformRequest request;
  request.trim = true;
  request.rotation = Rotation::Clockwise270;
  std::unique_ptr<RowSource> result = Transformed(std::make_unique<RasterSource>(picture), request);
  const Raster got = testing::ReadAll(*result);
  EXPECT_EQ(got.colours,
            testing::ModelRotate(testing::ModelCrop(picture, {1, 1, 4, 1}), 3).colours);
}

TEST(TransformsTest, AsksNothingAndGivesThePictureItself) {
  auto source = std::make_unique<RasterSource>(MakePicture(Kind::Noise, 3, 3));
  const RowSource* const picture = source.get();
  EXPECT_EQ(Transformed(std::move(source), {}).get(), picture);
}

TEST(TransformsTest, TakesNotBothCropAndTrim) {
  TransformRequest request;
  request.crop = Rectangle{0, 0, 1, 1};
  request.trim = true;
  EXPECT_THROW(Transformed(std::make_unique<RasterSource>(MakePicture(Kind::Noise, 3, 3)), request),
               std::invalid_argument);
}

TEST(TransformsTest, ThePaletteLastsUntilAFilterMakesNewColours) {
  const std::vector<uint32_t> palette{0xFF112233, 0xFF445566};
  auto withPalette = [&](TransformRequest request) {
    return Transformed(std::make_unique<RasterSource>(MakePicture(Kind::Noise, 9, 6), palette),
                       request)
        ->FilePalette();
  };
  TransformRequest request;
  request.crop = Rectangle{1, 1, 6, 4};
  request.rotation = Rotation::Clockwise180;
  request.flip = Flip::Horizontal;
  request.resize = ResizeRequest{3, 2};
  request.fit = Fit::Fill;
  request.filter = Filter::Nearest;
  EXPECT_EQ(withPalette(request), palette);
  request.filter = Filter::Bilinear;
  EXPECT_EQ(withPalette(request), std::vector<uint32_t>{});
  request.resize = ResizeRequest{6, 4};  // the size it already has
  EXPECT_EQ(withPalette(request), palette);
}

struct SizeCase {
  const char* name;
  TransformRequest request;
  Extent expected;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.name;
}

class TransformedSizeTest : public ::testing::TestWithParam<SizeCase> {};

// What the request alone says of a 50 x 40 picture is the size that the stages make of it.
TEST_P(TransformedSizeTest, IsTheSizeTheStagesMake) {
  const SizeCase& c = GetParam();
  const std::optional<Extent> size = TransformedSize({50, 40}, c.request);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, c.expected.width);
  EXPECT_EQ(size->height, c.expected.height);
  const std::unique_ptr<RowSource> result =
      Transformed(std::make_unique<RasterSource>(MakePicture(Kind::Noise, 50, 40)), c.request);
  EXPECT_EQ(result->Size().width, c.expected.width);
  EXPECT_EQ(result->Size().height, c.expected.height);
}

TransformRequest Asking(std::optional<Rectangle> crop, Rotation rotation,
                        std::optional<ResizeRequest> resize, Fit fit = Fit::Contain) {
  TransformRequest request;
  request.crop = crop;
  request.rotation = rotation;
  request.resize = resize;
  request.fit = fit;
  return request;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, TransformedSizeTest,
    ::testing::Values(
        SizeCase{"Nothing", {}, {50, 40}},
        SizeCase{"Crop", Asking(Rectangle{3, 4, 20, 10}, Rotation::None, {}), {20, 10}},
        SizeCase{"QuarterTurn", Asking({}, Rotation::Clockwise270, {}), {40, 50}},
        SizeCase{"HalfTurn", Asking({}, Rotation::Clockwise180, {}), {50, 40}},
        // The crop, turned, is 10 x 20: 7 wide makes it 14 high.
        SizeCase{"WidthOfTheTurnedCrop",
                 Asking(Rectangle{3, 4, 20, 10}, Rotation::Clockwise90, ResizeRequest{7, 0}),
                 {7, 14}},
        SizeCase{"HeightFromTheAspect", Asking({}, Rotation::None, ResizeRequest{0, 5}), {6, 5}},
        SizeCase{"CoverIsTheTarget",
                 Asking({}, Rotation::None, ResizeRequest{30, 30}, Fit::Cover),
                 {30, 30}},
        SizeCase{
            "ContainIsTheCanvas", Asking({}, Rotation::None, ResizeRequest{30, 30}), {30, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformedSizeTest, OfATrimComesFromThePixels) {
  TransformRequest request;
  request.trim = true;
  EXPECT_FALSE(TransformedSize({50, 40}, request));
}

TEST(TransformedSizeTest, RefusesACropOutsideThePicture) {
  TransformRequest request;
  request.crop = Rectangle{40, 0, 11, 40};
  EXPECT_THROW(TransformedSize({50, 40}, request), ETransformRefused);
}

// The reader stops below the crop; the columns are read whole all the same.
TEST(PartNeededTest, EndsWithTheCropsLastRow) {
  TransformRequest request;
  EXPECT_EQ(PartNeeded({50, 40}, request).height, 40);
  request.crop = Rectangle{3, 4, 20, 10};
  EXPECT_EQ(PartNeeded({50, 40}, request).width, 50);
  EXPECT_EQ(PartNeeded({50, 40}, request).height, 14);
  // Outside: the whole picture, for the crop to be refused naming its size.
  request.crop = Rectangle{3, 35, 20, 10};
  EXPECT_EQ(PartNeeded({50, 40}, request).height, 40);
  request.trim = true;
  request.crop.reset();
  EXPECT_EQ(PartNeeded({50, 40}, request).height, 40);
}

// 8192 x 8192 is the most; a crop counts the rows it reads, whole.
TEST(CheckTransformableTest, RefusesPicturesPastTheMostPixels) {
  TransformRequest resize;
  resize.resize = ResizeRequest{10, 10};
  EXPECT_NO_THROW(CheckTransformable({8192, 8192}, resize));
  EXPECT_THROW(CheckTransformable({8193, 8192}, resize), ETransformRefused);
  TransformRequest crop;
  crop.crop = Rectangle{0, 0, 10, 2000};
  EXPECT_NO_THROW(CheckTransformable({30000, 30000}, crop));
  crop.crop = Rectangle{0, 2000, 10, 300};
  EXPECT_THROW(CheckTransformable({30000, 30000}, crop), ETransformRefused);
  // Nothing to transform: the format's limits are the only ones.
  EXPECT_NO_THROW(CheckTransformable({30000, 30000}, {}));
}

// After a trim, the check sees the size the trim found, turned and resized, once the trim's
// one pass is over; a refusal there ends the transforms.
TEST(TransformsTest, ChecksTheSizeAfterTheTrim) {
  Raster picture = testing::Blank(6, 4, false);
  testing::Put(picture, 1, 1, {1, 255});
  testing::Put(picture, 4, 2, {2, 255});
  auto source = std::make_unique<RasterSource>(picture);
  const RasterSource& reader = *source;
  TransformRequest request;
  request.trim = true;
  request.rotation = Rotation::Clockwise90;
  request.resize = ResizeRequest{0, 8};
  std::vector<Extent> checked;
  int passes = 0;
  const auto refuse = [&](Extent size) {
    checked.push_back(size);
    passes = reader.Passes();
    throw std::runtime_error("too large");
  };
  EXPECT_THROW(Transformed(std::move(source), request, refuse), std::runtime_error);
  // Trimmed to 4 x 2, turned to 2 x 4, resized to 4 x 8.
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0].width, 4);
  EXPECT_EQ(checked[0].height, 8);
  EXPECT_EQ(passes, 1);
}

}  // namespace
}  // namespace quillark

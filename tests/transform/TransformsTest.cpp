// The stages together in their order: crop or trim, rotate, flip, resize, against the model.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/RasterSource.h"
#include "tests/transform/PixelModel.h"
#include "tests/transform/TestPictures.h"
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

}  // namespace
}  // namespace quillark

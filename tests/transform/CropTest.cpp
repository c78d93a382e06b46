// Crop: the rectangle's pixels as they are, against the model; rectangles not wholly inside
// refused, naming the picture's size.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/RasterSource.h"
#include "tests/transform/PixelModel.h"
#include "tests/transform/TestPictures.h"
#include "transform/Crop.h"
#include "transform/TransformError.h"

namespace quillark {
namespace {

using testing::Kind;
using testing::MakePicture;
using testing::RasterSource;

// Compares the alpha vectors whole, so a result that gains an alpha channel fails even if each
// added value is 255.
void ExpectSame(const Raster& got, const Raster& want) {
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.colours, want.colours);
  EXPECT_EQ(got.alpha, want.alpha);
}

TEST(CropTest, KeepsTheRectanglesPixelsAndAlpha) {
  // The whole picture, single pixels at two opposite corners, an inner block, the bottom two rows
  // and the right two columns.
  const Rectangle areas[] = {{0, 0, 7, 5}, {0, 0, 1, 1}, {6, 4, 1, 1},
                             {2, 1, 3, 4}, {0, 3, 7, 2}, {5, 0, 2, 5}};
  for (const Kind kind : {Kind::Noise, Kind::AlphaNoise}) {
    const Raster picture = MakePicture(kind, 7, 5);
    for (const Rectangle area : areas) {
      SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                   std::to_string(area.width) + "x" + std::to_string(area.height));
      Crop crop(std::make_unique<RasterSource>(picture), area);
      EXPECT_EQ(crop.Size().width, area.width);
      EXPECT_EQ(crop.Size().height, area.height);
      ExpectSame(testing::ReadAll(crop), testing::ModelCrop(picture, area));
    }
  }
}

TEST(CropTest, RefusesARectangleNotWhollyInsideNamingThePicturesSize) {
  // Most miss by one: 6 + 2 = 8 columns of 7, 4 + 2 = 6 rows of 5, or a left of 7 where the last
  // column is 6. In the last, 1 + 2147483647 does not fit an int, so the bounds check must not
  // rely on that sum.
  const Rectangle areas[] = {{0, 0, 8, 5}, {0, 0, 7, 6}, {6, 0, 2, 1},
                             {0, 4, 1, 2}, {7, 0, 1, 1}, {-1, 0, 2, 2},
                             {0, 0, 0, 3}, {0, 0, 3, 0}, {1, 1, 2147483647, 1}};
  for (const Rectangle area : areas) {
    try {
      Crop crop(std::make_unique<RasterSource>(MakePicture(Kind::Noise, 7, 5)), area);
      ADD_FAILURE() << "not refused: " << area.left << "," << area.top << "," << area.width << "x"
                    << area.height;
    } catch (const ETransformRefused& error) {
      EXPECT_NE(error.Message().find("picture of 7x5 px"), std::string::npos) << error.Message();
    }
  }
}

TEST(CropTest, StreamsReadsAgainAndKeepsThePalette) {
  auto source = std::make_unique<RasterSource>(MakePicture(Kind::Noise, 6, 40),
                                               std::vector<uint32_t>{0xFF000000, 0xFFFFFFFF});
  // Taken before the move: the source itself stays where it is on the heap, so the reference holds
  // as long as crop does.
  RasterSource& reader = *source;
  Crop crop(std::move(source), {1, 2, 3, 4});
  EXPECT_EQ(testing::RowsReadBeforeFirstRow(crop, reader), 3);  // source row 2, as it came
  // Each ReadAll takes the rows from the top again, so equal results show that the crop starts
  // afresh and carries no row position over from the pass before.
  const Raster once = testing::ReadAll(crop);
  ExpectSame(testing::ReadAll(crop), once);
  EXPECT_EQ(crop.FilePalette(), (std::vector<uint32_t>{0xFF000000, 0xFFFFFFFF}));
}

}  // namespace
}  // namespace quillark

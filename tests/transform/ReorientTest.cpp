// Rotate and flip: every rotation and flip against the model, one rotation worked out by
// hand, and which of them stream.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/RasterSource.h"
#include "tests/transform/PixelModel.h"
#include "tests/transform/TestPictures.h"
#include "transform/Reorient.h"

namespace quillark {
namespace {

using testing::Kind;
using testing::RasterSource;

// The values are all different and each alpha is its colour plus 10, so a misplaced pixel, or an
// alpha parted from its colour, shows at once.
TEST(ReorientTest, TurnsClockwise) {
  // a b c        d a
  // d e f   ->   e b
  //              f c
  const Raster picture{3, 2, {1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}};
  Reorient turned(std::make_unique<RasterSource>(picture),
                  OrientationOf(Rotation::Clockwise90, Flip::None));
  const Raster result = testing::ReadAll(turned);
  EXPECT_EQ(result.width, 2);
  EXPECT_EQ(result.height, 3);
  EXPECT_EQ(result.colours, (std::vector<uint32_t>{4, 1, 5, 2, 6, 3}));
  EXPECT_EQ(result.alpha, (std::vector<uint8_t>{14, 11, 15, 12, 16, 13}));
}

TEST(ReorientTest, EveryRotationThenFlipMatchesTheModel) {
  // Indexed by the number of quarter turns, which also goes to ModelRotate, so the order here must
  // stay 0, 90, 180, 270.
  const Rotation rotations[] = {Rotation::None, Rotation::Clockwise90, Rotation::Clockwise180,
                                Rotation::Clockwise270};
  for (const Kind kind : {Kind::Noise, Kind::AlphaNoise}) {
    // Unequal sides show up swapped dimensions, and the single column and single pixel are the
    // smallest shapes.
    for (const Extent size : {Extent{5, 3}, Extent{1, 4}, Extent{1, 1}, Extent{40, 33}}) {
      const Raster picture = testing::MakePicture(kind, size.width, size.height);
      for (int turns = 0; turns < 4; ++turns) {
        for (const Flip flip : {Flip::None, Flip::Horizontal, Flip::Vertical}) {
          SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " turned " +
                       std::to_string(90 * turns) + " flip " +
                       std::to_string(static_cast<int>(flip)));
          // The turn comes first and the flip second. The order matters: after a quarter turn, a
          // horizontal flip gives another picture than the same flip made before it.
          Raster want = testing::ModelRotate(picture, turns);
          if (flip != Flip::None) want = testing::ModelMirror(want, flip == Flip::Horizontal);
          Reorient stage(std::make_unique<RasterSource>(picture),
                         OrientationOf(rotations[turns], flip));
          EXPECT_EQ(stage.Size().width, want.width);
          EXPECT_EQ(stage.Size().height, want.height);
          const Raster got = testing::ReadAll(stage);
          EXPECT_EQ(got.colours, want.colours);
          EXPECT_EQ(got.alpha, want.alpha);
        }
      }
    }
  }
}

// How many source rows had come when the first row of the result came, and how many passes
// over the source two passes over the stage took.
struct Reading {
  int rowsBeforeFirst;
  int passes;
};

// The stage is read three times in all, once by RowsReadBeforeFirstRow and twice by ReadAll. One
// that streams therefore goes back to its source each time and counts three passes, while one that
// holds the picture counts one.
Reading ReadTwice(Orientation orientation) {
  auto source = std::make_unique<RasterSource>(testing::MakePicture(Kind::AlphaNoise, 4, 30));
  RasterSource& reader = *source;
  Reorient stage(std::move(source), orientation);
  const int handed = testing::RowsReadBeforeFirstRow(stage, reader);
  const Raster once = testing::ReadAll(stage);
  EXPECT_EQ(testing::ReadAll(stage).colours, once.colours);
  return {handed, reader.Passes()};
}

TEST(ReorientTest, AHorizontalFlipStreamsTheOthersHoldThePictureOnce) {
  // Mirroring a row needs that row alone, so the first result row can follow the first source row.
  const Reading flipped = ReadTwice(OrientationOf(Rotation::None, Flip::Horizontal));
  EXPECT_EQ(flipped.rowsBeforeFirst, 1);
  EXPECT_EQ(flipped.passes, 3);
  // The first result row of these turns needs the last source row, so all 30 must have come.
  for (const Rotation rotation : {Rotation::Clockwise90, Rotation::Clockwise180}) {
    const Reading held = ReadTwice(OrientationOf(rotation, Flip::None));
    EXPECT_EQ(held.rowsBeforeFirst, 30);
    EXPECT_EQ(held.passes, 1);
  }
  EXPECT_EQ(ReadTwice(OrientationOf(Rotation::None, Flip::Vertical)).passes, 1);
}

TEST(ReorientTest, AFailedPassHoldsNothingAndTheNextReadsAgain) {
  auto source = std::make_unique<RasterSource>(testing::MakePicture(Kind::Noise, 4, 6));
  RasterSource& reader = *source;
  // Rows before the failing one have already arrived by then; the stage must not take them for a
  // whole picture on the next read.
  reader.FailAtRow(3);
  Reorient stage(std::move(source), OrientationOf(Rotation::Clockwise270, Flip::None));
  EXPECT_THROW(testing::ReadAll(stage), std::runtime_error);
  // No row has the number -1, so the next pass runs to the end.
  reader.FailAtRow(-1);
  const Raster want = testing::ModelRotate(testing::MakePicture(Kind::Noise, 4, 6), 3);
  EXPECT_EQ(testing::ReadAll(stage).colours, want.colours);
  // The failed pass and the complete one.
  EXPECT_EQ(reader.Passes(), 2);
}

TEST(ReorientTest, KeepsThePalette) {
  const std::vector<uint32_t> palette{0xFF0000FF, 0x80FFFFFF};
  // Turning and flipping only move pixels, so no colour appears that the palette lacks.
  Reorient stage(std::make_unique<RasterSource>(testing::MakePicture(Kind::Noise, 2, 2), palette),
                 OrientationOf(Rotation::Clockwise90, Flip::Vertical));
  EXPECT_EQ(stage.FilePalette(), palette);
}

}  // namespace
}  // namespace quillark

// The preview of a level table: each pixel's level as the grey it stands for, the inversion
// turned back, so that it looks like the picture converted.
#include <gtest/gtest.h>

#include "preview/LevelPicture.h"
#include "preview/PreviewError.h"
#include "tests/format/LevelModel.h"
#include "tests/format/LevelPictures.h"

namespace quillark {
namespace {

TEST(LevelPictureTest, ShowsEachLevelAsItsGreyWithTheInversionUndone) {
  const Raster picture = testing::Photo(11, 10);
  for (const LevelFormat* format : LevelFormats()) {
    const int top = format->levels - 1;
    // The levels as chosen before inverting; an inverted table shows the same picture.
    const std::vector<int> levels = testing::ModelLevels(picture, {format->levels});
    for (const bool invert : {false, true}) {
      const std::vector<uint8_t> table =
          testing::Packed(*format, {Dither::None, 128, invert}, picture);
      const Raster shown = LevelPicture(table, *format, 11, 10, invert);
      ASSERT_EQ(shown.width, 11);
      ASSERT_EQ(shown.height, 10);
      for (size_t i = 0; i < levels.size(); ++i) {
        const auto grey = static_cast<uint8_t>(levels[i] * 255 / top);
        ASSERT_EQ(shown.colours[i], RGB(grey, grey, grey)) << format->name << " pixel " << i;
      }
    }
  }
}

TEST(LevelPictureTest, RefusesBytesOfAnotherSize) {
  const std::vector<uint8_t> table(2 * 3, 0);
  EXPECT_NO_THROW(LevelPicture(table, kMonoFormat, 9, 3, false));
  EXPECT_THROW(LevelPicture(table, kMonoFormat, 9, 4, false), EPreview);
  EXPECT_THROW(LevelPicture(std::vector<uint8_t>(5), kMonoFormat, 9, 3, false), EPreview);
}

}  // namespace
}  // namespace quillark

// The preview of a level table: each pixel's level as the grey it stands for, the inversion
// turned back, so that it looks like the picture converted.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "preview/LevelReadBack.h"
#include "preview/PreviewError.h"
#include "tests/formats/LevelModel.h"
#include "tests/formats/LevelPictures.h"
#include "tests/preview/ShownRows.h"
#include "tests/support/FormatNamed.h"

namespace quillark {
namespace {

using testing::ShownRows;

// What the read-back the format's row makes shows of the bytes, handed over `piece` at a time.
Raster Shown(const Format& format, int width, int height, bool inverted,
             const std::vector<uint8_t>& bytes, size_t piece) {
  Choices choices;
  choices.invert = inverted;
  const Table table{"pic.png", "pic", "", {width, height}, choices};
  ShownRows rows(width);
  const std::unique_ptr<ReadBack> readBack = format.stages.readBack(format, table, rows);
  const std::vector<DataUnit> units(bytes.begin(), bytes.end());
  for (size_t start = 0; start < units.size(); start += piece)
    readBack->Take(units.data() + start, std::min(piece, units.size() - start));
  readBack->Finish();
  return rows.Picture();
}

TEST(LevelReadBackTest, ShowsEachLevelAsItsGreyWithTheInversionUndone) {
  const Raster picture = testing::Photo(11, 10);
  for (const Format* format : testing::FormatsOf(Family::Levels)) {
    const int top = format->levels - 1;
    // The levels as chosen before inverting; an inverted table shows the same picture.
    const std::vector<int> levels = testing::ModelLevels(picture, {format->levels});
    for (const bool invert : {false, true}) {
      const std::vector<uint8_t> table =
          testing::Packed(*format, {Dither::None, 128, invert}, picture);
      for (const size_t piece : {size_t{1}, size_t{7}, table.size()}) {
        const Raster shown = Shown(*format, 11, 10, invert, table, piece);
        ASSERT_EQ(shown.width, 11);
        ASSERT_EQ(shown.height, 10);
        for (size_t i = 0; i < levels.size(); ++i) {
          const auto grey = static_cast<uint8_t>(levels[i] * 255 / top);
          ASSERT_EQ(shown.colours[i], RGB(grey, grey, grey))
              << format->name << " pixel " << i << ", pieces of " << piece;
        }
      }
    }
  }
}

TEST(LevelReadBackTest, RefusesBytesOfAnotherSize) {
  const Format& mono = testing::FormatNamed("mono");
  const std::vector<uint8_t> table(2 * 3, 0);
  EXPECT_NO_THROW(Shown(mono, 9, 3, false, table, 1));
  EXPECT_THROW(Shown(mono, 9, 4, false, table, 1), EPreview);
  EXPECT_THROW(Shown(mono, 9, 3, false, std::vector<uint8_t>(5), 1), EPreview);
  // A byte past the table's last.
  EXPECT_THROW(Shown(mono, 9, 3, false, std::vector<uint8_t>(7), 1), EPreview);
}

}  // namespace
}  // namespace quillark

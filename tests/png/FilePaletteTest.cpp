// The palette a PNG reader hands over: the file's entries as its pixels show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/Canvas.h"
#include "png/PngImage.h"
#include "tests/png/PngFixture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::IhdrChunk;
using testing::PalettePng;
using testing::PngChunk;
using testing::PngFileOf;
using testing::TempDir;

TEST(FilePaletteTest, EntriesCompositedWithTheirAlpha) {
  TempDir dir;
  testing::WriteFile(dir / "pic.png", PalettePng(4, 2, {1, 2, 1, 0, 0, 0, 2, 1},
                                                 {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}},
                                                 std::string("\x00\xFF\x80", 3)));
  TPngImage picture(TCanvas::kSize, RGB(0, 0, 0));
  EXPECT_TRUE(picture.FilePalette().empty()) << "nothing loaded";
  picture.LoadFromFile(dir / "pic.png");
  // Blue at alpha 0 is the black background; green at 128 is (0, 128, 0) over black.
  EXPECT_EQ(picture.FilePalette(), (std::vector<uint32_t>{RGB(0, 0, 0), 0xFF000000 | RGB(255, 0, 0),
                                                          0x80000000 | RGB(0, 128, 0)}));
}

// An RGB picture's PLTE only suggests colours: its pixels index none. Loading it replaces the
// palette of the picture before.
TEST(FilePaletteTest, NoneForAnRgbPicture) {
  TempDir dir;
  testing::WriteFile(dir / "indexed.png", PalettePng(1, 8, {0}, {{255, 0, 0}}));
  const std::string pixel = std::string("\0\xFF\0\0", 4);
  testing::WriteFile(
      dir / "pic.png",
      PngFileOf(IhdrChunk(1, 1, 8, 2), PngChunk("PLTE", std::string("\xFF\0\0", 3)), pixel));
  TPngImage picture(TCanvas::kSize);
  picture.LoadFromFile(dir / "indexed.png");
  EXPECT_EQ(picture.FilePalette(), std::vector<uint32_t>{0xFF000000 | RGB(255, 0, 0)});
  picture.LoadFromFile(dir / "pic.png");
  EXPECT_TRUE(picture.FilePalette().empty());
}

}  // namespace
}  // namespace quillark

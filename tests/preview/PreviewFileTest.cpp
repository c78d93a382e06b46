#include <gtest/gtest.h>

#include "preview/PreviewError.h"
#include "preview/PreviewFile.h"
#include "preview/TablePicture.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const std::vector<uint16_t> kTable = {0x0403, 0xF800, 0xF800, 0x0005, 0x8410, 0x001F,
                                      0x07E0, 0x07E0, 0x0004, 0xFFFF, 0xFFFF, 0x0002};

TEST(PreviewFileTest, WritesAnRgbPngOfWhatTheTableShows) {
  TempDir dir;
  WritePreview(dir / "pic-preview.png", kTable, true, false);

  const std::string png = ReadFile(dir / "pic-preview.png");
  ASSERT_GE(png.size(), 26u);
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png[24], 8) << "bit depth";
  EXPECT_EQ(png[25], 2) << "colour type: RGB";
  const Raster shown = testing::ReadPng(dir / "pic-preview.png");
  const Raster expected = TablePicture(kTable, true, false);
  EXPECT_EQ(shown.width, 4);
  EXPECT_EQ(shown.height, 3);
  EXPECT_EQ(shown.colours, expected.colours);
  EXPECT_EQ(ListFolder(dir.path()), "pic-preview.png\n");
}

TEST(PreviewFileTest, SaysWhichFileFailed) {
  TempDir dir;
  const std::string path = dir / "gone/pic-preview.png";
  try {
    WritePreview(path, kTable, true, false);
    FAIL() << "no error";
  } catch (const EPreview& error) {
    EXPECT_EQ(error.Message(), "Cannot write the preview \"" + path + "\": Invalid filename");
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(PreviewFileTest, WritesNothingForATableThatDoesNotReadBack) {
  TempDir dir;
  WriteFile(dir / "pic-preview.png", "earlier");
  const std::vector<uint16_t> cut(kTable.begin(), kTable.end() - 1);
  EXPECT_THROW(WritePreview(dir / "pic-preview.png", cut, true, false), EPreview);
  EXPECT_EQ(ReadFile(dir / "pic-preview.png"), "earlier");
  EXPECT_EQ(ListFolder(dir.path()), "pic-preview.png\n");
}

}  // namespace
}  // namespace quillark

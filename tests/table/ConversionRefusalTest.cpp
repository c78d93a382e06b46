/*
 * Checks that ConvertPicture refuses a request before it touches the disk, for sizes outside 1 to
 * 255 and for outputs that would land on the picture or on the table itself. Each test works in
 * its own TempDir and compares the folder's listing afterwards, so a partial or temporary file
 * left behind fails it too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "table/ConvertPicture.h"
#include "tests/support/FakePicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ReadFile;
using testing::TempDir;

struct SizeCase {
  int width;
  int height;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

class RefusedSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RefusedSizeTest, NamesTheSizeAndWritesNothing) {
  const auto [width, height] = GetParam();
  TempDir dir;
  // Built without pixels for every case: the size under test is the one in the request.
  const testing::PixelGrid surface({0, 0, {}});
  TextFile file;
  try {
    ConvertPicture(surface, file, {dir / "pic.bmp", dir / "pic.c", "pic", true, width, height});
    FAIL() << "converted a picture of " << width << "x" << height;
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(), "Cannot convert a picture of " + std::to_string(width) + "x" +
                                   std::to_string(height) +
                                   " px: a table holds 1 to 255 pixels in each direction");
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

// 256 is one past the limit. 256x1 and 1x256 each break it in one direction only, so a check of
// just the width or just the height would be caught.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusedSizeTest,
                         ::testing::Values(SizeCase{0, 0}, SizeCase{320, 240}, SizeCase{256, 1},
                                           SizeCase{1, 256}, SizeCase{256, 256}));

TEST(ConversionRefusalTest, TableNeverOverwritesItsPicture) {
  TempDir dir;
  testing::WriteFile(dir / "art.c", "picture bytes");
  const testing::PixelGrid surface({1, 1, {RGB(1, 2, 3)}});
  // The second spelling reaches the same file through "/./", so comparing the two paths as text
  // would not notice the clash.
  for (const std::string& output : {dir / "art.c", dir.path().string() + "/./art.c"}) {
    TextFile file;
    EXPECT_THROW(ConvertPicture(surface, file, {dir / "art.c", output, "art", true, 1, 1}),
                 EConversionRefused);
  }
  EXPECT_EQ(ReadFile(dir / "art.c"), "picture bytes");
  EXPECT_EQ(ListFolder(dir.path()), "art.c\n");
}

// pic.h is a link to pic.c, which is not written yet: the header would land in the table.
TEST(ConversionRefusalTest, HeaderNeverLandsInItsTableThroughALink) {
  TempDir dir;
  // A relative target is resolved from the link's own folder, so this leads to the pic.c that the
  // request names as its table.
  std::filesystem::create_symlink("pic.c", dir / "pic.h");
  const testing::PixelGrid surface({1, 1, {RGB(1, 2, 3)}});
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", true, 1, 1};
  request.header = true;
  TextFile file;
  try {
    ConvertPicture(surface, file, request);
    FAIL() << "wrote the header into its table";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(),
              "Cannot write the header to \"" + dir / "pic.h" + "\": it is the table itself");
  }
  // Only the link is there, so the refusal came before the table was written and not between table
  // and header.
  EXPECT_EQ(ListFolder(dir.path()), "pic.h\n");
}

}  // namespace
}  // namespace quillark

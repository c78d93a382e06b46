#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "convert/ConvertPicture.h"
#include "tests/support/FakePicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ReadFile;
using testing::TempDir;

// The conversion checks the size before it writes anything.
TEST(ConversionRefusalTest, RefusedSizeWritesNothing) {
  TempDir dir;
  testing::FakePicture picture({4097, 1, std::vector<uint32_t>(4097, kWhite)});
  TextFile file;
  EXPECT_THROW(
      ConvertPicture(picture, file, {dir / "pic.bmp", dir / "pic.c", "pic", true, 4097, 4096}),
      EConversionRefused);
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(ConversionRefusalTest, TableNeverOverwritesItsPicture) {
  TempDir dir;
  testing::WriteFile(dir / "art.c", "picture bytes");
  testing::FakePicture surface({1, 1, {RGB(1, 2, 3)}});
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
  std::filesystem::create_symlink("pic.c", dir / "pic.h");
  testing::FakePicture surface({1, 1, {RGB(1, 2, 3)}});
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
  EXPECT_EQ(ListFolder(dir.path()), "pic.h\n");
}

}  // namespace
}  // namespace quillark

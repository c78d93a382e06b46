#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/ConvertPicture.h"
#include "table/TableLimits.h"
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
  const char* limit;  // what the message names; empty for a size a table holds
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

constexpr char kSides[] = "a table holds 1 to 65535 pixels in each direction";
constexpr char kPixels[] = "a table holds at most 16777216 pixels in all";

class TableSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TableSizeTest, RefusesBeyondTheLimitsNamingSizeAndLimit) {
  const SizeCase& c = GetParam();
  const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
  if (*c.limit == '\0') {
    EXPECT_NO_THROW(CheckTableSize(c.width, c.height));
    return;
  }
  try {
    CheckTableSize(c.width, c.height);
    FAIL() << "took a picture of " << size;
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(), "Cannot convert a picture of " + size + " px: " + c.limit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TableSizeTest,
    ::testing::Values(SizeCase{1, 1, ""}, SizeCase{255, 255, ""}, SizeCase{256, 1, ""},
                      SizeCase{1, 256, ""}, SizeCase{320, 240, ""}, SizeCase{65535, 1, ""},
                      SizeCase{1, 65535, ""}, SizeCase{4096, 4096, ""}, SizeCase{65535, 256, ""},
                      SizeCase{0, 0, kSides}, SizeCase{0, 10, kSides}, SizeCase{10, -1, kSides},
                      SizeCase{65536, 1, kSides}, SizeCase{1, 65536, kSides},
                      SizeCase{65536, 65536, kSides}, SizeCase{4097, 4096, kPixels},
                      SizeCase{4096, 4097, kPixels}, SizeCase{65535, 257, kPixels}),
    [](const auto& info) {
      const auto side = [](int value) {
        return value < 0 ? "minus" + std::to_string(-value) : std::to_string(value);
      };
      return side(info.param.width) + "x" + side(info.param.height);
    });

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

}  // namespace
}  // namespace quillark

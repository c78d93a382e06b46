// quillark-convert writing LVGL images as users run it: binary files and their names, the
// warnings of compressed and chroma-keyed images, and a compression refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ConvertRun.h"
#include "tests/app/RunCommand.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::kConvert;
using testing::ListFolder;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

// `width` x `height` pixels of noise, the first one pure green.
std::string NoisePicture(const TempDir& dir, int width, int height = 2) {
  // The colours start empty and are appended row by row, so the green pixel ends up at the top
  // left.
  Raster picture{width, height, {}};
  testing::Xorshift random;
  for (int i = 0; i < width * height; ++i)
    picture.colours.push_back(i == 0 ? RGB(0, 255, 0) : random.Next() & 0xFFFFFF);
  // The fixed name matters: the tests derive the output name pic.bin and their folder listings
  // from it.
  const std::string path = dir / "pic.png";
  testing::WritePng(path, picture);
  return path;
}

// The complete line of standard error for one warning, newline included. The tests compare it with
// the whole of the error output, so a second warning or a changed prefix fails them too.
std::string Warning(const std::string& picture, const std::string& warning) {
  return "quillark-convert: " + picture + ": warning: " + warning + "\n";
}

TEST(LvglCommandTest, BinaryFileGoesBesideThePictureWithBin) {
  TempDir dir;
  const std::string picture = NoisePicture(dir, 5);
  for (const char* version : {"9", "8"}) {
    const auto result = RunCommand({kConvert, "--lvgl", version, "--binary", picture});
    ASSERT_EQ(result.status, 0) << result.err;
    // The whole folder is compared, so an extra output beside the binary file would fail here.
    EXPECT_EQ(ListFolder(dir.path()), "pic.bin\npic.png\n");
    // The report counts the file's bytes: its header's and 2 a pixel.
    const size_t bytes = (version == std::string("9") ? 12 : 4) + 2 * 10;
    // For 5 x 2 pixels that is 12 + 20 = 32 bytes with version 9 and 4 + 20 = 24 with version 8.
    EXPECT_EQ(ReadFile(dir / "pic.bin").size(), bytes) << version;
    EXPECT_EQ(result.out, picture + " -> " + (dir / "pic.bin") + ": 5x2 px, " +
                              std::to_string(bytes) + " bytes\n");
    // Without this the next pass could find the file of the last one, and the listing after the
    // loop would still hold pic.bin.
    std::filesystem::remove(dir / "pic.bin");
  }
  const auto named =
      RunCommand({kConvert, "--lvgl", "9", "--binary", "-o", dir / "logo.bin", picture});
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(ListFolder(dir.path()), "logo.bin\npic.png\n");
}

TEST(LvglCommandTest, WarnsWhereTheImageShowsOtherwiseOrCompressionDoesNotShortenIt) {
  TempDir dir;
  // 8 x 2 pixels of noise give run-length coding no repeats to shorten.
  const std::string picture = NoisePicture(dir, 8);
  const auto noise = RunCommand({kConvert, "--lvgl", "9", "--compress", "rle", picture});
  EXPECT_EQ(noise.status, 0);
  // 16 pixels of 2 bytes, copied behind one control byte, after the record's 12.
  EXPECT_EQ(noise.err, Warning(picture,
                               "the compressed image (45 bytes) is not shorter than the "
                               "plain one would be (32 bytes, without --compress)"));
  const auto keyed =
      RunCommand({kConvert, "--lvgl", "8", "--format", "true_color_chroma_keyed", picture});
  // A warning leaves the exit status at 0; the image is still converted.
  EXPECT_EQ(keyed.status, 0);
  // The one pixel counted is the green one that NoisePicture puts first.
  EXPECT_EQ(keyed.err, Warning(picture,
                               "1 visible pixel has the chroma key's colour #00FF00 and "
                               "is drawn transparent"));
}

TEST(LvglCommandTest, RleOfAnRgb565A8ThatDoesNotFillItsBlocksIsRefused) {
  TempDir dir;
  // The height of 1 is needed: 3 pixels of 3 bytes make 9, which leaves one byte over in blocks of
  // 2. The default height of 2 would give 18 bytes, which fill them.
  const std::string picture = NoisePicture(dir, 3, 1);
  const auto result =
      RunCommand({kConvert, "--lvgl", "9", "--format", "rgb565a8", "--compress", "rle", picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "quillark-convert: " + picture +
                            ": Cannot compress LV_COLOR_FORMAT_RGB565A8 of 3 pixels with RLE: its "
                            "9 bytes do not fill LVGL's blocks of 2 bytes; give the picture an "
                            "even number of pixels, or use --compress lz4.\n");
  // The refusal leaves no output behind, not even a partial one.
  EXPECT_EQ(ListFolder(dir.path()), "pic.png\n");
}

}  // namespace
}  // namespace quillark

#include <gtest/gtest.h>
#include <spng.h>

#include <cstdlib>
#include <memory>

#include "preview/PreviewError.h"
#include "preview/PreviewFile.h"
#include "preview/TableReadBack.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The first word is the size, width in the high byte and height in the low: 0x0403 is 4 x 3. Two
// equal words are followed by a count, so 0xF800, 0xF800, 0x0005 is five red pixels, which run on
// into the second row.
const std::vector<uint16_t> kTable = {0x0403, 0xF800, 0xF800, 0x0005, 0x8410, 0x001F,
                                      0x07E0, 0x07E0, 0x0004, 0xFFFF, 0xFFFF, 0x0002};
// Grey is 0x8410, with red 16, green 32 and blue 16: 16 << 3 | 16 >> 2 = 132 and 32 << 2 | 32 >> 4
// = 130.
constexpr uint32_t kRed = RGB(255, 0, 0), kGrey = RGB(132, 130, 132), kBlue = RGB(0, 0, 255);
constexpr uint32_t kGreen = RGB(0, 255, 0), kWhite = RGB(255, 255, 255);

// The preview of a table as a conversion makes it: its file, read back by TableReadBack as the
// words come, here one at a time, finished and put in place.
void WritePreview(const std::string& path, int width, int height,
                  const std::vector<uint16_t>& words, bool compressed, bool swapped) {
  PreviewFile preview(path, {width, height});
  preview.ReadBackWith(
      std::make_unique<TableReadBack>(width, height, compressed, swapped, preview.Rows()));
  for (const uint16_t word : words)
    preview.Take(&word, 1);
  preview.Finish();
  preview.Commit();
}

// The PNG of `rgb` as libspng makes it from the whole picture at once.
std::string WholePicturePng(int width, int height, std::vector<uint8_t> rgb) {
  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(SPNG_CTX_ENCODER),
                                                               spng_ctx_free);
  // Has to be set before encoding, or libspng has no output to write to and no buffer to fetch
  // below.
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(width);
  header.height = static_cast<uint32_t>(height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(context.get(), &header);
  // SPNG_FMT_PNG takes pixels in the header's own format, here three bytes each, so `rgb` must
  // hold 3 * width * height bytes.
  EXPECT_EQ(
      spng_encode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
      0);
  size_t size = 0;
  int error = 0;
  // The caller owns the buffer once it is fetched, hence the std::free.
  const std::unique_ptr<void, void (*)(void*)> png(
      spng_get_png_buffer(context.get(), &size, &error), std::free);
  EXPECT_EQ(error, 0);
  return {static_cast<const char*>(png.get()), size};
}

TEST(PreviewFileTest, WritesAnRgbPngOfWhatTheTableShows) {
  TempDir dir;
  WritePreview(dir / "pic-preview.png", 4, 3, kTable, true, false);

  const std::string png = ReadFile(dir / "pic-preview.png");
  // 8 signature bytes, 4 of length, 4 of type, then 4 each of width and height put the bit depth
  // at 24 and the colour type at 25. A shorter file ends the test here, before it is indexed.
  ASSERT_GE(png.size(), 26u);
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png[24], 8) << "bit depth";
  EXPECT_EQ(png[25], 2) << "colour type: RGB";
  const Raster shown = testing::ReadPng(dir / "pic-preview.png");
  EXPECT_EQ(shown.width, 4);
  EXPECT_EQ(shown.height, 3);
  EXPECT_EQ(shown.colours, (std::vector<uint32_t>{kRed, kRed, kRed, kRed, kRed, kGrey, kBlue,
                                                  kGreen, kGreen, kGreen, kGreen, kWhite}));
  EXPECT_EQ(ListFolder(dir.path()), "pic-preview.png\n");
}

// Row by row, the file is the one that encoding the whole picture at once gives: a noisy
// picture wider and taller than 255 px, whose deflate stream and IDAT chunks span many rows.
TEST(PreviewFileTest, IsThePngOfTheWholePicture) {
  constexpr int kWidth = 320, kHeight = 300;
  testing::Xorshift random;
  std::vector<uint16_t> words = {0x0000, 0x5100, kWidth, kHeight};
  std::vector<uint8_t> rgb;
  // Every third row is noise. The others rise by 0x20 a pixel, one step of green, which carries
  // into red after 64 pixels.
  for (int i = 0; i < kWidth * kHeight; ++i) {
    // Smooth in places, so that the filters differ from row to row.
    const uint16_t word = i / kWidth % 3 == 0 ? static_cast<uint16_t>(random.Next())
                                              : static_cast<uint16_t>(i % kWidth * 0x20);
    words.push_back(word);
    const unsigned red = word >> 11, green = word >> 5 & 0x3F, blue = word & 0x1F;
    rgb.insert(rgb.end(), {static_cast<uint8_t>(red << 3 | red >> 2),
                           static_cast<uint8_t>(green << 2 | green >> 4),
                           static_cast<uint8_t>(blue << 3 | blue >> 2)});
  }
  TempDir dir;
  WritePreview(dir / "pic-preview.png", kWidth, kHeight, words, false, false);
  EXPECT_EQ(ReadFile(dir / "pic-preview.png"), WholePicturePng(kWidth, kHeight, rgb));
}

// A file that cannot be made is known at once, before the table is written.
TEST(PreviewFileTest, SaysWhichFileFailed) {
  TempDir dir;
  const std::string path = dir / "gone/pic-preview.png";
  try {
    PreviewFile preview(path, {4, 3});
    FAIL() << "no error";
  } catch (const EPreview& error) {
    EXPECT_EQ(error.Message(), "Cannot write the preview \"" + path + "\": Invalid filename");
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(PreviewFileTest, WritesNothingForATableThatDoesNotReadBack) {
  const struct {
    const char* name;
    std::vector<uint16_t> words;
  } cases[] = {
      {"a word short", {kTable.begin(), kTable.end() - 1}},
      {"no words", {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // An earlier file at the path shows that a refused table neither replaces nor truncates it.
    WriteFile(dir / "pic-preview.png", "earlier");
    EXPECT_THROW(WritePreview(dir / "pic-preview.png", 4, 3, c.words, true, false), EPreview)
        << c.name;
    EXPECT_EQ(ReadFile(dir / "pic-preview.png"), "earlier") << c.name;
    EXPECT_EQ(ListFolder(dir.path()), "pic-preview.png\n") << c.name;
  }
}

// A conversion that fails halfway drops its preview with it.
TEST(PreviewFileTest, LeavesNothingWhenNotFinished) {
  TempDir dir;
  WriteFile(dir / "pic-preview.png", "earlier");
  {
    PreviewFile preview(dir / "pic-preview.png", {4, 3});
    preview.ReadBackWith(std::make_unique<TableReadBack>(4, 3, true, false, preview.Rows()));
    preview.Take(kTable.data(), 5);
  }
  EXPECT_EQ(ReadFile(dir / "pic-preview.png"), "earlier");
  EXPECT_EQ(ListFolder(dir.path()), "pic-preview.png\n");
}

}  // namespace
}  // namespace quillark

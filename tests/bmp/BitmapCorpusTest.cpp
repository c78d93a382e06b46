// Every file of the bitmap corpus against its manifest line: the error message, or the size
// and every pixel, those that reach the surface and the rows of the whole picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp/Bitmap.h"
#include "io/Exception.h"
#include "picture/Canvas.h"
#include "tests/bmp/RecordedRows.h"
#include "tests/support/CorpusManifest.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"

namespace quillark {
namespace {

// Turns the manifest's rows into CorpusCases and runs three suites over them. One opens each
// listed file and checks the message, or the size and the drawn surface; one reads rows through an
// area as large as the picture; one loads a refused file over a good picture. Expected pixels come
// from PNG files named after the bitmaps, for pictures that HasExpectedPicture accepts.
const std::string kCorpus = QUILLARK_BMP_CORPUS;

struct CorpusCase {
  std::string file;
  bool opens = false;
  std::string message;
  int width = 0;
  int height = 0;
  std::string note;
};

void PrintTo(const CorpusCase& c, std::ostream* out) {
  *out << c.file << " (" << c.note << ")";
}

std::vector<CorpusCase> ReadManifest() {
  std::vector<CorpusCase> cases;
  // An outcome other than "ok" makes the row a refusal, and its message is then what the open must
  // raise.
  for (const testing::ManifestRow& row : testing::ReadCorpusManifest(kCorpus + "/manifest.tsv")) {
    cases.push_back({row["file"], row["outcome"] == "ok", row["message"], row.Number("width"),
                     row.Number("height"), row["note"]});
  }
  return cases;
}

// Pictures with an empty side or a side above 2048 have their size checked but not their pixels.
bool HasExpectedPicture(const CorpusCase& c) {
  return c.width >= 1 && c.width <= 2048 && c.height >= 1 && c.height <= 2048;
}

// The name is cut at its last dot, so c_10x5_rgb24.bmp leads to expected/c_10x5_rgb24.png.
std::string ExpectedPicturePath(const std::string& file) {
  return kCorpus + "/expected/" + file.substr(0, file.rfind('.')) + ".png";
}

// Compares the whole surface: the picture's top-left part where it lands, white elsewhere.
void ExpectSurfaceShows(const TCanvas& canvas, const Raster& expected) {
  // Counts all differing pixels but describes just the first five, so a badly wrong picture does
  // not flood the log.
  int wrong = 0;
  for (int y = 0; y < TCanvas::kHeight; ++y) {
    for (int x = 0; x < TCanvas::kWidth; ++x) {
      const bool inside = x < expected.width && y < expected.height;
      // Rows lie one after another: in a 10x5 picture (9, 4) is entry 49, while (10, 4) is outside
      // and must be white. The test for inside has to come first, since the index would otherwise
      // run into the next row or past the end.
      const uint32_t want =
          inside ? expected.colours[static_cast<size_t>(y) * expected.width + x] : kWhite;
      const uint32_t got = canvas.ColourAt(x, y);
      if (got != want && ++wrong <= 5) {
        ADD_FAILURE() << "at (" << x << ", " << y << ") 0x" << std::hex << got << ", expected 0x"
                      << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels differ";
}

class BitmapCorpusTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(BitmapCorpusTest, OpensAsTheManifestSays) {
  const CorpusCase& c = GetParam();
  TBitmap bitmap{TCanvas::kSize};
  if (!c.opens) {
    try {
      bitmap.LoadFromFile(kCorpus + "/" + c.file);
      // FAIL() records the failure and returns; it throws nothing that the handler below could
      // take for a refusal.
      FAIL() << "opened as " << bitmap.Width() << "x" << bitmap.Height();
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    return;
  }
  bitmap.LoadFromFile(kCorpus + "/" + c.file);
  EXPECT_EQ(bitmap.Width(), c.width);
  EXPECT_EQ(bitmap.Height(), c.height);
  if (!HasExpectedPicture(c)) return;
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  ExpectSurfaceShows(canvas, testing::ReadPng(ExpectedPicturePath(c.file)));
}

using BitmapRowsCorpusTest = BitmapCorpusTest;

// Read through an area of its whole size, a picture hands over every row of it.
TEST_P(BitmapRowsCorpusTest, HandsOverTheWholePicture) {
  const CorpusCase& c = GetParam();
  TBitmap bitmap{{c.width, c.height}};
  bitmap.LoadFromFile(kCorpus + "/" + c.file);
  testing::RecordedRows rows(c.width);
  bitmap.ReadRows(rows);
  const Raster expected = testing::ReadPng(ExpectedPicturePath(c.file));
  // These end the test on a wrong size, before pixels of differently shaped pictures are compared.
  ASSERT_EQ(rows.raster.width, expected.width);
  ASSERT_EQ(rows.raster.height, expected.height);
  EXPECT_EQ(testing::RasterDifference(rows.raster, expected), "");
}

using BitmapRefusalTest = BitmapCorpusTest;

// A failing open keeps the picture that was loaded before, pixels and size.
TEST_P(BitmapRefusalTest, KeepsTheEarlierPicture) {
  const CorpusCase& c = GetParam();
  TBitmap bitmap{TCanvas::kSize};
  bitmap.LoadFromFile(kCorpus + "/c_10x5_rgb24.bmp");
  // The type is enough here, as OpensAsTheManifestSays compares the message for the same files.
  EXPECT_THROW(bitmap.LoadFromFile(kCorpus + "/" + c.file), Exception);
  ASSERT_EQ(bitmap.Width(), 10);
  ASSERT_EQ(bitmap.Height(), 5);
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  ExpectSurfaceShows(canvas, testing::ReadPng(ExpectedPicturePath("c_10x5_rgb24.bmp")));
}

// GoogleTest accepts letters, digits and underscores in these names and needs them unique within a
// suite, so a file name with its dot cannot be used as it is.
std::string CaseName(const ::testing::TestParamInfo<CorpusCase>& info) {
  return testing::TestNameOf(info.param.file);
}

std::vector<CorpusCase> Refused() {
  std::vector<CorpusCase> cases = ReadManifest();
  std::erase_if(cases, [](const CorpusCase& c) { return c.opens; });
  return cases;
}

std::vector<CorpusCase> WithPicture() {
  std::vector<CorpusCase> cases = ReadManifest();
  // Refused files have no rows to read, and the size limit drops those without an expected
  // picture.
  std::erase_if(cases, [](const CorpusCase& c) { return !c.opens || !HasExpectedPicture(c); });
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Corpus, BitmapCorpusTest, ::testing::ValuesIn(ReadManifest()), CaseName);
// The aliases share one fixture class, but GoogleTest keeps suites apart by the name written here,
// so each gets its own list of cases.
INSTANTIATE_TEST_SUITE_P(Corpus, BitmapRowsCorpusTest, ::testing::ValuesIn(WithPicture()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Corpus, BitmapRefusalTest, ::testing::ValuesIn(Refused()), CaseName);

}  // namespace
}  // namespace quillark

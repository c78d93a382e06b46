// Every file of the reference corpus: outcome, message number, size, and every pixel of the
// part a canvas shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "io/FileStream.h"
#include "jpeg/JPEGImage.h"
#include "jpeg/JpegError.h"
#include "jpeg/PictureDecoder.h"
#include "picture/Canvas.h"
#include "tests/jpeg/DrawErrorCode.h"
#include "tests/support/CorpusManifest.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"

namespace quillark {
namespace {

const std::string kCorpus = QUILLARK_TEST_DATA "/jpeg/";
const std::string kViewer = QUILLARK_TEST_DATA "/jpeg-cases/viewer/";

// One manifest row. The code counts only for the two error outcomes and the size is not looked at
// for load_error; an outcome that the test does not name is compared with the reference pixels.
struct CorpusCase {
  std::string file;
  std::string outcome;
  int code = 0;
  int width = 0;
  int height = 0;
};

void PrintTo(const CorpusCase& c, std::ostream* out) {
  *out << c.file;
}

// Cuts at the last dot, so "c420_grad_17x9_q90.jpg" gives "c420_grad_17x9_q90", the name its PNG
// is stored under.
std::string Stem(const CorpusCase& c) {
  return c.file.substr(0, c.file.rfind('.'));
}

Raster Expected(const CorpusCase& c) {
  return testing::ReadPng(kCorpus + "expected/" + Stem(c) + ".png");
}

std::vector<CorpusCase> ReadManifest() {
  std::vector<CorpusCase> cases;
  for (const testing::ManifestRow& row : testing::ReadCorpusManifest(kCorpus + "manifest.tsv")) {
    cases.push_back({row["file"], row["outcome"], row.Number("code"), row.Number("width"),
                     row.Number("height")});
  }
  return cases;
}

// GoogleTest takes only letters, digits and underscores in a test name, so the file name with its
// dot cannot serve as it stands.
std::string CaseName(const ::testing::TestParamInfo<CorpusCase>& info) {
  return testing::TestNameOf(info.param.file);
}

class JpegCorpusTest : public ::testing::TestWithParam<CorpusCase> {};

// The outcome says how far a file gets: refused while loading, loaded with a known size but
// refused when drawn, or drawn. Each branch returns once it has checked its own stage.
TEST_P(JpegCorpusTest, DecodesAsTheReference) {
  const CorpusCase& c = GetParam();
  TJPEGImage picture{TCanvas::kSize};
  if (c.outcome == "load_error") {
    try {
      picture.LoadFromFile(kCorpus + c.file);
      // Reached only when nothing was thrown; FAIL also leaves the test, so the size checks below
      // do not run on it.
      FAIL() << "loaded";
    } catch (const EJPEG& error) {
      EXPECT_EQ(error.Code(), c.code);
      EXPECT_EQ(error.Message(), "JPEG error #" + std::to_string(c.code));
    }
    return;
  }
  picture.LoadFromFile(kCorpus + c.file);
  EXPECT_EQ(picture.Width(), c.width);
  EXPECT_EQ(picture.Height(), c.height);
  if (c.outcome == "draw_error") {
    // Asked twice because a failed decode must not leave a picture behind that the second call
    // would return: the number has to be the same again.
    for (int attempt = 0; attempt < 2; ++attempt)
      EXPECT_EQ(testing::DrawErrorCode(picture), c.code) << "attempt " << attempt;
    return;
  }
  const Raster& decoded = picture.Visible();
  // RasterDifference accepts a raster smaller than the reference, so the clipped size is checked
  // on its own.
  EXPECT_EQ(decoded.width, std::min(c.width, TCanvas::kWidth));
  EXPECT_EQ(decoded.height, std::min(c.height, TCanvas::kHeight));
  if (c.outcome == "four_component") {
    // No reference pixels: converted as a common viewer shows the file, within rounding.
    EXPECT_EQ(testing::RasterDifference(decoded, testing::ReadPng(kViewer + Stem(c) + ".png"), 2),
              "");
    return;
  }
  // The PNG holds the whole picture even where the canvas shows less. Its size is asserted first,
  // so that a wrong reference file is not taken for a decoding fault.
  const Raster expected = Expected(c);
  ASSERT_EQ(expected.width, c.width);
  ASSERT_EQ(expected.height, c.height);
  EXPECT_EQ(testing::RasterDifference(decoded, expected), "");
}

// Decoding only the top-left part of a picture (fewer rows through a lowered frame height,
// fewer columns through fewer blocks) gives exactly the pixels of the whole picture there.
class JpegCorpusPartTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(JpegCorpusPartTest, DecodesAnyTopLeftPartAsTheWhole) {
  const CorpusCase& c = GetParam();
  // One stream serves all four sizes, so each decode has to work on a stream that an earlier one
  // has already read.
  TFileStream file(kCorpus + c.file);
  const Raster expected = Expected(c);
  // From a single pixel, through 9 x 17 (one more than an 8-sample block and a 16-row MCU), to the
  // full width with 33 rows, one past two such MCU rows. Sizes beyond the picture are cut to it.
  for (const auto& [columns, rows] : {std::pair{1, 1}, {9, 17}, {100, 40}, {c.width, 33}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    const Raster part = jpeg::DecodeVisiblePart(file, columns, rows).pixels;
    EXPECT_EQ(part.width, std::min(columns, c.width));
    EXPECT_EQ(part.height, std::min(rows, c.height));
    EXPECT_EQ(testing::RasterDifference(part, expected), "");
  }
}

std::vector<CorpusCase> DecodableCases() {
  std::vector<CorpusCase> cases = ReadManifest();
  // Only "ok" files are compared with a PNG under expected/, which the part test reads for every
  // case.
  std::erase_if(cases, [](const CorpusCase& c) { return c.outcome != "ok"; });
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Corpus, JpegCorpusTest, ::testing::ValuesIn(ReadManifest()), CaseName);
INSTANTIATE_TEST_SUITE_P(Corpus, JpegCorpusPartTest, ::testing::ValuesIn(DecodableCases()),
                         CaseName);

}  // namespace
}  // namespace quillark

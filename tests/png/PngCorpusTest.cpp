// Every file of the PNG corpora against its manifest line: the exact colours that reach the
// surface, the message of a refusal, or the refusal of a picture too large for a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "convert/Convert.h"
#include "io/Exception.h"
#include "io/FileStream.h"
#include "open/OpenPicture.h"
#include "picture/Canvas.h"
#include "png/PngImage.h"
#include "tests/convert/RequestFor.h"
#include "tests/png/CollectedRows.h"
#include "tests/support/CorpusManifest.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

const std::string kData = QUILLARK_TEST_DATA;

struct CorpusCase {
  std::string corpus;  // a folder of tests/data
  testing::ManifestRow row;

  const std::string& File() const { return row["file"]; }
  std::string Path() const { return kData + "/" + corpus + "/" + File(); }
  Raster Expected() const { return testing::ReadPng(kData + "/" + corpus + "/expected/" + File()); }
};

void PrintTo(const CorpusCase& c, std::ostream* out) {
  *out << c.corpus << "/" << c.File() << " (" << c.row["note"] << ")";
}

std::vector<CorpusCase> Cases(const std::string& outcome = "") {
  std::vector<CorpusCase> cases;
  for (const std::string corpus : {"png", "png-cases"}) {
    for (testing::ManifestRow& row :
         testing::ReadCorpusManifest(kData + "/" + corpus + "/manifest.tsv")) {
      if (outcome.empty() || row["outcome"] == outcome) cases.push_back({corpus, std::move(row)});
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<CorpusCase>& info) {
  return testing::TestNameOf(info.param.corpus + "_" + info.param.File());
}

// Loads and draws the picture, as opening it does.
void Open(TPngImage& picture, TCanvas& canvas, const std::string& path) {
  picture.LoadFromFile(path);
  canvas.Draw(0, 0, picture);
}

class PngCorpusTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(PngCorpusTest, DecodesAsTheManifestSays) {
  const CorpusCase& c = GetParam();
  const std::string& outcome = c.row["outcome"];
  TPngImage picture{TCanvas::kSize};
  TCanvas canvas;
  if (outcome == "error") {
    try {
      Open(picture, canvas, c.Path());
      FAIL() << "opened as " << picture.Width() << "x" << picture.Height();
    } catch (const Exception& error) {
      EXPECT_TRUE(error.Message().starts_with(c.row["message"])) << error.Message();
    }
    return;
  }
  if (outcome == "refused") {
    testing::TempDir dir;
    try {
      // Refused by the reader already for the preview, or for the table.
      OpenPicture(c.Path());
      Convert(testing::RequestFor(c.Path(), dir / "out.c", "out"));
      FAIL() << "converted";
    } catch (const Exception& error) {
      EXPECT_TRUE(error.Message().starts_with(c.row["message"])) << error.Message();
    }
    EXPECT_EQ(testing::ListFolder(dir.path()), "");
    return;
  }
  ASSERT_EQ(outcome, "ok");
  Open(picture, canvas, c.Path());
  EXPECT_EQ(picture.Width(), c.row.Number("width"));
  EXPECT_EQ(picture.Height(), c.row.Number("height"));
  const Raster expected = c.Expected();
  ASSERT_EQ(expected.width, c.row.Number("width"));
  ASSERT_EQ(expected.height, c.row.Number("height"));
  EXPECT_EQ(testing::RasterDifference(picture.Visible(), expected), "");
  // The surface shows the picture's top-left part and white around it.
  int wrong = 0;
  for (int y = 0; y < TCanvas::kHeight; ++y) {
    for (int x = 0; x < TCanvas::kWidth; ++x) {
      const bool inside = x < expected.width && y < expected.height;
      const uint32_t want =
          inside ? expected.colours[static_cast<size_t>(y) * expected.width + x] : kWhite;
      wrong += canvas.ColourAt(x, y) != want;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels of the surface differ";
}

// Decoding a top-left part of the picture (fewer rows, fewer columns, part of every pass of an
// interlaced one) gives exactly the whole picture's pixels there, whether the reader is made for
// that part only or draws into a target that small.
class PngCorpusPartTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(PngCorpusPartTest, DecodesAnyTopLeftPartAsTheWhole) {
  const CorpusCase& c = GetParam();
  const Raster expected = c.Expected();
  for (const auto& [columns, rows] : {std::pair{1, 1}, {3, 5}, {9, 17}, {expected.width, 2}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    TPngImage partReader({columns, rows});
    partReader.LoadFromFile(c.Path());
    const Raster& part = partReader.Visible();
    EXPECT_EQ(part.width, std::min(columns, expected.width));
    EXPECT_EQ(part.height, std::min(rows, expected.height));
    EXPECT_EQ(testing::RasterDifference(part, expected), "");

    TPngImage wholeReader({expected.width, expected.height});
    wholeReader.LoadFromFile(c.Path());
    const int stride = columns + 3;  // rows apart, so that a pixel out of place shows
    Raster drawn{std::min(columns, expected.width), std::min(rows, expected.height), {}};
    std::vector<uint32_t> target(static_cast<size_t>(stride) * rows, kInvalidColour);
    AlphaPlane drawnAlpha;
    wholeReader.DrawInto({target.data(), stride, columns, rows, 0, 0, &drawnAlpha});
    for (int y = 0; y < drawn.height; ++y) {
      drawn.colours.insert(drawn.colours.end(), &target[static_cast<size_t>(y) * stride],
                           &target[static_cast<size_t>(y) * stride + drawn.width]);
    }
    EXPECT_EQ(testing::RasterDifference(drawn, expected), "");
    EXPECT_EQ(drawnAlpha.values, part.alpha);
    EXPECT_EQ(drawnAlpha.width, drawn.width);
    EXPECT_EQ(drawnAlpha.height, drawn.height);
    EXPECT_EQ(std::count(target.begin(), target.end(), kInvalidColour),
              static_cast<std::ptrdiff_t>(target.size()) - drawn.width * drawn.height)
        << "pixels drawn outside the target";
  }
}

// The rows handed over, for the whole picture and for a top-left part, are the expected pixels,
// from the top, with alpha exactly when Visible has it; a second reading gives the same.
class PngCorpusRowsTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(PngCorpusRowsTest, HandsOverTheRowsOfAnyTopLeftPart) {
  const CorpusCase& c = GetParam();
  const Raster expected = c.Expected();
  for (const Extent area : {Extent{expected.width, expected.height}, Extent{100000, 100000},
                            Extent{3, 5}, Extent{expected.width, 1}}) {
    SCOPED_TRACE(std::to_string(area.width) + "x" + std::to_string(area.height));
    TPngImage picture(area);
    picture.LoadFromFile(c.Path());
    const testing::CollectedRows first = testing::RowsOf(picture, area);
    EXPECT_EQ(first.faults, "");
    EXPECT_EQ(first.raster.width, std::min(area.width, expected.width));
    EXPECT_EQ(first.raster.height, std::min(area.height, expected.height));
    EXPECT_EQ(testing::RasterDifference(first.raster, expected), "");
    EXPECT_EQ(first.raster.alpha, picture.Visible().alpha);
    const testing::CollectedRows second = testing::RowsOf(picture, area);
    EXPECT_EQ(second.raster.colours, first.raster.colours);
    EXPECT_EQ(second.raster.alpha, first.raster.alpha);
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, PngCorpusTest, ::testing::ValuesIn(Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Corpus, PngCorpusPartTest, ::testing::ValuesIn(Cases("ok")), CaseName);
INSTANTIATE_TEST_SUITE_P(Corpus, PngCorpusRowsTest, ::testing::ValuesIn(Cases("ok")), CaseName);

}  // namespace
}  // namespace quillark

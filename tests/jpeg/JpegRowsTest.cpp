// Rows handed over as they are decoded: the reference's pixels, from the top, again on every
// pass, for every road through the decoder (streamed sequential files, files whose
// coefficients are all read first, grey ones dithered).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "jpeg/JPEGImage.h"
#include "jpeg/JpegError.h"
#include "picture/Canvas.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"

namespace quillark {
namespace {

const std::string kCorpus = QUILLARK_TEST_DATA "/jpeg/";

// Collects the rows into a raster, failing the test on a row out of order or with alpha.
class RowCollector final : public RowSink {
 public:
  // The width is fixed before the first row because TakeRow is given no length: it copies this
  // many colours from the pointer.
  explicit RowCollector(int width) { rows_.width = width; }
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    // The height counts the rows taken so far, so it is also the number the next row must have:
    // the first is 0, and a skipped or repeated row shows at once.
    EXPECT_EQ(y, rows_.height) << "rows out of order";
    EXPECT_EQ(alpha, nullptr);
    rows_.colours.insert(rows_.colours.end(), colours, colours + rows_.width);
    ++rows_.height;
  }
  const Raster& Rows() const { return rows_; }

 private:
  Raster rows_;
};

// Load the picture before calling this, since its width sets the row length. A row is as wide as
// the picture or the area, whichever is less: 17 colours for a 17-wide picture in an area of 21.
Raster ReadRows(TGraphic& picture, Extent area) {
  RowCollector rows(std::min(picture.Width(), area.width));
  picture.ReadRows(rows);
  return rows.Rows();
}

// The kind only labels the case in the test output; no check depends on it.
struct RowsCase {
  const char* file;
  const char* kind;
};

void PrintTo(const RowsCase& c, std::ostream* out) {
  *out << c.file << " (" << c.kind << ")";
}

class JpegRowsTest : public ::testing::TestWithParam<RowsCase> {};

// The whole picture (every MCU row to the bottom edge), a part of it, and the canvas.
TEST_P(JpegRowsTest, HandsOverTheReferencesRowsOnEveryPass) {
  const std::string file = GetParam().file;
  const Raster expected =
      testing::ReadPng(kCorpus + "expected/" + file.substr(0, file.rfind('.')) + ".png");
  // 21 x 37 ends inside an MCU both ways, whether MCUs are 8 or 16 samples: 37 is 4 x 8 + 5 and
  // also 2 x 16 + 5. For pictures smaller than that, the checks below expect the picture's own
  // size.
  for (const Extent area :
       {Extent{expected.width, expected.height}, Extent{21, 37}, TCanvas::kSize}) {
    SCOPED_TRACE(std::to_string(area.width) + "x" + std::to_string(area.height));
    TJPEGImage picture{area};
    picture.LoadFromFile(kCorpus + file);
    // The second pass on the same object shows that the first left no position or state that would
    // shorten or shift the rows.
    for (int pass = 0; pass < 2; ++pass) {
      const Raster rows = ReadRows(picture, area);
      // Too few rows would still match the top of the reference, so the count is checked
      // separately.
      EXPECT_EQ(rows.height, std::min(expected.height, area.height)) << "pass " << pass;
      EXPECT_EQ(testing::RasterDifference(rows, expected), "") << "pass " << pass;
    }
    // Mixes the two ways to the pixels: Visible after row passes, then a row pass once Visible has
    // its raster. Neither may change what the other gives.
    EXPECT_EQ(testing::RasterDifference(picture.Visible(), expected), "");
    EXPECT_EQ(ReadRows(picture, area).colours, picture.Visible().colours);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, JpegRowsTest,
    ::testing::Values(RowsCase{"c420_grad_17x9_q90.jpg", "4:2:0, partial MCUs both ways"},
                      RowsCase{"c420_plasma_320x240_q80.jpg", "4:2:0, 15 MCU rows"},
                      RowsCase{"c444_photo_255x255_q75.jpg", "4:4:4"},
                      RowsCase{"c422_photo_127x129_pil.jpg", "4:2:2"},
                      RowsCase{"c440_hbars_33x250_q90.jpg", "4:4:0"},
                      RowsCase{"c411_bars_33x250_q85.jpg", "4:1:1"},
                      RowsCase{"rst_c420_photo_255x255_1row.jpg", "restart intervals"},
                      RowsCase{"grey_photo_33x250_ijg.jpg", "grey, dithered"},
                      RowsCase{"grey_rst_grad_17x9.jpg", "grey with restarts"},
                      RowsCase{"seq_multiscan_c420_photo_255x255.jpg", "a scan per component"},
                      RowsCase{"prog_c420_photo_400x300_pil.jpg", "progressive"},
                      RowsCase{"prog_partial_c420_photo_255x255.jpg", "block smoothing"},
                      RowsCase{"corrupt_baseline_photo_255x255.jpg", "damaged data"},
                      RowsCase{"trunc_baseline_photo_255x255.jpg", "ends early"}));

// Visible is never called here, so the warning can come only from the row passes. The same object
// then loads a sound file, whose pass must end with no warning.
TEST(JpegRowsWarningTest, IsKeptFromTheRowsAndForgottenOnASoundPass) {
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCorpus + "corrupt_baseline_photo_255x255.jpg");
  ReadRows(picture, TCanvas::kSize);
  EXPECT_NE(picture.Warning().find("premature end of data segment"), std::string::npos);
  picture.LoadFromFile(kCorpus + "c420_grad_17x9_q90.jpg");
  ReadRows(picture, TCanvas::kSize);
  EXPECT_EQ(picture.Warning(), "");
}

TEST(JpegRowsFailureTest, RefusesEveryPassWithTheDecodersNumber) {
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCorpus + "arith_seq_grad_64x48.jpg");
  for (int pass = 0; pass < 2; ++pass) {
    // A new collector for each pass, because its row count has to start at 0. The file is 64 wide.
    RowCollector rows(64);
    try {
      picture.ReadRows(rows);
      // ADD_FAILURE lets the test go on, so the row count below and the second pass are still
      // checked.
      ADD_FAILURE() << "decoded";
    } catch (const EJPEG& error) {
      EXPECT_EQ(error.Code(), 1);
    }
    // The refusal has to come before the first row, so that a sink is not left with part of a
    // picture.
    EXPECT_EQ(rows.Rows().height, 0);
  }
}

// A sink that gives up halfway leaves nothing behind: the next pass starts afresh.
class StoppingSink final : public RowSink {
 public:
  void TakeRow(int y, const uint32_t*, const uint8_t*) override {
    // Row 100 comes after rows 0 to 99 were taken and lies inside the MCU row of 96 to 103 in a
    // 4:4:4 file, so the decoder is stopped with rows of that MCU row still to hand over.
    if (y == 100) throw std::runtime_error("enough");
  }
};

TEST(JpegRowsFailureTest, ASinkThatStopsLeavesTheNextPassWhole) {
  const std::string file = "c444_photo_255x255_q75.jpg";
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCorpus + file);
  StoppingSink stopping;
  // The sink's own exception must come out of ReadRows, not be swallowed there.
  EXPECT_THROW(picture.ReadRows(stopping), std::runtime_error);
  // The same picture is read again without a new load, so anything left from the stopped pass
  // would show as missing order or wrong pixels.
  EXPECT_EQ(
      testing::RasterDifference(ReadRows(picture, TCanvas::kSize),
                                testing::ReadPng(kCorpus + "expected/c444_photo_255x255_q75.png")),
      "");
}

}  // namespace
}  // namespace quillark

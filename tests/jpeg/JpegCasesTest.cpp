// Behaviours the reference corpus does not show, on pictures of tests/data/jpeg-cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/FileStream.h"
#include "jpeg/JPEGImage.h"
#include "jpeg/PictureDecoder.h"
#include "picture/Canvas.h"
#include "tests/jpeg/DrawErrorCode.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"

namespace quillark {
namespace {

const std::string kCases = QUILLARK_TEST_DATA "/jpeg-cases/";
const std::string kCorpus = QUILLARK_TEST_DATA "/jpeg/";

// Pictures taller than the canvas (or wider, for grey ones dithered across whole rows):
// the reader decodes only down to the rows the canvas shows, which must not change them.
class TallPictureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TallPictureTest, ShowsTheTopRowsOfTheWholePicture) {
  const std::string path = kCases + GetParam();
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(path);
  ASSERT_GT(picture.Height(), TCanvas::kHeight);
  TFileStream file(path);
  const Raster whole = jpeg::DecodeVisiblePart(file, picture.Width(), picture.Height()).pixels;
  ASSERT_EQ(whole.height, picture.Height());
  const Raster& visible = picture.Visible();
  EXPECT_EQ(visible.height, TCanvas::kHeight);
  EXPECT_EQ(testing::RasterDifference(visible, whole), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TallPictureTest,
                         ::testing::Values("tall_c420_rst_40x700.jpg", "tall_c440_32x520.jpg",
                                           "tall_c422_multiscan_40x600.jpg",
                                           "tall_prog_partial_c420_48x600.jpg",
                                           "wide_grey_400x300.jpg",
                                           "wide_grey_prog_partial_400x300.jpg"));

// Headers that declare huge pictures over a few kilobytes of data: decoded within the
// decoder's budgets down to the rows of the area, or refused when those rows would pass them.
struct HugeCase {
  const char* file;
  int width;
  int height;
  Extent area;
  int code;  // 0: decodes
};

void PrintTo(const HugeCase& c, std::ostream* out) {
  *out << c.file << " in " << c.area.width << " x " << c.area.height;
}

class HugePictureTest : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugePictureTest, DecodesTheAreasRowsOrRefuses) {
  const HugeCase& c = GetParam();
  TJPEGImage picture{c.area};
  picture.LoadFromFile(kCases + c.file);
  EXPECT_EQ(picture.Width(), c.width);
  EXPECT_EQ(picture.Height(), c.height);
  if (c.code != 0) {
    EXPECT_EQ(testing::DrawErrorCode(picture), c.code);
    return;
  }
  const Raster& visible = picture.Visible();
  EXPECT_EQ(visible.width, std::min(c.width, c.area.width));
  EXPECT_EQ(visible.height, std::min(c.height, c.area.height));
}

constexpr Extent kWhole{65535, 65535};

INSTANTIATE_TEST_SUITE_P(
    Cases, HugePictureTest,
    ::testing::Values(
        HugeCase{"huge_grey_7000x65500.jpg", 7000, 65500, TCanvas::kSize, 0},
        HugeCase{"huge_prog_c420_8000x65500.jpg", 8000, 65500, TCanvas::kSize, 0},
        // Rows of 65500 samples dithered from edge to edge, 255 times: too much
        // decoded beyond the columns shown.
        HugeCase{"huge_grey_65500x65500.jpg", 65500, 65500, TCanvas::kSize, 54},
        // Streamed: two MCU rows of 65500 columns kept at a time.
        HugeCase{"huge_c420_65500x65500.jpg", 65500, 65500, TCanvas::kSize, 0},
        // Every row: far more samples than the decoder's budget.
        HugeCase{"huge_grey_65500x65500.jpg", 65500, 65500, kWhole, 54},
        HugeCase{"huge_c420_65500x65500.jpg", 65500, 65500, kWhole, 54},
        // Every column shown: 40 whole rows, more samples than may be decoded beyond them.
        HugeCase{"huge_grey_65500x65500.jpg", 65500, 65500, Extent{65535, 40}, 0},
        // Within the sample budget, but its coefficients would take some 50 MB.
        HugeCase{"huge_prog_c420_4096x4096.jpg", 4096, 4096, kWhole, 54},
        HugeCase{"huge_prog_c420_4096x4096.jpg", 4096, 4096, Extent{4096, 1024}, 0},
        // Ten blocks an MCU of eight columns: its two MCU rows would take some 21 MB.
        HugeCase{"wide_sampling_65500x64.jpg", 65500, 64, TCanvas::kSize, 54}));

// Files whose header reads but which the reference decoder refuses when it draws them.
struct RefusalCase {
  const char* file;
  int code;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.file;
}

class DrawRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DrawRefusalTest, FailsAtDrawWithTheDecodersNumber) {
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCases + GetParam().file);
  EXPECT_EQ(testing::DrawErrorCode(picture), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawRefusalTest,
    ::testing::Values(
        // Two components: no conversion to RGB (JERR_CONVERSION_NOTIMPL).
        RefusalCase{"two_components_16x16.jpg", 27},
        // Luma sampled 3x1, Cb 2x1: not an integral ratio (JERR_FRACT_SAMPLE_NOTIMPL).
        RefusalCase{"fractional_sampling_16x16.jpg", 38},
        // The third scan's AC table is never defined (JERR_NO_HUFF_TABLE), although the
        // scans around it define theirs after the header.
        RefusalCase{"prog_undefined_ac_table_255x255.jpg", 50},
        // A progressive file is read to its end, where a second frame header stands
        // (JERR_SOF_DUPLICATE).
        RefusalCase{"frame_after_scans_prog_17x9.jpg", 58}));

// A sequential file whose one scan holds every component is decoded from that scan alone,
// as a decoder that streams rows stops there: what follows it is never read.
TEST(SingleScanFileTest, IgnoresWhatFollowsItsScan) {
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCases + "frame_after_scan_c420_17x9.jpg");
  EXPECT_EQ(testing::RasterDifference(
                picture.Visible(), testing::ReadPng(kCorpus + "expected/c420_grad_17x9_q90.png")),
            "");
}

// Three components are YCbCr after a JFIF marker; else an Adobe marker's transform decides
// (0: RGB, others: YCbCr); else component ids R, G, B mean RGB and any others YCbCr.
TEST(ColourSpaceTest, FollowsTheMarkersThenTheComponentIds) {
  auto decode = [](const std::string& file) {
    TJPEGImage picture{TCanvas::kSize};
    picture.LoadFromFile(kCases + file);
    return picture.Visible().colours;
  };
  EXPECT_EQ(decode("space_rgb_ids_100x75.jpg"),
            testing::ReadPng(kCorpus + "expected/adobe_rgb_photo_100x75.png").colours);
  const std::vector<uint32_t> ycc = decode("space_ycc_ids_100x75.jpg");
  EXPECT_NE(ycc, decode("space_rgb_ids_100x75.jpg"));
  for (const char* file : {"space_other_ids_100x75.jpg", "space_adobe1_100x75.jpg",
                           "space_adobe2_100x75.jpg", "space_jfif_adobe0_100x75.jpg"}) {
    EXPECT_EQ(decode(file), ycc) << file;
  }
}

// Plain CMYK with Adobe's inverted inks, as a common viewer shows it, within rounding (the
// YCCK file of the corpus is checked with the corpus).
TEST(FourComponentTest, ShowsAdobeCmykAsAViewerDoes) {
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCases + "cmyk_adobe_64x48.jpg");
  EXPECT_EQ(testing::RasterDifference(picture.Visible(),
                                      testing::ReadPng(kCases + "viewer/cmyk_adobe_64x48.png"), 2),
            "");
}

}  // namespace
}  // namespace quillark

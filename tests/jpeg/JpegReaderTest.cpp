// Loading is all or nothing, and the decoded part belongs to the picture last loaded.
#include <gtest/gtest.h>

#include <string>

#include "jpeg/JPEGImage.h"
#include "jpeg/JpegError.h"
#include "picture/Canvas.h"
#include "tests/support/PngFile.h"

namespace quillark {
namespace {

const std::string kCorpus = QUILLARK_TEST_DATA "/jpeg/";

// Holds one picture object that each test loads several times, as the tests are about what one
// load leaves for the next.
class JpegReaderTest : public ::testing::Test {
 protected:
  // Draws as well as loads, so that a decoded part exists for later steps to keep or replace. A
  // failed ASSERT leaves only this function, not the test that called it.
  void LoadGoodPicture() {
    picture_.LoadFromFile(kCorpus + "c420_grad_17x9_q90.jpg");
    expected_ = testing::ReadPng(kCorpus + "expected/c420_grad_17x9_q90.png");
    ASSERT_EQ(picture_.Visible().colours, expected_.colours);
  }
  // Needs LoadGoodPicture first, which fills expected_. The size and the pixels are both checked,
  // since a failed load could disturb either.
  void ExpectGoodPicture() {
    EXPECT_EQ(picture_.Width(), 17);
    EXPECT_EQ(picture_.Height(), 9);
    EXPECT_EQ(picture_.Visible().colours, expected_.colours);
  }

  TJPEGImage picture_{TCanvas::kSize};
  Raster expected_;
};

TEST_F(JpegReaderTest, AFileThatDoesNotLoadKeepsThePreviousPicture) {
  LoadGoodPicture();
  // Two ways to fail: this file opens but its content is refused, the next one cannot be opened at
  // all. The good picture must survive both.
  EXPECT_THROW(picture_.LoadFromFile(kCorpus + "png_renamed.jpg"), EJPEG);
  ExpectGoodPicture();
  EXPECT_THROW(picture_.LoadFromFile(kCorpus + "no such file.jpg"), EFOpenError);
  ExpectGoodPicture();
}

TEST_F(JpegReaderTest, AFailedDecodeStaysLoadedUntilTheNextPicture) {
  // The header reads, so loading succeeds and the width is known; only drawing fails. The second
  // Visible must throw again rather than return an empty or older raster, and a later good load
  // must clear the failure.
  picture_.LoadFromFile(kCorpus + "arith_seq_grad_64x48.jpg");
  EXPECT_THROW(picture_.Visible(), EJPEG);
  EXPECT_EQ(picture_.Width(), 64);
  EXPECT_THROW(picture_.Visible(), EJPEG);
  LoadGoodPicture();
  ExpectGoodPicture();
}

TEST_F(JpegReaderTest, LoadingAnotherPictureReplacesTheDecodedOne) {
  LoadGoodPicture();
  picture_.LoadFromFile(kCorpus + "c444_grad_2x2.jpg");
  EXPECT_EQ(picture_.Visible().colours,
            testing::ReadPng(kCorpus + "expected/c444_grad_2x2.png").colours);
  // An empty file loads without an error as a picture of 0 x 0, replacing the one before, and is
  // refused only when drawn.
  picture_.LoadFromFile(kCorpus + "empty.jpg");
  EXPECT_EQ(picture_.Width(), 0);
  EXPECT_EQ(picture_.Height(), 0);
  EXPECT_THROW(picture_.Visible(), EJPEG);
}

// The warning is compared in full, so a change to its wording has to be made here too; "" expects
// none.
struct WarningCase {
  const char* file;  // under tests/data
  const char* warning;
};

void PrintTo(const WarningCase& c, std::ostream* out) {
  *out << c.file;
}

class JpegWarningTest : public ::testing::TestWithParam<WarningCase> {};

// The decoder's warning about damaged data or an early end, once drawn; none for sound files,
// including tall ones whose scans are cut short below the rows drawn.
TEST_P(JpegWarningTest, ReportsTheDecodersWarning) {
  TJPEGImage picture{TCanvas::kSize};
  picture.LoadFromFile(std::string(QUILLARK_TEST_DATA "/") + GetParam().file);
  // Drawn for its effect alone: the warning arises while decoding, so it is read afterwards.
  picture.Visible();
  EXPECT_EQ(picture.Warning(), GetParam().warning);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegWarningTest,
    ::testing::Values(
        WarningCase{"jpeg/c420_grad_17x9_q90.jpg", ""},
        WarningCase{"jpeg/prog_c420_photo_255x255.jpg", ""},
        WarningCase{"jpeg-cases/tall_c422_multiscan_40x600.jpg", ""},
        WarningCase{"jpeg-cases/tall_prog_partial_c420_48x600.jpg", ""},
        WarningCase{"jpeg/missing_eoi_photo_100x75.jpg",
                    "the JPEG data is damaged or ends early (Premature end of JPEG file); the "
                    "picture was drawn as far as it could be"},
        WarningCase{"jpeg/corrupt_baseline_photo_255x255.jpg",
                    "the JPEG data is damaged or ends early (Corrupt JPEG data: premature end of "
                    "data segment); the picture was drawn as far as it could be"}));

TEST_F(JpegReaderTest, LoadingAnotherPictureForgetsTheWarning) {
  picture_.LoadFromFile(kCorpus + "trunc_after_sos_grad_17x9.jpg");
  picture_.Visible();
  // Makes sure there is a warning to forget; without it the last check would pass even if nothing
  // were ever reported.
  ASSERT_NE(picture_.Warning(), "");
  LoadGoodPicture();
  EXPECT_EQ(picture_.Warning(), "");
}

}  // namespace
}  // namespace quillark

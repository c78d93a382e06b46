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

class JpegReaderTest : public ::testing::Test {
 protected:
  void LoadGoodPicture() {
    picture_.LoadFromFile(kCorpus + "c420_grad_17x9_q90.jpg");
    expected_ = testing::ReadPng(kCorpus + "expected/c420_grad_17x9_q90.png");
    ASSERT_EQ(picture_.Visible().colours, expected_.colours);
  }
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
  EXPECT_THROW(picture_.LoadFromFile(kCorpus + "png_renamed.jpg"), EJPEG);
  ExpectGoodPicture();
  EXPECT_THROW(picture_.LoadFromFile(kCorpus + "no such file.jpg"), EFOpenError);
  ExpectGoodPicture();
}

TEST_F(JpegReaderTest, AFailedDecodeStaysLoadedUntilTheNextPicture) {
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
  picture_.LoadFromFile(kCorpus + "empty.jpg");
  EXPECT_EQ(picture_.Width(), 0);
  EXPECT_EQ(picture_.Height(), 0);
  EXPECT_THROW(picture_.Visible(), EJPEG);
}

}  // namespace
}  // namespace quillark

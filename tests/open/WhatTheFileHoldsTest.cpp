// The reader is picked by the file's name; when it refuses a file whose first bytes show
// another kind of picture, the conversion's refusal says what the file holds.
#include <gtest/gtest.h>

#include <string>

#include "jpeg/JpegError.h"
#include "open/OpenPicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const std::string kCorpus = QUILLARK_TEST_DATA;

struct HoldsCase {
  const char* name;   // the file's name
  std::string bytes;  // what it holds
  const char* message;
};

void PrintTo(const HoldsCase& c, std::ostream* out) {
  *out << c.name;
}

class WhatTheFileHoldsTest : public ::testing::TestWithParam<HoldsCase> {};

TEST_P(WhatTheFileHoldsTest, RefusalSaysWhatTheFileHolds) {
  const HoldsCase& c = GetParam();
  TempDir dir;
  const std::string path = dir / c.name;
  WriteFile(path, c.bytes);
  try {
    OpenForConversion(path, PictureSize(path), {});
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WhatTheFileHoldsTest,
    ::testing::Values(
        HoldsCase{"logo.jpg", ReadFile(kCorpus + "/png/basn2c08.png"),
                  "JPEG error #53: not a JPEG file; it holds a PNG picture: name it .png"},
        HoldsCase{"logo", ReadFile(kCorpus + "/bmp/g_rgb24.bmp"),
                  "JPEG error #53: not a JPEG file; it holds a BMP picture: name it .bmp"},
        HoldsCase{"logo.png", ReadFile(kCorpus + "/jpeg/c420_grad_17x9_q90.jpg"),
                  "PNG error: invalid signature: not a PNG file; it holds a JPEG picture: name "
                  "it .jpg"},
        HoldsCase{"logo.BMP", ReadFile(kCorpus + "/png/basn2c08.png"),
                  "Bitmap image is not valid; it holds a PNG picture: name it .png"},
        HoldsCase{"logo.jpeg", std::string("RIFF\x24\0\0\0WEBPVP8 ", 16),
                  "JPEG error #53: not a JPEG file; it holds a WebP picture, which Quillark does "
                  "not read; it reads BMP, JPEG and PNG pictures"},
        HoldsCase{"logo.bmp", "GIF89a\x01\x00\x01\x00",
                  "Stream read error; it holds a GIF picture, which Quillark does not read; it "
                  "reads BMP, JPEG and PNG pictures"},
        HoldsCase{"logo.png",
                  std::string("\0\0\0\x1C"
                              "ftypavif",
                              12),
                  "PNG error: invalid signature: not a PNG file; it holds an AVIF picture, which "
                  "Quillark does not read; it reads BMP, JPEG and PNG pictures"},
        // The right kind, damaged, or bytes of no kind: the reader's words alone.
        HoldsCase{"cut.jpg", ReadFile(kCorpus + "/jpeg/trunc_after_sof.jpg"), "JPEG error #59"},
        HoldsCase{"noise.jpg", "not a picture at all", "JPEG error #53"}),
    [](const auto& info) {
      std::string name = std::to_string(info.index) + "_" + info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The conversion says an empty JPEG file is empty; the window, which opens it as a picture
// of no pixels, refuses it with JPEG error #42 when drawing it.
TEST(WhatTheFileHoldsTest, EmptyJpegIsRefusedAsEmpty) {
  TempDir dir;
  const std::string path = dir / "empty.jpg";
  WriteFile(path, "");
  try {
    PictureSize(path);
    ADD_FAILURE() << "no refusal";
  } catch (const EJPEG& error) {
    EXPECT_EQ(error.Code(), 42);
  }
  EXPECT_THROW(OpenPicture(path), EJPEG);
}

// The window's own opening keeps the reader's error as it is.
TEST(WhatTheFileHoldsTest, OpeningForTheWindowKeepsTheReadersError) {
  TempDir dir;
  const std::string path = dir / "logo.jpg";
  WriteFile(path, ReadFile(kCorpus + "/png/basn2c08.png"));
  try {
    OpenPicture(path);
    ADD_FAILURE() << "no refusal";
  } catch (const EJPEG& error) {
    EXPECT_EQ(error.Message(), "JPEG error #53");
  }
}

}  // namespace
}  // namespace quillark

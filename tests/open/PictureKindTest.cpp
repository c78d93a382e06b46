#include <gtest/gtest.h>

#include "open/OpenPicture.h"

namespace quillark {
namespace {

struct KindCase {
  const char* path;
  PictureKind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) {
  *out << c.path;
}

class PictureKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PictureKindTest, FollowsTheFileNamesLastExtension) {
  EXPECT_EQ(KindOf(GetParam().path), GetParam().kind);
}

constexpr auto kBitmap = PictureKind::Bitmap;
constexpr auto kJpeg = PictureKind::Jpeg;
constexpr auto kPng = PictureKind::Png;
constexpr auto kGif = PictureKind::Gif;

INSTANTIATE_TEST_SUITE_P(
    Paths, PictureKindTest,
    ::testing::Values(KindCase{"/art/logo.bmp", kBitmap}, KindCase{"/art/LOGO.BMP", kBitmap},
                      KindCase{"/art/photo.v2.bmp", kBitmap}, KindCase{"/art/logo.bmpx", kJpeg},
                      KindCase{"/art/logo.png", kPng}, KindCase{"/art/LOGO.Png", kPng},
                      KindCase{"/art/logo.png.jpg", kJpeg}, KindCase{"/art/logo.jpg.png", kPng},
                      KindCase{"/art/logo.pngx", kJpeg}, KindCase{"/art/.png", kJpeg},
                      KindCase{"/art/logo.jpeg", kJpeg}, KindCase{"/art/logo.v2.jpg", kJpeg},
                      KindCase{"/my.files/logo.bmp", kBitmap}, KindCase{"/my.files/photo", kJpeg},
                      KindCase{"/art/.logo.bmp", kBitmap}, KindCase{"/art/.bmp", kJpeg},
                      KindCase{"logo.bmp", kBitmap}, KindCase{"/art/caf\xE9.bmp", kBitmap},
                      KindCase{"/art/spinner.gif", kGif}, KindCase{"/art/SPINNER.Gif", kGif},
                      KindCase{"/art/spinner.gif.png", kPng}, KindCase{"/art/spinner.gifx", kJpeg},
                      KindCase{"/art/.gif", kJpeg}));

}  // namespace
}  // namespace quillark

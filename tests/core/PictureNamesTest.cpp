/*
 * Runs a table of paths through the three functions that turn a picture's path into its kind, its
 * output file and its array name. Each row is one test, so a path failing one check still reports
 * the other two. A separate test covers taking the file name from a long folder path.
 */
#include <gtest/gtest.h>

#include "core/PictureNames.h"

namespace quillark {
namespace {

struct NameCase {
  const char* path;
  PictureKind kind;
  const char* output;
  const char* arrayName;
};

// Found by GoogleTest through the argument's namespace, so a failing case shows its path rather
// than raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.path;
}

class PictureNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureNamesTest, DerivesKindOutputAndArrayName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(KindOf(c.path), c.kind);
  EXPECT_EQ(OutputPath(c.path), c.output);
  EXPECT_EQ(DefaultArrayName(c.path), c.arrayName);
}

constexpr auto kBitmap = PictureKind::Bitmap;
constexpr auto kJpeg = PictureKind::Jpeg;

// A name is cut at its first dot after a leading one, so photo.v2.bmp gives photo.c, while dots in
// folders don't count. In .bmp the only dot leads, so there is no extension and the kind is Jpeg.
// The literal is split after \x99 because the c of "cie" would otherwise be read as another hex
// digit.
INSTANTIATE_TEST_SUITE_P(
    Paths, PictureNamesTest,
    ::testing::Values(NameCase{"/art/logo.bmp", kBitmap, "/art/logo.c", "logo"},
                      NameCase{"/art/LOGO.BMP", kBitmap, "/art/LOGO.c", "LOGO"},
                      NameCase{"/art/photo.v2.bmp", kBitmap, "/art/photo.c", "photo"},
                      NameCase{"/art/logo.bmpx", kJpeg, "/art/logo.c", "logo"},
                      NameCase{"/art/logo.png", kJpeg, "/art/logo.c", "logo"},
                      NameCase{"/art/logo.jpeg", kJpeg, "/art/logo.c", "logo"},
                      NameCase{"/art/logo.v2.jpg", kJpeg, "/art/logo.c", "logo"},
                      NameCase{"/my.files/logo.bmp", kBitmap, "/my.files/logo.c", "logo"},
                      NameCase{"/my.files/photo", kJpeg, "/my.files/photo.c", "photo"},
                      NameCase{"/art/.logo.bmp", kBitmap, "/art/.logo.c", "_logo"},
                      NameCase{"/art/.bmp", kJpeg, "/art/.bmp.c", "_bmp"},
                      NameCase{"logo.bmp", kBitmap, "logo.c", "logo"},
                      NameCase{"/art/my photo-2.bmp", kBitmap, "/art/my photo-2.c", "my_photo_2"},
                      NameCase{"/art/2024 sky.jpg", kJpeg, "/art/2024 sky.c", "_2024_sky"},
                      NameCase{"/art/zdj\xC4\x99"
                               "cie.bmp",
                               kBitmap,
                               "/art/zdj\xC4\x99"
                               "cie.c",
                               "zdj_cie"},
                      NameCase{"/art/caf\xE9.bmp", kBitmap, "/art/caf\xE9.c", "caf_"},
                      NameCase{"/art/under_score.jpg", kJpeg, "/art/under_score.c",
                               "under_score"}));

TEST(PictureNamesTest, FileNameIsEverythingAfterTheLastSlash) {
  const std::string folder = "/" + std::string(300, 'f') + "/";
  EXPECT_EQ(FileName(folder + "logo.bmp"), "logo.bmp");
  EXPECT_EQ(DefaultArrayName(folder + "logo.bmp"), "logo");
  // A path ending in a slash has an empty file name, not the folder's.
  EXPECT_EQ(FileName("/art/"), "");
}

}  // namespace
}  // namespace quillark

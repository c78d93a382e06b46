/*
 * Checks how a path's extension selects a picture kind, and that the table of kinds is consistent
 * with that lookup. The parameterised cases pin KindOf's result for single paths, with JPEG for
 * names it matches to no other kind. The last test walks PictureKinds() and feeds each listed
 * extension back through KindOf.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "open/PictureKinds.h"

namespace quillark {
namespace {

struct KindCase {
  const char* path;
  std::string_view kind;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its path, not raw
// bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
  *out << c.path;
}

class PictureKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PictureKindTest, FollowsTheFileNamesLastExtension) {
  EXPECT_EQ(KindOf(GetParam().path).name, GetParam().kind);
}

constexpr std::string_view kBitmap = "bmp", kJpeg = "jpeg", kPng = "png", kGif = "gif";

// Only the last dot of the file name counts: logo.jpg.png is PNG, while the dot in /my.files/photo
// is the folder's, giving JPEG. A leading dot starts no extension, so .png alone is JPEG too.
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

// Each extension picks one kind, and it is written in lower case, as KindOf compares it.
TEST(PictureKindsTest, EveryExtensionIsOneKindsInLowerCase) {
  // Shared by all kinds, so an extension repeated under another kind fails as well.
  std::set<std::string_view> seen;
  for (const PictureKind& kind : PictureKinds()) {
    for (const std::string_view extension : kind.extensions) {
      EXPECT_TRUE(seen.insert(extension).second) << extension;
      EXPECT_EQ(extension.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
                std::string_view::npos)
          << extension;
      // Compares addresses: KindOf must return the table's own element, not an equal copy.
      EXPECT_EQ(&KindOf("picture." + std::string(extension)), &kind) << extension;
    }
    // What the file holds is told by it when the reader refuses a file.
    EXPECT_FALSE(kind.signature.empty()) << kind.name;
  }
  // Without this, an empty table would pass unchecked.
  EXPECT_FALSE(seen.empty());
}

}  // namespace
}  // namespace quillark

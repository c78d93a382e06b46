/*
 * Pins how the path of a picture or table turns into the other names of a conversion: the table's
 * path, the default array name, the preview's path and the header's path. The checks work on
 * strings alone, and no file is opened or written. The table's path drops everything from the
 * first dot of the picture's file name that does not lead it, while header and preview replace
 * only the last extension of the table's path. Dots in folder names never count as extensions.
 */
#include <gtest/gtest.h>

#include "cnames/PictureNames.h"
#include "io/Path.h"

namespace quillark {
namespace {

struct NameCase {
  const char* path;
  const char* output;
  const char* arrayName;
};

// GoogleTest finds this overload through the namespace of NameCase, so it has to stay beside the
// type; a failing case then shows its path instead of raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.path;
}

class PictureNamesTest : public ::testing::TestWithParam<NameCase> {};

// Both results come from the same path, so each row shows that the file keeps its spaces and bytes
// while only the C name is rewritten.
TEST_P(PictureNamesTest, DerivesOutputAndArrayName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(OutputPath(c.path), c.output);
  EXPECT_EQ(DefaultArrayName(c.path), c.arrayName);
}

// For "/art/a -- b.bmp" the table keeps "a -- b", and the run of four characters that C names lack
// becomes one underscore, giving a_b. A name that would start with a digit gets picture_ in front,
// and one with nothing usable left is plain picture. The literals with \x99 are split because a
// hex escape takes every hex digit after it, and the c of "cie" is one.
INSTANTIATE_TEST_SUITE_P(
    Paths, PictureNamesTest,
    ::testing::Values(NameCase{"/art/logo.bmp", "/art/logo.c", "logo"},
                      NameCase{"/art/LOGO.BMP", "/art/LOGO.c", "LOGO"},
                      NameCase{"/art/photo.v2.bmp", "/art/photo.c", "photo"},
                      NameCase{"/art/logo.bmpx", "/art/logo.c", "logo"},
                      NameCase{"/art/logo.png", "/art/logo.c", "logo"},
                      NameCase{"/art/logo.jpeg", "/art/logo.c", "logo"},
                      NameCase{"/art/logo.v2.jpg", "/art/logo.c", "logo"},
                      NameCase{"/my.files/logo.bmp", "/my.files/logo.c", "logo"},
                      NameCase{"/my.files/photo", "/my.files/photo.c", "photo"},
                      NameCase{"/art/.logo.bmp", "/art/.logo.c", "logo"},
                      NameCase{"/art/.bmp", "/art/.bmp.c", "bmp"},
                      NameCase{"logo.bmp", "logo.c", "logo"},
                      NameCase{"/art/my photo-2.bmp", "/art/my photo-2.c", "my_photo_2"},
                      NameCase{"/art/2024 sky.jpg", "/art/2024 sky.c", "picture_2024_sky"},
                      NameCase{"/art/a -- b.bmp", "/art/a -- b.c", "a_b"},
                      NameCase{"/art/logo-.bmp", "/art/logo-.c", "logo_"},
                      NameCase{"/art/zdj\xC4\x99"
                               "cie.bmp",
                               "/art/zdj\xC4\x99"
                               "cie.c",
                               "zdj_cie"},
                      NameCase{"/art/caf\xE9.bmp", "/art/caf\xE9.c", "caf_"},
                      NameCase{"/art/\xE6\x97\xA5\xE6\x9C\xAC.png",
                               "/art/\xE6\x97\xA5\xE6\x9C\xAC.c", "picture"},
                      NameCase{"/art/-.bmp", "/art/-.c", "picture"},
                      NameCase{"/art/under_score.jpg", "/art/under_score.c", "under_score"},
                      // Keywords and other taken names get a trailing "_"; no name begins with
                      // "_" or holds "__".
                      NameCase{"/art/int.bmp", "/art/int.c", "int_"},
                      NameCase{"/art/class.jpg", "/art/class.c", "class_"},
                      NameCase{"/art/main.bmp", "/art/main.c", "main_"},
                      NameCase{"/art/uint8_t.bmp", "/art/uint8_t.c", "uint8_t_"},
                      NameCase{"/art/time.png", "/art/time.c", "time_"},
                      NameCase{"/art/read.bmp", "/art/read.c", "read_"},
                      NameCase{"/art/__init.bmp", "/art/__init.c", "init"},
                      NameCase{"/art/.Logo.bmp", "/art/.Logo.c", "Logo"},
                      NameCase{"/art/_stdint.png", "/art/_stdint.c", "stdint"},
                      NameCase{"/art/__2.bmp", "/art/__2.c", "picture_2"},
                      NameCase{"/art/__int.bmp", "/art/__int.c", "int_"},
                      NameCase{"/art/my__pic__.bmp", "/art/my__pic__.c", "my_pic_"}));

TEST(PictureNamesTest, PreviewGoesBesideTheTable) {
  // Only the last extension goes, so logo.v2.h keeps its .v2. In /art/.c the dot leads the file
  // name and is no extension, so the suffix is added to the whole name.
  const std::pair<const char*, const char*> cases[] = {
      {"/art/logo.c", "/art/logo-preview.png"},
      {"/art/logo.v2.h", "/art/logo.v2-preview.png"},
      {"/my.files/logo", "/my.files/logo-preview.png"},
      {"/art/.c", "/art/.c-preview.png"},
      {"logo.c", "logo-preview.png"},
  };
  for (const auto& [table, preview] : cases)
    EXPECT_EQ(PreviewPath(table), preview) << table;
}

struct PathCase {
  const char* table;
  const char* header;
};

void PrintTo(const PathCase& c, std::ostream* out) {
  *out << c.table;
}

class HeaderPathTest : public ::testing::TestWithParam<PathCase> {};

// Unlike the table's path, the header's keeps inner dots: /art/logo.v2.c gives /art/logo.v2.h. A
// table already ending in .h maps to itself, so here the header's path equals the table's.
TEST_P(HeaderPathTest, ReplacesTheLastExtension) {
  EXPECT_EQ(HeaderPath(GetParam().table), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(Paths, HeaderPathTest,
                         ::testing::Values(PathCase{"/art/logo.c", "/art/logo.h"},
                                           PathCase{"logo.c", "logo.h"},
                                           PathCase{"/art/logo.v2.c", "/art/logo.v2.h"},
                                           PathCase{"/my.files/logo", "/my.files/logo.h"},
                                           PathCase{"/art/.logo", "/art/.logo.h"},
                                           PathCase{"/art/logo.inc", "/art/logo.h"},
                                           PathCase{"/art/logo.h", "/art/logo.h"}));

TEST(PictureNamesTest, FileNameIsEverythingAfterTheLastSlash) {
  // The folder is 302 characters long with its slashes, so a result cut to a short fixed length
  // would show. A path that ends in a slash has an empty file name.
  const std::string folder = "/" + std::string(300, 'f') + "/";
  EXPECT_EQ(FileName(folder + "logo.bmp"), "logo.bmp");
  EXPECT_EQ(DefaultArrayName(folder + "logo.bmp"), "logo");
  EXPECT_EQ(FileName("/art/"), "");
}

}  // namespace
}  // namespace quillark

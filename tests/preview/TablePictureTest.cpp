/*
 * Checks TablePicture, which turns a whole table of words into a Raster, taking the size from the
 * words themselves. One parameterised test compares size and colours for plain and compressed
 * tables, with and without swapped bytes. A second test passes words that do not add up to the
 * picture and expects an EPreview naming its size.
 */
#include <gtest/gtest.h>

#include "preview/PreviewError.h"
#include "preview/TablePicture.h"

namespace quillark {
namespace {

// 0x8410 shows as (132, 130, 132): each channel's top bits repeated below it.
constexpr uint32_t kGrey = RGB(132, 130, 132), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
// Level 1 in each channel: 1 << 3 | 1 >> 2 = 8 and 1 << 2 | 1 >> 4 = 4.
constexpr uint32_t kDarkest = RGB(8, 4, 8);  // 0x0821

// `words` starts with the size word, and the two flags must describe how the rest is stored, since
// they are handed to TablePicture as they stand.
struct PictureCase {
  const char* name;
  std::vector<uint16_t> words;
  bool compressed;
  bool swapped;
  Raster picture;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.name;
}

class TablePictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TablePictureTest, ShowsWhatThePanelShows) {
  const PictureCase& c = GetParam();
  const Raster picture = TablePicture(c.words, c.compressed, c.swapped);
  // The size is compared as well, because six colours in a row could be 3 x 2 or 2 x 3.
  EXPECT_EQ(picture.width, c.picture.width);
  EXPECT_EQ(picture.height, c.picture.height);
  EXPECT_EQ(picture.colours, c.picture.colours);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
// In the swapped tables 0x8410 is stored as 0x1084, while the size word stays 0x0301.
INSTANTIATE_TEST_SUITE_P(
    Tables, TablePictureTest,
    ::testing::Values(PictureCase{"Plain",
                                  {0x0301, 0x8410, 0xF800, 0x0821},
                                  false,
                                  false,
                                  {3, 1, {kGrey, kRed, kDarkest}}},
                      PictureCase{"PlainSwapped",
                                  {0x0301, 0x1084, 0x00F8, 0x2108},
                                  false,
                                  true,
                                  {3, 1, {kGrey, kRed, kDarkest}}},
                      // Runs go on across rows.
                      PictureCase{"Compressed",
                                  {0x0302, 0xF800, 0xF800, 0x0004, 0x8410, 0x001F},
                                  true,
                                  false,
                                  {3, 2, {kRed, kRed, kRed, kRed, kGrey, kBlue}}},
                      // Only the colours are swapped back; the count keeps its value.
                      PictureCase{"CompressedSwapped",
                                  {0x0302, 0x00F8, 0x00F8, 0x0004, 0x1084, 0x1F00},
                                  true,
                                  true,
                                  {3, 2, {kRed, kRed, kRed, kRed, kGrey, kBlue}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TablePictureTest, RefusesWordsThatAreNotOnePicture) {
  // 0x0201 asks for two pixels. The short tables give one; the long ones give three, the
  // compressed one as a run of two and a single blue.
  const struct {
    const char* name;
    std::vector<uint16_t> words;
    bool compressed;
  } cases[] = {
      {"plain, a word short", {0x0201, 0xF800}, false},
      {"plain, a word over", {0x0201, 0xF800, 0xF800, 0xF800}, false},
      {"compressed, a run short", {0x0201, 0xF800}, true},
      {"compressed, a word over", {0x0201, 0xF800, 0xF800, 0x0002, 0x001F}, true},
  };
  for (const auto& c : cases) {
    try {
      TablePicture(c.words, c.compressed, false);
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EPreview& error) {
      EXPECT_EQ(error.Message(), "The table does not read back as its 2x1 px picture") << c.name;
    }
  }
}

}  // namespace
}  // namespace quillark

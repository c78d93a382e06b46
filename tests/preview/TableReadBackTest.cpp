#include <gtest/gtest.h>

#include "picture/Raster.h"
#include "preview/PreviewError.h"
#include "preview/TableReadBack.h"
#include "tests/preview/ShownRows.h"

namespace quillark {
namespace {

// 0x8410 shows as (132, 130, 132): each channel's top bits repeated below it.
constexpr uint32_t kGrey = RGB(132, 130, 132), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
constexpr uint32_t kDarkest = RGB(8, 4, 8);  // 0x0821

// The words handed over one at a time, and then all at once: the pieces change nothing.
Raster Shown(int width, int height, const std::vector<uint16_t>& words, bool compressed,
             bool swapped) {
  testing::ShownRows rows(width);
  TableReadBack table(width, height, compressed, swapped, rows);
  for (const uint16_t word : words)
    table.Take(&word, 1);
  table.Finish();
  testing::ShownRows whole(width);
  TableReadBack atOnce(width, height, compressed, swapped, whole);
  atOnce.Take(words.data(), words.size());
  atOnce.Finish();
  EXPECT_EQ(whole.Picture().colours, rows.Picture().colours);
  return rows.Picture();
}

struct PictureCase {
  const char* name;
  std::vector<uint16_t> words;
  bool compressed;
  bool swapped;
  Raster picture;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.name;
}

// A compressed table of 2 x 3000 px whose runs of two pixels fall across every place where
// the words held are read: items of three words, then single pixels.
PictureCase Long() {
  // The size takes four words here. 2000 runs of two pixels and 2000 single ones make 6000 pixels,
  // which is 2 x 3000.
  PictureCase c{"LongerThanTheWordsHeld", {0x0000, 0x5101, 2, 3000}, true, false, {2, 3000, {}}};
  for (int i = 0; i < 2000; ++i) {
    const uint16_t word = i % 2 == 0 ? 0xF800 : 0x001F;
    c.words.insert(c.words.end(), {word, word, 2});
    c.picture.colours.insert(c.picture.colours.end(), 2, i % 2 == 0 ? kRed : kBlue);
  }
  // Neighbours must differ, as two equal words would be read as the start of a run.
  for (int i = 0; i < 2000; ++i) {
    c.words.push_back(i % 2 == 0 ? 0x8410 : 0x0821);
    c.picture.colours.push_back(i % 2 == 0 ? kGrey : kDarkest);
  }
  return c;
}

// A run of no pixels, which shows nothing, ending one word before the first 4096 words held
// end; the run after it goes on beyond them.
PictureCase EmptyRunAtTheEdge() {
  PictureCase c{"EmptyRunAtTheEdge", {0x0000, 0x5101, 1, 4093}, true, false, {1, 4093, {}}};
  // `i` is also the word's index. Single pixels take words 4 to 4090, the empty run 4091 to 4093
  // and the next pair 4094 and 4095, so its count, at 4096, is the first word past the edge. The
  // pixels are 4087 + 5 + 1 = 4093, the height.
  for (int i = 4; i < 4091; ++i) {
    c.words.push_back(i % 2 == 0 ? 0xF800 : 0x001F);
    c.picture.colours.push_back(i % 2 == 0 ? kRed : kBlue);
  }
  c.words.insert(c.words.end(), {0x8410, 0x8410, 0, 0x0821, 0x0821, 5, 0x8410});
  c.picture.colours.insert(c.picture.colours.end(), 5, kDarkest);
  c.picture.colours.push_back(kGrey);
  return c;
}

class TableReadBackTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TableReadBackTest, ShowsWhatThePanelShows) {
  const PictureCase& c = GetParam();
  // The size comes from the expected picture, so the words' own size has to agree with it.
  const Raster picture = Shown(c.picture.width, c.picture.height, c.words, c.compressed, c.swapped);
  EXPECT_EQ(picture.width, c.picture.width);
  EXPECT_EQ(picture.height, c.picture.height);
  EXPECT_EQ(picture.colours, c.picture.colours);
}

// In the compressed cases the run of four fills the first row of three and begins the second, so a
// row has to be handed over in the middle of a run.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableReadBackTest,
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
                                  {3, 2, {kRed, kRed, kRed, kRed, kGrey, kBlue}}},
                      PictureCase{"ExtendedPlain",
                                  {0x0000, 0x5100, 1, 2, 0xF800, 0x001F},
                                  false,
                                  false,
                                  {1, 2, {kRed, kBlue}}},
                      Long(), EmptyRunAtTheEdge()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableReadBackTest, RefusesWordsThatAreNotOnePicture) {
  // Its last pixel comes long before the words held are read.
  std::vector<uint16_t> longPlain = {0x0000, 0x5100, 1, 3000};
  // Keeps the four words of the size and adds 5000 pixels, 2000 more than 1 x 3000 needs.
  longPlain.resize(4 + 5000, 0xF800);
  // "another size" is a sound 2 x 2 table read as 2 x 1. "another kind" has the 0x5101 of the
  // compressed tables above but is read as plain.
  const struct {
    const char* name;
    std::vector<uint16_t> words;
    bool compressed;
    int height;
  } cases[] = {
      {"plain, a word short", {0x0201, 0xF800}, false, 1},
      {"plain, a word over", {0x0201, 0xF800, 0xF800, 0xF800}, false, 1},
      {"compressed, a run short", {0x0201, 0xF800}, true, 1},
      {"compressed, a word over", {0x0201, 0xF800, 0xF800, 0x0002, 0x001F}, true, 1},
      {"another size", {0x0202, 0xF800, 0xF800, 0x0004}, true, 1},
      {"another kind", {0x0000, 0x5101, 2, 1, 0xF800, 0x001F}, false, 1},
      {"no words", {}, true, 1},
      {"words over, beyond the words held", longPlain, false, 3000},
  };
  for (const auto& c : cases) {
    // The tables of height 1 are two pixels wide; only the long one is a single column.
    const int width = c.height == 1 ? 2 : 1;
    try {
      Shown(width, c.height, c.words, c.compressed, false);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EPreview& error) {
      // The message gives the size asked for, not the one in the words: "another size" still
      // reports 2x1.
      EXPECT_EQ(error.Message(), "The table does not read back as its " + std::to_string(width) +
                                     "x" + std::to_string(c.height) + " px picture")
          << c.name;
    }
  }
}

}  // namespace
}  // namespace quillark

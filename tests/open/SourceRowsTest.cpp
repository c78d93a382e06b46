// The walk: every column of rows of any width, and a table of exactly its size whatever rows
// the reader hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/TableWalk.h"
#include "tests/support/FakePicture.h"

namespace quillark {
namespace {

struct FitCase {
  const char* name;
  int width, height;  // the table's
  Raster picture;     // what the reader hands over
  std::vector<PixelWord> words;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<PixelWord> Walk(const FitCase& c) {
  struct Collected final : PixelRows {
    void TakeRow(PixelWord* row, int count) override {
      words.insert(words.end(), row, row + count);
    }
    std::vector<PixelWord> words;
  } collected;
  testing::FakePicture reader(c.picture);
  TableWalk walk(c.width, c.height, std::min(c.picture.width, c.width), Dither::None, collected);
  reader.ReadRows(walk);
  walk.Finish();
  return collected.words;
}

class TableWalkTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TableWalkTest, HandsOnExactlyTheTablesPixels) {
  const FitCase& c = GetParam();
  EXPECT_EQ(Walk(c), c.words);
}

constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
constexpr PixelWord kRedWord = 0xF800, kBlueWord = 0x001F, kWhiteWord = 0xFFFF;

// A row of `width` pixels, red but for blue ones at the given columns.
Raster Row(int width, std::vector<int> blue) {
  Raster row{width, 1, std::vector<uint32_t>(static_cast<size_t>(width), kRed)};
  for (const int x : blue)
    row.colours[static_cast<size_t>(x)] = kBlue;
  return row;
}

std::vector<PixelWord> RowWords(int width, std::vector<int> blue) {
  std::vector<PixelWord> words(static_cast<size_t>(width), kRedWord);
  for (const int x : blue)
    words[static_cast<size_t>(x)] = kBlueWord;
  return words;
}

// Built in a function: GCC 12 takes nested braces of vectors here for uninitialised when it
// optimises.
std::vector<FitCase> FitCases() {
  std::vector<PixelWord> narrow{kRedWord, kBlueWord, kWhiteWord, kWhiteWord};
  narrow.resize(12, kWhiteWord);
  return {
      // The columns past a classic table's 255 are walked like any other.
      FitCase{"WiderThanAClassicTable", 300, 1, Row(300, {0, 254, 255, 256, 299}),
              RowWords(300, {0, 254, 255, 256, 299})},
      FitCase{"OneColumn", 1, 1, Row(1, {0}), {kBlueWord}},
      // What the reader does not hand over reads as white, as outside a surface.
      FitCase{"NarrowerAndShorterRows", 4, 3, Row(2, {1}), narrow},
      FitCase{"RowsPastTheHeightLeftOut",
              2,
              1,
              {2, 3, {kBlue, kRed, kRed, kRed, kRed, kRed}},
              {kBlueWord, kRedWord}},
  };
}

INSTANTIATE_TEST_SUITE_P(Fits, TableWalkTest, ::testing::ValuesIn(FitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark

// A reader's rows as a conversion reads them (SourceOf): every column of rows of any width, and
// exactly the picture's size whatever rows the reader hands over, packed as an RGB565 table's
// words.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "format/PixelWord.h"
#include "format/Rgb565Quantiser.h"
#include "open/OpenPicture.h"
#include "tests/support/FakePicture.h"

namespace quillark {
namespace {

struct FitCase {
  const char* name;
  int width, height;  // the picture's, as its header gives it
  Raster picture;     // what the reader hands over
  std::vector<PixelWord> words;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

// The words of the rows the source hands over, which must come from the top, each row whole.
std::vector<PixelWord> Words(const FitCase& c) {
  struct Collected final : RowSink {
    explicit Collected(int width) : quantiser(Dither::None, width), row(width) {}
    void TakeRow(int y, const uint32_t* colours, const uint8_t*) override {
      EXPECT_EQ(y, rows++);
      quantiser.Quantise(y, colours, nullptr, row.data());
      words.insert(words.end(), row.begin(), row.end());
    }
    Rgb565Quantiser quantiser;
    std::vector<uint32_t> row;
    int rows = 0;
    std::vector<PixelWord> words;
  } collected(c.width);
  const std::unique_ptr<RowSource> source =
      SourceOf(std::make_unique<testing::FakePicture>(c.picture), {c.width, c.height});
  EXPECT_EQ(source->Size().width, c.width);
  EXPECT_EQ(source->Size().height, c.height);
  source->ReadRows(collected);
  EXPECT_EQ(collected.rows, c.height);
  return collected.words;
}

class SourceRowsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(SourceRowsTest, HandsOnExactlyThePicturesPixels) {
  const FitCase& c = GetParam();
  EXPECT_EQ(Words(c), c.words);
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
      // The columns past a classic table's 255 are handed on like any other.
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

INSTANTIATE_TEST_SUITE_P(Fits, SourceRowsTest, ::testing::ValuesIn(FitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark

#include <gtest/gtest.h>

#include <cstdio>

#include "convert/ConvertPicture.h"
#include "tests/app/TableFile.h"
#include "tests/support/ExpectedWords.h"
#include "tests/support/FakePicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakePicture;
using testing::ReadFile;
using testing::TempDir;

// Packs to 0x0200, which swapped is 0x0002: the count of the run before it.
constexpr uint32_t kGreen64 = RGB(0, 64, 0);
constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);
constexpr uint32_t kWhite = RGB(255, 255, 255);
FakePicture kPicture({4,
                      3,
                      {kBlack, kBlack, kGreen64, kRed,  //
                       kRed, kRed, kRed, kWhite,        //
                       kBlue, kGreen64, kGreen64, kBlack}});

struct Table : TableWordSink {
  void TakeWord(PixelWord word) override { words.push_back(word); }

  std::string text;
  std::vector<PixelWord> words;
  uint32_t length = 0;
};

Table Convert(bool compressed, bool swapBytes) {
  TempDir dir;
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", compressed, 4, 3};
  request.swapBytes = swapBytes;
  TextFile file;
  Table table;
  table.length = ConvertPicture(kPicture, file, request, &table);
  table.text = ReadFile(dir / "pic.c");
  return table;
}

// The text with its words after the size word replaced, in order, by those of `words`.
std::string WithWords(std::string text, const std::vector<PixelWord>& words) {
  size_t at = text.find("0x", text.find("0x") + 2);
  for (size_t i = 1; i < words.size(); ++i, at = text.find("0x", at + 6)) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", words[i]);
    text.replace(at + 2, 4, digits);
  }
  return text;
}

class SwappedTableTest : public ::testing::TestWithParam<bool> {};

TEST_P(SwappedTableTest, SwapsEveryPixelWordAndNothingElse) {
  const bool compressed = GetParam();
  const Table natural = Convert(compressed, false);
  const Table swapped = Convert(compressed, true);

  // The words handed back are those of the file.
  EXPECT_EQ(testing::ParseTable(natural.text).words, natural.words);
  EXPECT_EQ(natural.length, natural.words.size());

  EXPECT_EQ(swapped.words, testing::PixelWordsSwapped(natural.words, compressed));
  EXPECT_EQ(swapped.text, WithWords(natural.text, swapped.words));
  EXPECT_EQ(swapped.length, natural.length);
}

INSTANTIATE_TEST_SUITE_P(Tables, SwappedTableTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Compressed" : "Plain"; });

}  // namespace
}  // namespace quillark

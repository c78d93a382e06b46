#include <gtest/gtest.h>

#include <cstdio>

#include "convert/Convert.h"
#include "tests/app/TableFile.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/ExpectedWords.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakeSource;
using testing::ReadFile;
using testing::TempDir;

// Packs to 0x0200, which swapped is 0x0002: the count of the run before it.
constexpr uint32_t kGreen64 = RGB(0, 64, 0);
constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);
constexpr uint32_t kWhite = RGB(255, 255, 255);
const Raster kPicture{4,
                      3,
                      {kBlack, kBlack, kGreen64, kRed,  //
                       kRed, kRed, kRed, kWhite,        //
                       kBlue, kGreen64, kGreen64, kBlack}};

struct Table {
  std::string text;
  std::vector<uint16_t> words;  // read back from the text, header first
  size_t length = 0;            // as the conversion counted it
};

Table Converted(bool compressed, bool swapBytes) {
  TempDir dir;
  Request request = testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic");
  request.choices.compressed = compressed;
  request.choices.swapBytes = swapBytes;
  FakeSource picture(kPicture);
  Table table;
  table.length = Convert(request, picture).units;
  table.text = ReadFile(dir / "pic.c");
  table.words = testing::ParseTable(table.text).words;
  return table;
}

// The text with its words after the size word replaced, in order, by those of `words`.
std::string WithWords(std::string text, const std::vector<uint16_t>& words) {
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
  const Table natural = Converted(compressed, false);
  const Table swapped = Converted(compressed, true);

  // The length counted is the file's.
  EXPECT_EQ(natural.length, natural.words.size());
  // The picture's own words, before they are swapped.
  const std::vector<uint16_t> pixels{0x0000, 0x0000, 0x0200, 0xF800, 0xF800, 0xF800,
                                     0xF800, 0xFFFF, 0x001F, 0x0200, 0x0200, 0x0000};
  std::vector<uint16_t> body(natural.words.begin() + 1, natural.words.end());
  EXPECT_EQ(body, compressed ? testing::RunLengthBody(pixels) : pixels);

  EXPECT_EQ(swapped.words, testing::PixelWordsSwapped(natural.words, compressed));
  EXPECT_EQ(swapped.text, WithWords(natural.text, swapped.words));
  EXPECT_EQ(swapped.length, natural.length);
}

INSTANTIATE_TEST_SUITE_P(Tables, SwappedTableTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Compressed" : "Plain"; });

}  // namespace
}  // namespace quillark

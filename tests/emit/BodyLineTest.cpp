#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "emit/BodyLine.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

// One line by FormatBodyLines.
void FormatOneLine(const PixelWord* words, char* text) {
  FormatBodyLines(words, 1, text);
}

std::string ModelLine(const std::array<PixelWord, kBodyLineWords>& words) {
  std::string line;
  for (const PixelWord word : words) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X,", word);
    line += text;
  }
  return line + "\r\n";
}

// Both forms against printf's, on the words whose digits are the extremes and on many more.
TEST(BodyLineTest, BothFormsWritePrintfsDigits) {
  std::array<std::array<PixelWord, kBodyLineWords>, 3> lines = {{
      {0x0000, 0xFFFF, 0x0009, 0x000A, 0x9000, 0xA000, 0x1234, 0xABCD},
      {0xF800, 0x07E0, 0x001F, 0x8410, 0x5A5A, 0xA5A5, 0x0F0F, 0xF0F0},
  }};
  testing::Xorshift random;
  for (int round = 0; round < 2000; ++round) {
    for (PixelWord& word : lines[2])
      word = static_cast<PixelWord>(random.Next());
    for (const auto& words : lines) {
      const std::string expected = ModelLine(words);
      for (auto format : {FormatOneLine, FormatBodyLineByWords}) {
        // The line end is followed by what FormatBodyLine may write past it.
        std::string text(kBodyLineLength + kBodyLineOverrun, '#');
        format(words.data(), text.data());
        ASSERT_EQ(text.substr(0, kBodyLineLength), expected);
      }
    }
  }
}

// Lines formatted together, as the processor's widest form takes them in pairs, are each the
// line formatted alone: odd and even counts, the last line's overrun included.
TEST(BodyLineTest, LinesTogetherAreEachLineAlone) {
  testing::Xorshift random;
  for (const size_t lines : {size_t{1}, size_t{2}, size_t{3}, size_t{8}, size_t{65}}) {
    std::vector<PixelWord> words(lines * kBodyLineWords);
    for (PixelWord& word : words)
      word = static_cast<PixelWord>(random.Next());
    std::string together(lines * kBodyLineLength + kBodyLineOverrun, '#');
    FormatBodyLines(words.data(), lines, together.data());
    std::string alone;
    for (size_t line = 0; line < lines; ++line) {
      std::array<PixelWord, kBodyLineWords> one;
      std::copy_n(words.begin() + static_cast<ptrdiff_t>(line * kBodyLineWords), kBodyLineWords,
                  one.begin());
      alone += ModelLine(one);
    }
    EXPECT_EQ(together.substr(0, alone.size()), alone) << lines << " lines";
  }
}

// The portable form leaves what follows the line alone.
TEST(BodyLineTest, WordByWordFormWritesNothingPastTheLine) {
  const std::array<PixelWord, kBodyLineWords> words{};
  std::string text(kBodyLineLength + kBodyLineOverrun, '#');
  FormatBodyLineByWords(words.data(), text.data());
  EXPECT_EQ(text.substr(kBodyLineLength), std::string(kBodyLineOverrun, '#'));
}

}  // namespace
}  // namespace quillark

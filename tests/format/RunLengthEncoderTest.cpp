#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "format/DataSink.h"
#include "format/RunLengthEncoder.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

class RecordingSink final : public DataSink {
 public:
  void Take(const DataUnit* units, size_t count) override {
    words.insert(words.end(), units, units + count);
  }
  std::vector<PixelWord> words;
};

constexpr PixelWord A = 0x1111, B = 0x2222, C = 0x3333;
constexpr PixelWord kRed = 0xF800, kBlue = 0x001F, kWhite = 0xFFFF;

struct RunCase {
  const char* name;
  std::vector<PixelWord> pixels;
  std::vector<PixelWord> stream;
};

void PrintTo(const RunCase& c, std::ostream* out) {
  *out << c.name;
}

// The stream and its length in words for pixels handed over in pieces of `piece` (0: at once).
std::pair<std::vector<PixelWord>, uint32_t> Encoded(const std::vector<PixelWord>& pixels,
                                                    size_t piece = 0) {
  RecordingSink sink;
  RunLengthEncoder encoder(sink);
  if (piece == 0) piece = std::max<size_t>(pixels.size(), 1);
  for (size_t start = 0; start < pixels.size(); start += piece) {
    encoder.Take(pixels.data() + start, std::min(piece, pixels.size() - start));
  }
  const uint32_t length = static_cast<uint32_t>(encoder.Finish());
  return {sink.words, length};
}

class EncodeRunsTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(EncodeRunsTest, WritesItemsAndCountsTheirWordsWhateverThePieces) {
  const RunCase& c = GetParam();
  // Runs go on across rows, whatever their width.
  for (const size_t piece : {size_t{0}, size_t{1}, size_t{2}, size_t{3}}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    const auto [stream, length] = Encoded(c.pixels, piece);
    EXPECT_EQ(stream, c.stream);
    EXPECT_EQ(length, c.stream.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, EncodeRunsTest,
    ::testing::Values(
        RunCase{"NoPixels", {}, {}}, RunCase{"OnePixel", {A}, {A}},
        RunCase{"RunThenLiteral", {kRed, kRed, kBlue}, {kRed, kRed, 0x0002, kBlue}},
        RunCase{"LiteralsThenRun", {A, B, C, C}, {A, B, C, C, 0x0002}},
        RunCase{"RunOfTwoThenLiteral", {A, A, B}, {A, A, 0x0002, B}},
        RunCase{"TenEqualPixels", std::vector<PixelWord>(10, kWhite), {kWhite, kWhite, 0x000A}},
        RunCase{"PixelEqualToTheRunLengthAfterARun",
                {0, 0, 0, 0, 0, 0x0005},
                {0x0000, 0x0000, 0x0005, 0x0005}},
        RunCase{"AlternatingPairs", {A, A, B, B, A, A}, {A, A, 2, B, B, 2, A, A, 2}},
        RunCase{"NoEqualNeighbours", {A, B, A, B}, {A, B, A, B}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<PixelWord> Then(std::vector<PixelWord> pixels, const std::vector<PixelWord>& more) {
  pixels.insert(pixels.end(), more.begin(), more.end());
  return pixels;
}

// A count is one word: longer stretches are runs of 65,535 and the rest.
INSTANTIATE_TEST_SUITE_P(
    LongRuns, EncodeRunsTest,
    ::testing::Values(
        RunCase{"LongestRun", std::vector<PixelWord>(65535, A), {A, A, 65535}},
        RunCase{"RestOfOnePixelIsASingleWord", std::vector<PixelWord>(65536, A), {A, A, 65535, A}},
        RunCase{"RestOfTwoPixelsIsARun",
                Then(std::vector<PixelWord>(65537, A), {B}),
                {A, A, 65535, A, A, 2, B}},
        RunCase{"TwoLongestRuns",
                Then({B}, std::vector<PixelWord>(131070, A)),
                {B, A, A, 65535, A, A, 65535}},
        RunCase{"RestBeforeAnotherColour",
                Then(std::vector<PixelWord>(65536, A), {B, B}),
                {A, A, 65535, A, B, B, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stream as the format defines it, one stretch of equal pixels at a time.
std::vector<PixelWord> ModelStream(const std::vector<PixelWord>& pixels) {
  std::vector<PixelWord> stream;
  for (size_t start = 0; start < pixels.size();) {
    size_t end = start;
    while (end < pixels.size() && pixels[end] == pixels[start])
      ++end;
    for (size_t left = end - start; left > 0;) {
      const size_t run = std::min<size_t>(left, 65535);
      stream.push_back(pixels[start]);
      if (run > 1) stream.insert(stream.end(), {pixels[start], static_cast<PixelWord>(run)});
      left -= run;
    }
    start = end;
  }
  return stream;
}

// Single pixels among runs of every short length, many times the words the encoder holds
// before it hands them on, in rows of several widths.
TEST(EncodeRunsTest, MixedStretchesMatchTheModelWhateverTheRows) {
  testing::Xorshift random;
  std::vector<PixelWord> pixels;
  while (pixels.size() < 40000) {
    const PixelWord colour = static_cast<PixelWord>(random.Below(4) == 0 ? A : random.Next());
    pixels.insert(pixels.end(), random.Below(3) == 0 ? 1 + random.Below(12) : 1, colour);
  }
  const std::vector<PixelWord> expected = ModelStream(pixels);
  for (const size_t piece : {size_t{0}, size_t{7}, size_t{9}, size_t{255}, size_t{800}}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    const auto [stream, length] = Encoded(pixels, piece);
    EXPECT_EQ(stream, expected);
    EXPECT_EQ(length, expected.size());
  }
}

// A stretch of every length up to 70 at every place in a row of otherwise different pixels,
// rows just long enough for one window of 64 and longer: stretches that end on a window's
// last pixel, start on it, fill it or go on past it, and stretches among the row's last
// pixels, which go on into the next row.
TEST(EncodeRunsTest, StretchesAtEveryPlaceMatchTheModel) {
  for (const size_t width : {size_t{72}, size_t{73}, size_t{136}, size_t{200}}) {
    for (size_t start = 0; start < 80; ++start) {
      for (size_t length = 1; length <= 70; ++length) {
        std::vector<PixelWord> pixels(2 * width);
        for (size_t i = 0; i < pixels.size(); ++i)
          pixels[i] = static_cast<PixelWord>(i);
        for (size_t i = start; i < std::min(start + length, pixels.size()); ++i)
          pixels[i] = kWhite;
        ASSERT_EQ(Encoded(pixels, width).first, ModelStream(pixels))
            << "width " << width << ", stretch of " << length << " from " << start;
      }
    }
  }
}

TEST(EncodeRunsTest, LongestRunFillsTheLargestPicture) {
  EXPECT_EQ(Encoded(std::vector<PixelWord>(255 * 255, kWhite), 255).first,
            (std::vector<PixelWord>{kWhite, kWhite, 65025}));
}

TEST(EncodeRunsTest, LengthDoesNotWrapPast65535Words) {
  // Two-pixel runs of alternating colours: three words for every two pixels.
  std::vector<PixelWord> pixels(254 * 240);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = (i / 2) % 2 ? A : B;
  const uint32_t length = Encoded(pixels, 254).second;
  EXPECT_EQ(length, pixels.size() / 2 * 3);
  EXPECT_GT(length, 65535u);
}

}  // namespace
}  // namespace quillark

/*
 * Checks the word stream EncodeRuns makes from pixels: a lone pixel is written as itself, while a
 * run of two or more becomes its pixel twice and then the run's full length. RecordingSink keeps
 * the words in order for comparison, and the size counter must grow by one for each word written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "table/RunLengthEncoder.h"

namespace quillark {
namespace {

class RecordingSink {
 public:
  void WriteWord(PixelWord word) { words.push_back(word); }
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

class EncodeRunsTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(EncodeRunsTest, WritesItemsAndCountsTheirWords) {
  const RunCase& c = GetParam();
  // The buffer has room for at least 255 * 255 words, so it is kept off the stack.
  auto buffer = std::make_unique<PixelBuffer>();
  buffer->fill(0);
  std::copy(c.pixels.begin(), c.pixels.end(), buffer->begin());
  // Whatever follows the last pixel must not join a run.
  (*buffer)[c.pixels.size()] = c.pixels.empty() ? 0 : c.pixels.back();

  RecordingSink sink;
  uint32_t sizeCounter = 1;
  // For {A} the buffer now starts A, A with a count of 1: an encoder that looked past the count
  // would write A, A, 2 instead of A.
  EncodeRuns(*buffer, static_cast<uint32_t>(c.pixels.size()), sizeCounter, sink);
  EXPECT_EQ(sink.words, c.stream);
  // Starting at 1 shows that the encoder adds to the counter and does not reset it.
  EXPECT_EQ(sizeCounter, 1 + c.stream.size());
}

// A length needs no marker, as it always follows two equal words. Five zeros and a pixel 0x0005
// give 0, 0, 5, 5: the first 5 is the length, the second the pixel.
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

TEST(EncodeRunsTest, LongestRunFillsTheLargestPicture) {
  auto buffer = std::make_unique<PixelBuffer>();
  buffer->fill(kWhite);
  RecordingSink sink;
  uint32_t sizeCounter = 1;
  EncodeRuns(*buffer, 255 * 255, sizeCounter, sink);
  // 255 * 255 = 65025 still fits a 16-bit word, so the largest picture never needs its run split.
  EXPECT_EQ(sink.words, (std::vector<PixelWord>{kWhite, kWhite, 65025}));
}

TEST(EncodeRunsTest, SizeCounterDoesNotWrapPast65535Words) {
  // Two-pixel runs of alternating colours: three words for every two pixels.
  auto buffer = std::make_unique<PixelBuffer>();
  // 60960 pixels make 30480 runs of three words, 91440 in all, so the counter ends at 91441.
  const uint32_t count = 254 * 240;
  for (uint32_t i = 0; i < count; ++i)
    (*buffer)[i] = (i / 2) % 2 ? A : B;
  RecordingSink sink;
  uint32_t sizeCounter = 1;
  EncodeRuns(*buffer, count, sizeCounter, sink);
  EXPECT_EQ(sizeCounter, 1 + count / 2 * 3);
  EXPECT_GT(sizeCounter, 65535u);
}

}  // namespace
}  // namespace quillark

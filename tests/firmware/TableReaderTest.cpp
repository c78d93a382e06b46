#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "firmware/quillark_table.h"
#include "tests/firmware/GuardedArray.h"

namespace {

using GuardedWords = quillark_test::Guarded<uint16_t>;
using GuardedBytes = quillark_test::Guarded<uint8_t>;

constexpr uint16_t A = 0x1111, B = 0x2222, C = 0x3333;
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F, kWhite = 0xFFFF;

struct ColourRun {
  uint16_t colour;
  uint16_t count;
  bool operator==(const ColourRun& other) const {
    return colour == other.colour && count == other.count;
  }
};

void PrintTo(const ColourRun& run, std::ostream* out) {
  *out << std::hex << "{0x" << run.colour << ", " << std::dec << run.count << "}";
}

std::vector<uint16_t> Expand(const std::vector<ColourRun>& runs) {
  std::vector<uint16_t> pixels;
  for (const ColourRun& run : runs)
    pixels.insert(pixels.end(), run.count, run.colour);
  return pixels;
}

// The pixels a reader yields up to its end, where it must stay.
std::vector<uint16_t> ReadPixels(quillark_reader& reader,
                                 int (*next)(quillark_reader*, uint16_t*)) {
  std::vector<uint16_t> pixels;
  uint16_t pixel = 0;
  while (next(&reader, &pixel))
    pixels.push_back(pixel);
  EXPECT_EQ(next(&reader, &pixel), 0) << "reading on after the end";
  return pixels;
}

struct CompressedCase {
  const char* name;
  std::vector<uint16_t> table;
  std::vector<ColourRun> runs;
  uint16_t pixelsMissing;
};

void PrintTo(const CompressedCase& c, std::ostream* out) {
  *out << c.name;
}

class CompressedReaderTest : public ::testing::TestWithParam<CompressedCase> {};

TEST_P(CompressedReaderTest, YieldsTheRunsOfTheTable) {
  const CompressedCase& c = GetParam();
  const GuardedWords table(c.table);
  quillark_reader reader = table.Begin();
  std::vector<ColourRun> runs;
  uint16_t colour = 0;
  while (const uint16_t count = quillark_next_run(&reader, &colour))
    runs.push_back({colour, count});
  EXPECT_EQ(runs, c.runs);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 0) << "reading on after the end";
  EXPECT_EQ(quillark_pixels_left(&reader), c.pixelsMissing);
}

TEST_P(CompressedReaderTest, YieldsThePixelsOfTheTable) {
  const CompressedCase& c = GetParam();
  const GuardedWords table(c.table);
  quillark_reader reader = table.Begin();
  EXPECT_EQ(ReadPixels(reader, quillark_next_compressed), Expand(c.runs));
  EXPECT_EQ(quillark_pixels_left(&reader), c.pixelsMissing);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CompressedReaderTest,
    ::testing::Values(
        CompressedCase{"OnePixel", {0x0101, A}, {{A, 1}}, 0},
        CompressedCase{
            "RunThenLiteral", {0x0301, kRed, kRed, 0x0002, kBlue}, {{kRed, 2}, {kBlue, 1}}, 0},
        CompressedCase{"LiteralsThenRun", {0x0401, A, B, C, C, 2}, {{A, 1}, {B, 1}, {C, 2}}, 0},
        CompressedCase{"RunFollowedByAPixelEqualToItsCount",
                       {0x0601, 0x0000, 0x0000, 0x0005, 0x0005},
                       {{0x0000, 5}, {0x0005, 1}},
                       0},
        CompressedCase{
            "TwoPixelRuns", {0x0302, A, A, 2, B, B, 2, A, A, 2}, {{A, 2}, {B, 2}, {A, 2}}, 0},
        // Rows A B B and B B C: the run of B goes on across the row boundary.
        CompressedCase{"RunAcrossRows", {0x0302, A, B, B, 4, C}, {{A, 1}, {B, 4}, {C, 1}}, 0},
        CompressedCase{
            "OneRunFillsTheLargestPicture", {0xFFFF, kWhite, kWhite, 65025}, {{kWhite, 65025}}, 0},
        // Damaged tables.
        CompressedCase{"NoWordsAtAll", {}, {}, 0},
        CompressedCase{"OnlyTheSizeWord", {0x0201}, {}, 2},
        CompressedCase{"EndsInsideTheLiterals", {0x0401, A, B}, {{A, 1}, {B, 1}}, 2},
        CompressedCase{"EndsBeforeARunsCount", {0x0401, A, B, B}, {{A, 1}}, 3},
        CompressedCase{"RunBeyondThePicture", {0x0201, A, A, 9, B}, {{A, 2}}, 0},
        CompressedCase{
            "RunBeyondTheRestOfThePicture", {0x0301, B, A, A, 0xFFFF}, {{B, 1}, {A, 2}}, 0},
        CompressedCase{"ItemsBeyondThePicture", {0x0101, A, B, C}, {{A, 1}}, 0},
        CompressedCase{"ZeroCountYieldsNothing", {0x0301, A, A, 0, B, C, C, 0}, {{B, 1}}, 2},
        CompressedCase{"OnlyZeroCounts", {0x0201, A, A, 0, B, B, 0}, {}, 2},
        CompressedCase{"ZeroWidth", {0x0003, A, B}, {}, 0},
        CompressedCase{"ZeroHeight", {0x0300, A, B}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompressedReaderTest, RunReaderFinishesTheRunThePixelReaderStarted) {
  const GuardedWords table({0x0601, A, A, 5, B});
  quillark_reader reader = table.Begin();
  uint16_t colour = 0;
  ASSERT_EQ(quillark_next_compressed(&reader, &colour), 1);
  ASSERT_EQ(quillark_next_compressed(&reader, &colour), 1);
  EXPECT_EQ(quillark_pixels_left(&reader), 4);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 3);
  EXPECT_EQ(colour, A);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 1);
  EXPECT_EQ(colour, B);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 0);
}

struct PlainCase {
  const char* name;
  std::vector<uint16_t> table;
  std::vector<uint16_t> pixels;
  uint16_t pixelsMissing;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
  *out << c.name;
}

class PlainReaderTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainReaderTest, YieldsThePixelsOfTheTable) {
  const PlainCase& c = GetParam();
  const GuardedWords table(c.table);
  quillark_reader reader = table.Begin();
  EXPECT_EQ(ReadPixels(reader, quillark_next_plain), c.pixels);
  EXPECT_EQ(quillark_pixels_left(&reader), c.pixelsMissing);
}

INSTANTIATE_TEST_SUITE_P(Tables, PlainReaderTest,
                         ::testing::Values(
                             // Equal neighbours are plain pixels here, not a run.
                             PlainCase{"TwoByTwo", {0x0202, A, A, 2, B}, {A, A, 2, B}, 0},
                             PlainCase{"NoWordsAtAll", {}, {}, 0},
                             PlainCase{"OnlyTheSizeWord", {0x0102}, {}, 2},
                             PlainCase{"EndsEarly", {0x0202, A, B}, {A, B}, 2},
                             PlainCase{"WordsBeyondThePicture", {0x0101, A, B}, {A}, 0},
                             PlainCase{"ZeroWidth", {0x0005, A}, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableSizeTest, WidthIsTheHighByteAndHeightTheLow) {
  const GuardedWords table({0xC850});
  const quillark_reader reader = table.Begin();
  EXPECT_EQ(reader.width, 200);
  EXPECT_EQ(reader.height, 80);
  EXPECT_EQ(quillark_pixels_left(&reader), 200 * 80);
}

TEST(TableSizeTest, EmptyTableHasNoSize) {
  const GuardedWords table({});
  const quillark_reader reader = table.Begin();
  EXPECT_EQ(reader.width, 0);
  EXPECT_EQ(reader.height, 0);
}

struct MaskCase {
  const char* name;
  uint8_t width;
  std::vector<uint8_t> bytes;
  std::vector<std::string> rows;  // '#' opaque, '.' transparent
};

void PrintTo(const MaskCase& c, std::ostream* out) {
  *out << c.name;
}

class MaskReaderTest : public ::testing::TestWithParam<MaskCase> {};

// Every pixel of the mask, the ring of pixels around it and coordinates far outside it.
TEST_P(MaskReaderTest, AnswersEachPixelAndNothingOutside) {
  const MaskCase& c = GetParam();
  const GuardedBytes mask(c.bytes);
  const int height = static_cast<int>(c.rows.size());
  for (int y = -2; y <= height + 1; ++y) {
    for (int x = -2; x <= c.width + 1; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < c.width && y < height;
      const int expected = inside && c.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
      EXPECT_EQ(mask.Opaque(c.width, x, y), expected) << "x " << x << ", y " << y;
    }
  }
  for (const int far : {255, 256, 1000, 32767, -32768}) {
    EXPECT_EQ(mask.Opaque(c.width, far, 0), 0) << "x " << far;
    EXPECT_EQ(mask.Opaque(c.width, 0, far), 0) << "y " << far;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskReaderTest,
    ::testing::Values(
        // Padding bits set to 1 belong to no pixel.
        MaskCase{"Width1", 1, {0b1011'1111, 0b0111'1111, 0b1000'0000}, {"#", ".", "#"}},
        MaskCase{"Width7", 7, {0b1011'0011, 0b0100'1100}, {"#.##..#", ".#..##."}},
        MaskCase{"Width8", 8, {0b1010'0101, 0b0000'1111}, {"#.#..#.#", "....####"}},
        MaskCase{"Width9",
                 9,
                 {0b1111'1111, 0b1000'0000, 0b0000'0000, 0b0111'1111},
                 {"#########", "........."}},
        MaskCase{"Width17",
                 17,
                 {0b1000'0000, 0b0000'0001, 0b1000'0000, 0b0101'0101, 0b1010'1010, 0b0111'1111},
                 {"#..............##", ".#.#.#.##.#.#.#.."}},
        // The second row's last byte is missing: its pixel reads as transparent.
        MaskCase{
            "EndsEarly", 9, {0b1111'1111, 0b1000'0000, 0b1111'1111}, {"#########", "########."}},
        MaskCase{"NoBytesAtAll", 8, {}, {"........"}},
        // A picture without columns has no pixels, whatever its bytes.
        MaskCase{"ZeroWidth", 0, {0b1111'1111}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

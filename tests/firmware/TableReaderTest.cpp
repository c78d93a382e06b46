/*
 * Feeds small hand-written tables and masks to the readers of quillark_table.h and checks what
 * comes out, where reading stops and how many pixels are then still owed. The table tests start
 * from a fresh reader given by Begin, because a reader carries its position and moves on with the
 * calls that take its address. In the parameterised tests a case struct holds the input and the
 * expected result, PrintTo gives the case a readable name in a failure, and one body runs over the
 * listed cases. Damaged tables stand beside good ones and must end early or read as empty.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "firmware/quillark_table.h"
#include "tests/firmware/GuardedArray.h"

namespace {

using GuardedWords = quillark_test::Guarded<uint16_t>;
using GuardedBytes = quillark_test::Guarded<uint8_t>;

// Both bytes of these words are equal, so they look the same with their bytes swapped; a case
// about byte order needs a word such as 0x00F8 instead.
constexpr uint16_t A = 0x1111, B = 0x2222, C = 0x3333;
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F, kWhite = 0xFFFF;

// The count has 16 bits, so one run holds at most 65,535 pixels and a longer stretch needs
// several.
struct ColourRun {
  uint16_t colour;
  uint16_t count;
  bool operator==(const ColourRun& other) const {
    return colour == other.colour && count == other.count;
  }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
// std::hex sticks to the stream, and without std::dec a count of 10 would print as "a".
void PrintTo(const ColourRun& run, std::ostream* out) {
  *out << std::hex << "{0x" << run.colour << ", " << std::dec << run.count << "}";
}

// Lets one list of expected runs serve the pixel test too: {A, 1}, {B, 2} becomes A B B.
std::vector<uint16_t> Expand(const std::vector<ColourRun>& runs) {
  std::vector<uint16_t> pixels;
  for (const ColourRun& run : runs)
    pixels.insert(pixels.end(), run.count, run.colour);
  return pixels;
}

// The pixels a reader yields up to its end, where it must stay.
std::vector<uint16_t> ReadPixels(quillark_reader& reader,
                                 int (*next)(quillark_reader*, uint16_t*)) {
  // The reader comes in by reference, so that the caller can ask it afterwards how many pixels are
  // left.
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
  // Width times height less the pixels yielded: a 4 x 1 table that ends after two literals misses
  // 2. It is 0 when the header gives no usable size, since nothing is owed then.
  uint32_t pixelsMissing;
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
  // A count of 0 means the end, so a run stored with count 0 can't be handed out; the reader has
  // to skip it and go on to the next item.
  while (const uint16_t count = quillark_next_run(&reader, &colour))
    runs.push_back({colour, count});
  EXPECT_EQ(runs, c.runs);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 0) << "reading on after the end";
  EXPECT_EQ(quillark_pixels_left(&reader), c.pixelsMissing);
}

// Runs the same cases through the pixel reader, which must agree with the run reader on both the
// pixels and the number left over.
TEST_P(CompressedReaderTest, YieldsThePixelsOfTheTable) {
  const CompressedCase& c = GetParam();
  const GuardedWords table(c.table);
  quillark_reader reader = table.Begin();
  EXPECT_EQ(ReadPixels(reader, quillark_next_compressed), Expand(c.runs));
  EXPECT_EQ(quillark_pixels_left(&reader), c.pixelsMissing);
}

// A colour standing once is one pixel; the same word twice is followed by the length of the whole
// run, so B B 4 is four pixels, not six. The word after a count starts a new item, even if it
// equals that count. A run longer than the rest of the picture is cut: 0x0201 is 2 x 1, so A A 9
// yields two pixels. A pair whose count is missing yields nothing. In ExtendedEndsEarly the u
// suffixes keep the product unsigned, as 65535 * 65535 doesn't fit a 32-bit int.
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
        CompressedCase{"ZeroHeight", {0x0300, A, B}, {}, 0},
        // Extended tables: 0x0000, the format word, the width, the height.
        CompressedCase{"Extended",
                       {0x0000, 0x5101, 3, 1, kRed, kRed, 0x0002, kBlue},
                       {{kRed, 2}, {kBlue, 1}},
                       0},
        CompressedCase{"ExtendedSwapped", {0x0000, 0x5103, 1, 2, A, B}, {{A, 1}, {B, 1}}, 0},
        // More pixels than 16 bits count, in runs of at most 65,535.
        CompressedCase{"ExtendedLargestRuns",
                       {0x0000, 0x5101, 0xFFFF, 2, A, A, 0xFFFF, B, B, 0xFFFF},
                       {{A, 65535}, {B, 65535}},
                       0},
        CompressedCase{"ExtendedEndsEarly",
                       {0x0000, 0x5101, 0xFFFF, 0xFFFF, A, A, 0xFFFF},
                       {{A, 65535}},
                       65535u * 65535u - 65535u},
        CompressedCase{"OnlyTheExtendedHeader", {0x0000, 0x5101, 2, 1}, {}, 2},
        CompressedCase{"ExtendedHeaderCutShort", {0x0000, 0x5101, 1}, {}, 0},
        CompressedCase{"UnknownFormat", {0x0000, 0x5201, 1, 1, A}, {}, 0},
        CompressedCase{"UnknownStorageFlag", {0x0000, 0x5105, 1, 1, A}, {}, 0},
        CompressedCase{"ClassicFormatWord", {0x0000, 0x0101, 1, 1, A}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both readers keep their place within a run in the same quillark_reader, so a caller may change
// from one to the other halfway. The table is 6 x 1: five A, then one B.
TEST(CompressedReaderTest, RunReaderFinishesTheRunThePixelReaderStarted) {
  const GuardedWords table({0x0601, A, A, 5, B});
  quillark_reader reader = table.Begin();
  uint16_t colour = 0;
  ASSERT_EQ(quillark_next_compressed(&reader, &colour), 1);
  ASSERT_EQ(quillark_next_compressed(&reader, &colour), 1);
  // Two of the six pixels are gone, which leaves three A and one B.
  EXPECT_EQ(quillark_pixels_left(&reader), 4);
  // The rest of the run, 5 - 2, and not the stored count.
  EXPECT_EQ(quillark_next_run(&reader, &colour), 3);
  EXPECT_EQ(colour, A);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 1);
  EXPECT_EQ(colour, B);
  EXPECT_EQ(quillark_next_run(&reader, &colour), 0);
}

// Expects pixels instead of runs, because a plain body holds one word for each pixel and no
// counts.
struct PlainCase {
  const char* name;
  std::vector<uint16_t> table;
  std::vector<uint16_t> pixels;
  uint32_t pixelsMissing;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
  *out << c.name;
}

class PlainReaderTest : public ::testing::TestWithParam<PlainCase> {};

// Words past the picture's size must be left unread, and a table that is too short must stop at
// its last word with the remainder still counted as left.
TEST_P(PlainReaderTest, YieldsThePixelsOfTheTable) {
  const PlainCase& c = GetParam();
  const GuardedWords table(c.table);
  quillark_reader reader = table.Begin();
  EXPECT_EQ(ReadPixels(reader, quillark_next_plain), c.pixels);
  EXPECT_EQ(quillark_pixels_left(&reader), c.pixelsMissing);
}

// ExtendedEndsEarly has a width of 300, which a classic size byte can't hold: one word is there,
// so 299 pixels are missing.
INSTANTIATE_TEST_SUITE_P(Tables, PlainReaderTest,
                         ::testing::Values(
                             // Equal neighbours are plain pixels here, not a run.
                             PlainCase{"TwoByTwo", {0x0202, A, A, 2, B}, {A, A, 2, B}, 0},
                             PlainCase{"NoWordsAtAll", {}, {}, 0},
                             PlainCase{"OnlyTheSizeWord", {0x0102}, {}, 2},
                             PlainCase{"EndsEarly", {0x0202, A, B}, {A, B}, 2},
                             PlainCase{"WordsBeyondThePicture", {0x0101, A, B}, {A}, 0},
                             PlainCase{"ZeroWidth", {0x0005, A}, {}, 0},
                             PlainCase{"Extended", {0x0000, 0x5100, 2, 1, A, A}, {A, A}, 0},
                             PlainCase{"ExtendedEndsEarly", {0x0000, 0x5100, 300, 1, A}, {A}, 299},
                             PlainCase{"UnknownFormat", {0x0000, 0x5300, 1, 1, A}, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// 0xC8 is 200 and 0x50 is 80. With a byte for each side, a classic table reaches at most 255 x
// 255.
TEST(TableSizeTest, WidthIsTheHighByteAndHeightTheLow) {
  const GuardedWords table({0xC850});
  const quillark_reader reader = table.Begin();
  EXPECT_EQ(reader.width, 200);
  EXPECT_EQ(reader.height, 80);
  EXPECT_EQ(quillark_pixels_left(&reader), 200 * 80);
}

// Without a size word there is nothing to take a size from, so both sides must come out as 0.
TEST(TableSizeTest, EmptyTableHasNoSize) {
  const GuardedWords table({});
  const quillark_reader reader = table.Begin();
  EXPECT_EQ(reader.width, 0);
  EXPECT_EQ(reader.height, 0);
}

// Where the reader starts and what it knows of each form.
struct BeginCase {
  const char* name;
  std::vector<uint16_t> table;
  uint16_t width;
  uint16_t height;
  // The format word of an extended table that was accepted; 0 for a classic table and for one that
  // reads as empty.
  uint16_t format;
  unsigned int firstPixel;  // where `next` points; the table's length when it reads as empty
};

void PrintTo(const BeginCase& c, std::ostream* out) {
  *out << c.name;
}

class BeginTest : public ::testing::TestWithParam<BeginCase> {};

TEST_P(BeginTest, ReadsTheHeaderAndPointsAtTheFirstPixel) {
  const BeginCase& c = GetParam();
  const GuardedWords table(c.table);
  const quillark_reader reader = table.Begin();
  EXPECT_EQ(reader.width, c.width);
  EXPECT_EQ(reader.height, c.height);
  EXPECT_EQ(reader.format, c.format);
  // Pins down the header's length: one word for a classic table, four for an extended one. A
  // rejected table leaves the pointer at its end, so that no word of it is taken for a pixel.
  EXPECT_EQ(reader.next, table.items() + c.firstPixel);
  // One side is widened before multiplying, because two uint16_t values are promoted to int, where
  // 65535 * 65535 would overflow.
  EXPECT_EQ(quillark_pixels_left(&reader), uint32_t{c.width} * c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BeginTest,
    ::testing::Values(
        BeginCase{"Classic", {0xC850, A}, 200, 80, 0, 1}, BeginCase{"NoWordsAtAll", {}, 0, 0, 0, 0},
        BeginCase{"ClassicOfNoSize", {0x0000}, 0, 0, 0, 1},
        BeginCase{"ExtendedPlain", {0x0000, 0x5100, 320, 240, A}, 320, 240, 0x5100, 4},
        BeginCase{
            "ExtendedCompressedSwapped", {0x0000, 0x5103, 0xFFFF, 256}, 0xFFFF, 256, 0x5103, 4},
        BeginCase{"ExtendedOfAFewPixels", {0x0000, 0x5101, 3, 1, A}, 3, 1, 0x5101, 4},
        BeginCase{"ExtendedCutShort", {0x0000, 0x5100, 320}, 0, 0, 0, 3},
        BeginCase{"UnknownFormat", {0x0000, 0x6100, 1, 1, A}, 0, 0, 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no count of missing pixels: these cases are about which decoding is chosen, not about where
// a table breaks off.
struct PixelCase {
  const char* name;
  std::vector<uint16_t> table;
  std::vector<uint16_t> pixels;
};

void PrintTo(const PixelCase& c, std::ostream* out) {
  *out << c.name;
}

class NextPixelTest : public ::testing::TestWithParam<PixelCase> {};

// quillark_next_pixel decides by the format word from the header, so the caller need not know
// whether the body is plain or compressed.
TEST_P(NextPixelTest, ReadsTheKindTheTableSays) {
  const PixelCase& c = GetParam();
  const GuardedWords table(c.table);
  quillark_reader reader = table.Begin();
  EXPECT_EQ(ReadPixels(reader, quillark_next_pixel), c.pixels);
}

// The body A A 3 B appears in two 2 x 2 tables: under 0x5100 it is four separate pixels, under
// 0x5101 a run of three A and then B. The swapped formats yield their words as stored: 0x00F8
// comes out as 0x00F8, and putting the bytes in order is left to the caller.
INSTANTIATE_TEST_SUITE_P(
    Tables, NextPixelTest,
    ::testing::Values(
        // A classic table does not say its kind.
        PixelCase{"Classic", {0x0201, A, B}, {}},
        PixelCase{"ExtendedPlain", {0x0000, 0x5100, 2, 2, A, A, 3, B}, {A, A, 3, B}},
        PixelCase{"ExtendedCompressed", {0x0000, 0x5101, 2, 2, A, A, 3, B}, {A, A, A, B}},
        PixelCase{"ExtendedPlainSwapped", {0x0000, 0x5102, 1, 1, 0x00F8}, {0x00F8}},
        PixelCase{"ExtendedCompressedSwapped", {0x0000, 0x5103, 3, 1, B, B, 3}, {B, B, B}},
        PixelCase{"UnknownFormat", {0x0000, 0x5104, 1, 1, A}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaskCase {
  const char* name;
  uint16_t width;
  // The leftmost pixel is the highest bit, and a new row starts on a new byte: width 9 takes two
  // bytes a row, with seven padding bits in the second.
  std::vector<uint8_t> bytes;
  // Also gives the test its height, which the mask reader is never told.
  std::vector<std::string> rows;  // '#' opaque, '.' transparent
};

void PrintTo(const MaskCase& c, std::ostream* out) {
  *out << c.name;
}

class MaskReaderTest : public ::testing::TestWithParam<MaskCase> {};

// x must be below 300, as the index isn't checked.
std::string Row300WithOpaque(size_t x) {
  std::string row(300, '.');
  row[x] = '#';
  return row;
}

// Rows of 38 bytes: the last pixel of the first row, the first of the second; padding bits set.
std::vector<uint8_t> Width300Mask() {
  std::vector<uint8_t> bytes(2 * 38, 0);
  // Pixel 299 is the fourth bit of byte 37, since 37 * 8 = 296. The four bits below it are
  // padding, set so that reading them as pixels would show.
  bytes[37] = 0b0001'1111;
  bytes[38] = 0b1000'0000;
  return bytes;
}

// Every pixel of the mask, the ring of pixels around it and coordinates far outside it.
TEST_P(MaskReaderTest, AnswersEachPixelAndNothingOutside) {
  const MaskCase& c = GetParam();
  const GuardedBytes mask(c.bytes);
  const int height = static_cast<int>(c.rows.size());
  for (int y = -2; y <= height + 1; ++y) {
    for (int x = -2; x <= c.width + 1; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < c.width && y < height;
      // The test of `inside` comes first, so the rows are never indexed with a coordinate outside
      // them.
      const int expected = inside && c.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
      EXPECT_EQ(mask.Opaque(c.width, x, y), expected) << "x " << x << ", y " << y;
    }
  }
  // Values around the limits of 8-bit, 16-bit and int coordinates. A coordinate cut to 8 bits
  // would turn 256 into 0 and wrongly find the first pixel.
  for (const int far : {255, 256, 1000, 32767, -32768, INT_MAX, INT_MIN}) {
    // Skips values the loops above have covered, some of which lie inside a mask: 255 and 256 are
    // real columns at width 300.
    if (far < -2 || far > c.width + 1) {
      EXPECT_EQ(mask.Opaque(c.width, far, 0), 0) << "x " << far;
    }
    if (far < -2 || far > height + 1) {
      EXPECT_EQ(mask.Opaque(c.width, 0, far), 0) << "y " << far;
    }
  }
}

// The widths lie on both sides of a byte's edge, where the row length in bytes changes: 7 and 8
// take one byte, 9 takes two, 17 takes three.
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
        MaskCase{"ZeroWidth", 0, {0b1111'1111}, {}},
        // Beyond a byte's width and 255 rows: the rows go on as far as the bytes do.
        MaskCase{"Width300", 300, Width300Mask(), {Row300WithOpaque(299), Row300WithOpaque(0)}},
        MaskCase{"Height300", 1, std::vector<uint8_t>(300, 0b1000'0000),
                 std::vector<std::string>(300, "#")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

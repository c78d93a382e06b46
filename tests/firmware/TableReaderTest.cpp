#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "firmware/quillark_table.h"

namespace {

// Holds a table's words so that they end exactly where an unreadable page begins: a reader
// that reads one word past the length it was given crashes the test.
class GuardedWords {
 public:
  explicit GuardedWords(const std::vector<uint16_t>& words) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t bytes = words.size() * sizeof(uint16_t);
    pages_ = (bytes + page - 1) / page * page + page;
    void* memory =
        mmap(nullptr, pages_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("mmap failed");
    memory_ = static_cast<char*>(memory);
    char* guard = memory_ + pages_ - page;
    if (mprotect(guard, page, PROT_NONE) != 0) throw std::runtime_error("mprotect failed");
    words_ = reinterpret_cast<uint16_t*>(guard - bytes);
    if (!words.empty()) std::memcpy(words_, words.data(), bytes);
    length_ = static_cast<unsigned int>(words.size());
  }
  ~GuardedWords() { munmap(memory_, pages_); }
  GuardedWords(const GuardedWords&) = delete;
  GuardedWords& operator=(const GuardedWords&) = delete;

  quillark_reader Begin() const {
    quillark_reader reader;
    quillark_begin(&reader, words_, length_);
    return reader;
  }

 private:
  char* memory_ = nullptr;
  size_t pages_ = 0;
  uint16_t* words_ = nullptr;
  unsigned int length_ = 0;
};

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

}  // namespace

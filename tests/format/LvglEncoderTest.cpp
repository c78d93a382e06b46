// LVGL 9's compressed image data: the RLE and LZ4 encoders' records decoded as LVGL's
// documentation describes them, to the very data they took, whatever pieces it came in; RLE no
// longer than a greedy encoder that repeats every run of three blocks or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/DataSink.h"
#include "format/LvglLz4Encoder.h"
#include "format/LvglRleEncoder.h"
#include "tests/support/LvglRecord.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::DecodeLvglRle;
using testing::DecompressLvglRecord;
using testing::LvglRecord;
using testing::ReadLvglRecord;

class RecordingSink final : public DataSink {
 public:
  void Take(const DataUnit* units, size_t count) override {
    for (size_t i = 0; i < count; ++i) {
      ASSERT_LE(units[i], 255) << "not a byte";
      bytes.push_back(static_cast<uint8_t>(units[i]));
    }
  }
  std::vector<uint8_t> bytes;
};

// Hands the data over in pieces of `piece` units (0: at once), returning what Finish says.
size_t Feed(Encoder& encoder, const std::vector<uint8_t>& data, size_t piece) {
  const std::vector<DataUnit> units(data.begin(), data.end());
  if (piece == 0) piece = std::max<size_t>(units.size(), 1);
  for (size_t at = 0; at < units.size(); at += piece)
    encoder.Take(units.data() + at, std::min(piece, units.size() - at));
  return encoder.Finish();
}

// The RLE record, its lengths as a first pass counts them: that pass's own record is as long.
std::vector<uint8_t> RleRecord(const std::vector<uint8_t>& data, int block, size_t piece = 0) {
  RecordingSink counted;
  LvglRleEncoder first(block, 0, 0, counted);
  const size_t length = Feed(first, data, piece);
  EXPECT_EQ(length, counted.bytes.size());
  RecordingSink written;
  LvglRleEncoder second(block, data.size(), length, written);
  const size_t again = Feed(second, data, piece);
  EXPECT_EQ(again, length);
  return written.bytes;
}

// The greedy encoding the encoder must not be longer than: at each block, the run of equal
// blocks from it (127 at most) is repeated when it has three or more; otherwise the block joins
// the blocks to copy, 127 at most behind one control byte.
size_t GreedyLength(const std::vector<uint8_t>& data, size_t block) {
  const size_t blocks = data.size() / block;
  const auto same = [&](size_t a, size_t b) {
    return std::equal(data.begin() + a * block, data.begin() + (a + 1) * block,
                      data.begin() + b * block);
  };
  size_t length = 0, copies = 0;
  for (size_t i = 0; i < blocks;) {
    size_t run = 1;
    while (i + run < blocks && run < 127 && same(i, i + run))
      ++run;
    if (run >= 3) {
      length += (copies + 126) / 127 + copies * block + 1 + block;
      copies = 0;
      i += run;
    } else {
      ++copies;
      ++i;
    }
  }
  return length + (copies + 126) / 127 + copies * block;
}

// Data of `blocks` blocks in stretches of runs of every length around the limits of a control
// byte, between blocks that change each time.
std::vector<uint8_t> RunsAndNoise(size_t block, uint32_t seed) {
  testing::Xorshift random;
  for (uint32_t i = 0; i < seed; ++i)
    random.Next();
  std::vector<uint8_t> data;
  const auto put = [&](uint32_t value) {
    for (size_t i = 0; i < block; ++i)
      data.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  for (const int run : {1, 2, 3, 4, 126, 127, 128, 129, 130, 254, 255, 256, 2, 1, 3}) {
    const uint32_t value = random.Next();
    for (int i = 0; i < run; ++i)
      put(value);
    for (uint32_t noise = random.Below(300); noise > 0; --noise)
      put(random.Next());
  }
  return data;
}

TEST(LvglRleTest, DecodesToItsDataInEveryBlockSize) {
  for (const int block : {1, 2, 3, 4}) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
      const std::vector<uint8_t> data = RunsAndNoise(block, seed);
      const std::vector<uint8_t> record = RleRecord(data, block);
      EXPECT_EQ(DecompressLvglRecord(record, block), data) << "block " << block << " seed " << seed;
      EXPECT_LE(record.size() - 12, GreedyLength(data, block))
          << "block " << block << " seed " << seed;
    }
  }
}

TEST(LvglRleTest, EncodesHandPickedRunsAsExpected) {
  struct Case {
    const char* name;
    int block;
    std::vector<uint8_t> data;
    std::vector<uint8_t> encoding;
  } const cases[] = {
      {"one byte", 1, {7}, {0x81, 7}},
      {"a run of three bytes", 1, {7, 7, 7}, {3, 7}},
      // Two bytes alike cost as much repeated, and break the copies around them.
      {"two alike among others", 1, {1, 7, 7, 2}, {0x84, 1, 7, 7, 2}},
      {"two blocks of two alike", 2, {1, 2, 1, 2}, {2, 1, 2}},
      {"two blocks of three alike among others",
       3,
       {9, 9, 9, 1, 2, 3, 1, 2, 3, 4, 4, 4},
       {0x81, 9, 9, 9, 2, 1, 2, 3, 0x81, 4, 4, 4}},
      {"nothing", 1, {}, {}},
  };
  for (const Case& c : cases) {
    const LvglRecord record = ReadLvglRecord(RleRecord(c.data, c.block));
    EXPECT_EQ(record.method, 1u) << c.name;
    EXPECT_EQ(record.decompressed, c.data.size()) << c.name;
    EXPECT_EQ(record.compressed, c.encoding.size()) << c.name;
    EXPECT_EQ(record.bytes, c.encoding) << c.name;
  }
  // A run past 127 blocks goes on in another control byte; a rest of one among the copies.
  std::vector<uint8_t> run(129, 5);
  run.push_back(6);
  EXPECT_EQ(ReadLvglRecord(RleRecord(run, 1)).bytes, (std::vector<uint8_t>{127, 5, 0x83, 5, 5, 6}));
  // Copies of more than 127 blocks take a second control byte.
  std::vector<uint8_t> ramp;
  for (int i = 0; i < 130; ++i)
    ramp.push_back(static_cast<uint8_t>(i));
  const std::vector<uint8_t> copies = ReadLvglRecord(RleRecord(ramp, 1)).bytes;
  ASSERT_EQ(copies.size(), 132u);
  EXPECT_EQ(copies[0], 0xFF);
  EXPECT_EQ(copies[128], 0x83);
  EXPECT_EQ(DecodeLvglRle(copies, 1), ramp);
}

TEST(LvglRleTest, PiecesOfAnyLengthEncodeAlike) {
  for (const int block : {1, 3}) {
    const std::vector<uint8_t> data = RunsAndNoise(block, 5);
    const std::vector<uint8_t> whole = RleRecord(data, block);
    for (const size_t piece : {1, 2, 5, 127, 1000})
      EXPECT_EQ(RleRecord(data, block, piece), whole) << "block " << block << " piece " << piece;
  }
}

// Data that encodes to another length than the first pass counted (a picture that changed
// between the passes) would leave the record's header wrong: the encoder fails instead.
TEST(LvglRleTest, FailsWhereTheDataIsNotWhatTheFirstPassCounted) {
  const std::vector<uint8_t> data = RunsAndNoise(2, 1);
  const size_t length = RleRecord(data, 2).size();
  RecordingSink written;
  LvglRleEncoder encoder(2, data.size(), length + 1, written);
  EXPECT_THROW(Feed(encoder, data, 0), std::runtime_error);
}

TEST(LvglLz4Test, DecompressesWithLz4DecompressSafeToItsData) {
  for (const size_t length : {size_t{1}, size_t{100}, size_t{70000}}) {
    std::vector<uint8_t> data = RunsAndNoise(1, 3);
    data.resize(length, 9);
    for (const size_t piece : {size_t{0}, size_t{7}}) {
      RecordingSink written;
      LvglLz4Encoder encoder(length / 2, written);
      const size_t recordLength = Feed(encoder, data, piece);
      EXPECT_EQ(recordLength, written.bytes.size());
      const LvglRecord record = ReadLvglRecord(written.bytes);
      EXPECT_EQ(record.method, 2u);
      EXPECT_EQ(record.decompressed, length);
      EXPECT_EQ(DecompressLvglRecord(written.bytes, 1), data) << length;
    }
  }
}

}  // namespace
}  // namespace quillark

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "format/GroupLayouts.h"
#include "format/PlanesPacker.h"

namespace quillark {
namespace {

struct Recorded final : DataSink {
  void Take(const DataUnit* units, size_t count) override {
    this->units.insert(this->units.end(), units, units + count);
  }
  std::vector<DataUnit> units;
};

// 10 x 3, a byte and two bits a row: the inks 0 (black), 1 (paper) and 2 (colour) in turn.
constexpr int kWidth = 10, kHeight = 3;
constexpr size_t kStride = 2;

std::vector<uint32_t> Row(int y) {
  std::vector<uint32_t> values;
  for (int x = 0; x < kWidth; ++x)
    values.push_back(static_cast<uint32_t>((x + y) % 3));
  return values;
}

// The black plane's rows leave as they are packed; the colour plane, held, after the last.
TEST(PlanesPackerTest, SendsTheBlackPlanesRowsAsTheyComeThenTheColourPlane) {
  PlanesPacker packer(kWidth, kHeight, kStride, PackMostSignificantFirst, false);
  Recorded out;
  packer.Begin(out);
  for (int y = 0; y < kHeight; ++y) {
    packer.Pack(y, Row(y).data(), nullptr, out);
    EXPECT_EQ(out.units.size(), (y + 1) * kStride) << y;
  }
  packer.Finish(out);
  // x + y = 0 mod 3 is black, 2 mod 3 colour.
  EXPECT_EQ(out.units, (std::vector<DataUnit>{0b10010010, 0b01000000, 0b00100100, 0b10000000,
                                              0b01001001, 0b00000000, 0b00100100, 0b10000000,
                                              0b01001001, 0b00000000, 0b10010010, 0b01000000}));
}

TEST(PlanesPackerTest, InvertedInksAreZeroAndPaddingOne) {
  PlanesPacker packer(kWidth, 1, kStride, PackMostSignificantFirst, true);
  Recorded out;
  packer.Pack(0, Row(0).data(), nullptr, out);
  packer.Finish(out);
  EXPECT_EQ(out.units, (std::vector<DataUnit>{0b01101101, 0b10111111, 0b11011011, 0b01111111}));
}

}  // namespace
}  // namespace quillark

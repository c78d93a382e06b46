// The inverse DCT's last step: truncate to an integer, round-shift by 3, then the range
// limit that clamps -512..511 and wraps beyond.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "jpeg/InverseDct.h"

namespace quillark::jpeg {
namespace {

struct DcCase {
  int16_t dc;
  uint16_t quantiser;
  uint8_t sample;
};

void PrintTo(const DcCase& c, std::ostream* out) {
  *out << c.dc << " x " << c.quantiser;
}

std::array<uint8_t, 64> Transform(const std::array<int16_t, 64>& block,
                                  const uint16_t* quantisers) {
  std::array<uint8_t, 64> samples{};
  InverseDct(block.data(), MultipliersFor(quantisers), samples.data(), 8);
  return samples;
}

class InverseDctDcTest : public ::testing::TestWithParam<DcCase> {};

TEST_P(InverseDctDcTest, MapsTheDcTermToEverySample) {
  std::array<int16_t, 64> block{};
  block[0] = GetParam().dc;
  std::array<uint16_t, 64> quantisers;
  quantisers.fill(GetParam().quantiser);
  std::array<uint8_t, 64> expected;
  expected.fill(GetParam().sample);
  EXPECT_EQ(Transform(block, quantisers.data()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, InverseDctDcTest,
    ::testing::Values(DcCase{0, 1, 128}, DcCase{80, 1, 138},  // (80 + 4) >> 3 = 10
                      DcCase{-80, 1, 118},                    // (-76) >> 3 = -10, rounding down
                      DcCase{11, 4, 134},                     // (44 + 4) >> 3 = 6
                      DcCase{1600, 1, 255},                   // 200 clamps
                      DcCase{-1600, 1, 0},                    // -200 clamps
                      DcCase{4800, 1, 0},      // 600 lies in the wrapped negative half
                      DcCase{8800, 1, 204},    // 1100 wraps to 76
                      DcCase{-8800, 1, 52}));  // -1100 wraps to -76

TEST(InverseDctTest, AComponentWithoutQuantisersIsMidGrey) {
  std::array<int16_t, 64> block{};
  block[0] = 500;
  block[9] = -300;
  std::array<uint8_t, 64> grey;
  grey.fill(128);
  EXPECT_EQ(Transform(block, nullptr), grey);
}

// AC01 at its largest, 32767 x 65535 x 1.387: in every row the outer sums (+-2.98e9,
// +-2.53e9) exceed the int range and truncate to INT_MIN, which maps to 128 (a 64-bit
// conversion would give 0, 0 and 255, 255 there); the inner ones (+-1.69e9, +-5.9e8) fit.
TEST(InverseDctTest, SumsBeyondTheIntRangeTruncateToIntMin) {
  std::array<int16_t, 64> block{};
  block[1] = 32767;
  std::array<uint16_t, 64> quantisers;
  quantisers.fill(65535);
  const std::array<uint8_t, 64> samples = Transform(block, quantisers.data());
  const uint8_t expected[8] = {128, 128, 0, 128, 128, 255, 128, 128};
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      EXPECT_EQ(samples[row * 8 + column], expected[column]) << row << ", " << column;
    }
  }
}

// Random blocks of one kind: coefficients within +-coefficientLimit, each AC term of the
// first `rows` x `columns` nonzero with acDensity percent, the others zero; quantisers in
// 1..quantiserLimit.
struct BlockKind {
  const char* name;
  int acDensity;
  int coefficientLimit;
  int quantiserLimit;
  int rows = 8;
  int columns = 8;
};

void PrintTo(const BlockKind& kind, std::ostream* out) {
  *out << kind.name;
}

// What InverseDct runs (eight lanes where the processor has AVX2), and the four-lane form.
const std::pair<const char*, void (*)(const int16_t*, const DctMultipliers&, uint8_t*, ptrdiff_t)>
    kVectorForms[] = {{"InverseDct", InverseDct},
#if defined(__SSE2__)
                      {"InverseDctSse2", InverseDctSse2}
#endif
};

class InverseDctFormsTest : public ::testing::TestWithParam<BlockKind> {};

// The blocks land in a wider plane, between guard bytes, as a component's samples do.
TEST_P(InverseDctFormsTest, VectorAndPortableFormsGiveTheSameSamples) {
  const BlockKind& kind = GetParam();
  constexpr ptrdiff_t kStride = 24;
  constexpr int kGuard = 0xA5;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> coefficient(-kind.coefficientLimit, kind.coefficientLimit);
  std::uniform_int_distribution<int> quantiser(1, kind.quantiserLimit);
  for (int n = 0; n < 2000; ++n) {
    std::array<int16_t, 64> block{};
    std::array<uint16_t, 64> quantisers;
    for (int i = 0; i < 64; ++i) {
      const bool inside = i / 8 < kind.rows && i % 8 < kind.columns;
      if (i == 0 || (inside && percent(random) < kind.acDensity)) {
        block[i] = static_cast<int16_t>(coefficient(random));
      }
      quantisers[i] = static_cast<uint16_t>(quantiser(random));
    }
    const DctMultipliers multipliers = MultipliersFor(quantisers.data());
    std::vector<uint8_t> portable(kStride * 8, kGuard);
    InverseDctPortable(block.data(), multipliers, portable.data() + 8, kStride);
    for (const auto& [form, transform] : kVectorForms) {
      std::vector<uint8_t> vector(kStride * 8, kGuard);
      transform(block.data(), multipliers, vector.data() + 8, kStride);
      ASSERT_EQ(vector, portable) << form << ", block " << n;
      for (int row = 0; row < 8; ++row) {
        for (int column : {0, 7, 16, 23}) {
          ASSERT_EQ(vector[row * kStride + column], kGuard)
              << form << ", block " << n << ", row " << row;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InverseDctFormsTest,
    ::testing::Values(BlockKind{"DcOnly", 0, 2047, 255}, BlockKind{"Sparse", 5, 200, 64},
                      BlockKind{"Photo", 30, 1023, 100}, BlockKind{"Dense", 100, 2047, 255},
                      // Sums beyond the range limit, and beyond the int range.
                      BlockKind{"Extreme", 50, 32767, 65535},
                      // Halves and quarters of a block without coefficients.
                      BlockKind{"LeftHalf", 60, 1023, 100, 8, 4},
                      BlockKind{"TopHalf", 60, 1023, 100, 4, 8},
                      BlockKind{"TopLeftQuarter", 60, 1023, 100, 4, 4},
                      BlockKind{"ExtremeTopLeftQuarter", 50, 32767, 65535, 4, 4}),
    [](const ::testing::TestParamInfo<BlockKind>& info) { return info.param.name; });

}  // namespace
}  // namespace quillark::jpeg

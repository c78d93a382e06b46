// Built with -ffp-contract=off: the pixels depend on every product and sum being rounded
// to single precision on its own.
#include "platform/jpeg/InverseDct.h"

#include <algorithm>
#include <cfloat>
#include <climits>

// Extra precision in intermediate values would round differently and change pixels, so the build
// stops instead.
static_assert(FLT_EVAL_METHOD == 0, "the inverse DCT needs float arithmetic in float precision");

namespace quillark::jpeg {
namespace {

// cos(k * pi / 16) * sqrt(2), with 1 for k = 0.
constexpr double kAanScale[8] = {1.0, 1.387039845, 1.306562965, 1.175875602,
                                 1.0, 0.785694958, 0.541196100, 0.275899379};

// The range limit after the transform: v in -512..511 becomes v + 128 clamped to 0..255;
// indices are taken modulo 1024, so wilder values wrap.
constexpr std::array<uint8_t, 1024> RangeLimit() {
  std::array<uint8_t, 1024> table{};
  for (int i = 0; i < 1024; ++i) {
    // The upper half of the table stands for negative values: index 1020 is -4 and gives 124,
    // index 600 is -424 and gives 0.
    const int value = i < 512 ? i : i - 1024;
    table[i] = static_cast<uint8_t>(value < -128 ? 0 : value > 127 ? 255 : value + 128);
  }
  return table;
}
constexpr std::array<uint8_t, 1024> kRangeLimit = RangeLimit();

// A float to int as the processor truncates it: what does not fit becomes INT_MIN.
int Truncate(float value) {
  // The test is negated so that NaN, which fails both comparisons, also gives INT_MIN. The lower
  // bound is the next float below -2^31, so -2^31 itself still passes. A cast of a value that does
  // not fit would be undefined.
  if (!(value > -2147483904.0f && value < 2147483648.0f)) return INT_MIN;
  return static_cast<int>(value);
}

uint8_t Descale(float value) {
  // Divides by 8, rounding to nearest, before the lookup: 160 gives 164 >> 3 = 20 and sample 148,
  // and -100 gives -96 >> 3 = -12 and sample 116.
  return kRangeLimit[((Truncate(value) + 4) >> 3) & 1023];
}

}  // namespace

DctMultipliers MultipliersFor(const uint16_t* quantisers) {
  DctMultipliers multipliers{};
  // Zero multipliers cancel every coefficient, so a block transformed with them comes out as 128
  // throughout.
  if (quantisers == nullptr) return multipliers;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      // The product is formed in double and rounded to float once: a quantiser of 16 at row 1,
      // column 0 becomes 16 * 1.387039845, about 22.19.
      multipliers[row * 8 + column] =
          static_cast<float>(quantisers[row * 8 + column] * kAanScale[row] * kAanScale[column]);
    }
  }
  return multipliers;
}

// Works in two one-dimensional passes: columns go from coefficients to floats in `work`, then rows
// go from there to bytes, so rounding to integers happens only once, at the end.
void InverseDct(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                ptrdiff_t stride) {
  float work[64];

  for (int column = 0; column < 8; ++column) {
    const int16_t* in = coefficients + column;
    const float* q = multipliers.data() + column;
    float* out = work + column;
    // With only the first term left, the butterflies below would give in[0] * q[0] in all eight
    // rows, so the shortcut changes no result.
    if (in[8] == 0 && in[16] == 0 && in[24] == 0 && in[32] == 0 && in[40] == 0 && in[48] == 0 &&
        in[56] == 0) {
      const float dc = in[0] * q[0];
      for (int row = 0; row < 8; ++row)
        out[row * 8] = dc;
      continue;
    }

    float tmp0 = in[0] * q[0];
    float tmp1 = in[16] * q[16];
    float tmp2 = in[32] * q[32];
    float tmp3 = in[48] * q[48];
    float tmp10 = tmp0 + tmp2;
    float tmp11 = tmp0 - tmp2;
    float tmp13 = tmp1 + tmp3;
    float tmp12 = (tmp1 - tmp3) * 1.414213562f - tmp13;
    tmp0 = tmp10 + tmp13;
    tmp3 = tmp10 - tmp13;
    tmp1 = tmp11 + tmp12;
    tmp2 = tmp11 - tmp12;

    float tmp4 = in[8] * q[8];
    float tmp5 = in[24] * q[24];
    float tmp6 = in[40] * q[40];
    float tmp7 = in[56] * q[56];
    const float z13 = tmp6 + tmp5;
    const float z10 = tmp6 - tmp5;
    const float z11 = tmp4 + tmp7;
    const float z12 = tmp4 - tmp7;
    tmp7 = z11 + z13;
    tmp11 = (z11 - z13) * 1.414213562f;
    const float z5 = (z10 + z12) * 1.847759065f;
    tmp10 = 1.082392200f * z12 - z5;
    tmp12 = -2.613125930f * z10 + z5;
    // Each of these three values builds on the one before, so their order is fixed.
    tmp6 = tmp12 - tmp7;
    tmp5 = tmp11 - tmp6;
    tmp4 = tmp10 + tmp5;

    out[0] = tmp0 + tmp7;
    out[56] = tmp0 - tmp7;
    out[8] = tmp1 + tmp6;
    out[48] = tmp1 - tmp6;
    out[16] = tmp2 + tmp5;
    out[40] = tmp2 - tmp5;
    // Here the sum goes to row 4 and the difference to row 3, the reverse of the pairs above,
    // whose sums go to the upper row.
    out[32] = tmp3 + tmp4;
    out[24] = tmp3 - tmp4;
  }

  for (int row = 0; row < 8; ++row) {
    const float* in = work + row * 8;
    uint8_t* out = output + row * stride;
    // A row without AC terms comes out of the butterflies as its DC term in every column.
    if (in[1] == 0 && in[2] == 0 && in[3] == 0 && in[4] == 0 && in[5] == 0 && in[6] == 0 &&
        in[7] == 0) {
      std::fill_n(out, 8, Descale(in[0]));
      continue;
    }

    // The same butterflies as for columns, without multipliers, which the first pass has already
    // applied.
    float tmp10 = in[0] + in[4];
    float tmp11 = in[0] - in[4];
    float tmp13 = in[2] + in[6];
    float tmp12 = (in[2] - in[6]) * 1.414213562f - tmp13;
    const float tmp0 = tmp10 + tmp13;
    const float tmp3 = tmp10 - tmp13;
    const float tmp1 = tmp11 + tmp12;
    const float tmp2 = tmp11 - tmp12;

    const float z13 = in[5] + in[3];
    const float z10 = in[5] - in[3];
    const float z11 = in[1] + in[7];
    const float z12 = in[1] - in[7];
    const float tmp7 = z11 + z13;
    tmp11 = (z11 - z13) * 1.414213562f;
    const float z5 = (z10 + z12) * 1.847759065f;
    tmp10 = 1.082392200f * z12 - z5;
    tmp12 = -2.613125930f * z10 + z5;
    const float tmp6 = tmp12 - tmp7;
    const float tmp5 = tmp11 - tmp6;
    const float tmp4 = tmp10 + tmp5;

    out[0] = Descale(tmp0 + tmp7);
    out[7] = Descale(tmp0 - tmp7);
    out[1] = Descale(tmp1 + tmp6);
    out[6] = Descale(tmp1 - tmp6);
    out[2] = Descale(tmp2 + tmp5);
    out[5] = Descale(tmp2 - tmp5);
    out[4] = Descale(tmp3 + tmp4);
    out[3] = Descale(tmp3 - tmp4);
  }
}

}  // namespace quillark::jpeg

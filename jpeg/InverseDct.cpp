// Built with -ffp-contract=off: the pixels depend on every product and sum being rounded
// to single precision on its own.
#include "jpeg/InverseDct.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "jpeg/DctButterflies.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include "jpeg/Avx2.h"
#include "jpeg/InverseDctAvx2.h"
#endif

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
    const int value = i < 512 ? i : i - 1024;
    table[i] = static_cast<uint8_t>(value < -128 ? 0 : value > 127 ? 255 : value + 128);
  }
  return table;
}
constexpr std::array<uint8_t, 1024> kRangeLimit = RangeLimit();

// A float to int as the processor truncates it: what does not fit becomes INT_MIN.
int Truncate(float value) {
  if (!(value > -2147483904.0f && value < 2147483648.0f)) return INT_MIN;
  return static_cast<int>(value);
}

uint8_t Descale(float value) {
  return kRangeLimit[((Truncate(value) + 4) >> 3) & 1023];
}

#if defined(__SSE2__)

// The low or high four coefficients of a row as floats, times their multipliers.
__m128 Dequantise(__m128i row, bool high, const float* multipliers) {
  const __m128i doubled = high ? _mm_unpackhi_epi16(row, row) : _mm_unpacklo_epi16(row, row);
  return _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(doubled, 16)), _mm_loadu_ps(multipliers));
}

// Descale lane by lane, as far as 32-bit integers: the conversion gives INT_MIN for what
// does not fit, like Truncate; shifting left and back by 22 keeps the low ten bits with
// their sign, the wrap of the range limit; the clamp is left to the saturating packs.
__m128i DescaleLanes(__m128 values) {
  __m128i v = _mm_srai_epi32(_mm_add_epi32(_mm_cvttps_epi32(values), _mm_set1_epi32(4)), 3);
  v = _mm_srai_epi32(_mm_slli_epi32(v, 22), 22);
  return _mm_add_epi32(v, _mm_set1_epi32(128));
}

// Four columns at a time, then four rows at a time. Columns 4..7 without coefficients give
// zeros, and so do the butterflies' inputs 4..7 of every row; coefficient rows 4..7 without
// any, those of every column.
template <bool kRightHalfZero, bool kLowerHalfZero>
void TransformSse2(const __m128i (&rows)[8], const DctMultipliers& multipliers, uint8_t* output,
                   ptrdiff_t stride) {
  constexpr int kHalves = kRightHalfZero ? 1 : 2;
  constexpr int kInputs = kLowerHalfZero ? 4 : 8;
  // work[row][half]: columns 4 * half .. 4 * half + 3 of a row.
  __m128 work[8][2];
  for (int half = 0; half < kHalves; ++half) {
    __m128 x[8];
    for (int k = 0; k < kInputs; ++k)
      x[k] = Dequantise(rows[k], half == 1, multipliers.data() + k * 8 + half * 4);
    if constexpr (kLowerHalfZero) {
      ButterfliesOfLowFour(x);
    } else {
      Butterflies(x);
    }
    for (int row = 0; row < 8; ++row)
      work[row][half] = x[row];
  }

  for (int group = 0; group < 8; group += 4) {
    __m128 x[8];
    for (int half = 0; half < kHalves; ++half) {
      __m128* quarter = x + half * 4;
      for (int i = 0; i < 4; ++i)
        quarter[i] = work[group + i][half];
      _MM_TRANSPOSE4_PS(quarter[0], quarter[1], quarter[2], quarter[3]);
    }
    if constexpr (kRightHalfZero) {
      ButterfliesOfLowFour(x);
    } else {
      Butterflies(x);
    }
    // Back to rows: x[i] then holds columns 0..3 of row group + i, x[4 + i] columns 4..7.
    _MM_TRANSPOSE4_PS(x[0], x[1], x[2], x[3]);
    _MM_TRANSPOSE4_PS(x[4], x[5], x[6], x[7]);
    for (int i = 0; i < 4; i += 2) {
      const __m128i upper = _mm_packs_epi32(DescaleLanes(x[i]), DescaleLanes(x[4 + i]));
      const __m128i lower = _mm_packs_epi32(DescaleLanes(x[i + 1]), DescaleLanes(x[5 + i]));
      const __m128i samples = _mm_packus_epi16(upper, lower);
      uint8_t* out = output + (group + i) * stride;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out), samples);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), _mm_srli_si128(samples, 8));
    }
  }
}

bool IsZero(__m128i words) {
  return _mm_movemask_epi8(_mm_cmpeq_epi16(words, _mm_setzero_si128())) == 0xFFFF;
}

// Which parts of a block hold coefficients, from its rows.
struct BlockShape {
  bool acZero;
  bool rightHalfZero;  // columns 4..7
  bool lowerHalfZero;  // rows 4..7
};

[[gnu::always_inline]] inline BlockShape LoadRows(const int16_t* coefficients, __m128i (&rows)[8]) {
  for (int k = 0; k < 8; ++k)
    rows[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + k * 8));
  const __m128i lower =
      _mm_or_si128(_mm_or_si128(rows[4], rows[5]), _mm_or_si128(rows[6], rows[7]));
  // Row 0 without its DC term.
  const __m128i firstAc = _mm_and_si128(rows[0], _mm_set_epi16(-1, -1, -1, -1, -1, -1, -1, 0));
  const __m128i upperAc =
      _mm_or_si128(_mm_or_si128(firstAc, rows[1]), _mm_or_si128(rows[2], rows[3]));
  const __m128i ac = _mm_or_si128(upperAc, lower);
  // Columns 4..7 of every row, in the high four words.
  return {IsZero(ac), IsZero(_mm_unpackhi_epi64(ac, ac)), IsZero(lower)};
}

// A block without AC terms is its DC term's sample throughout.
void FillWithDc(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                ptrdiff_t stride) {
  const uint8_t sample = Descale(coefficients[0] * multipliers[0]);
  for (int row = 0; row < 8; ++row)
    std::fill_n(output + row * stride, 8, sample);
}

#endif

}  // namespace

#if defined(__SSE2__)

// The butterflies skipped by the portable form's shortcuts give the same values in full
// (x + 0 = x, 0 * c = 0); here whole halves of a block without coefficients are skipped.
void InverseDctSse2(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                    ptrdiff_t stride) {
  __m128i rows[8];
  const BlockShape shape = LoadRows(coefficients, rows);
  if (shape.acZero) return FillWithDc(coefficients, multipliers, output, stride);
  if (shape.lowerHalfZero) {
    if (shape.rightHalfZero) return TransformSse2<true, true>(rows, multipliers, output, stride);
    return TransformSse2<false, true>(rows, multipliers, output, stride);
  }
  if (shape.rightHalfZero) return TransformSse2<true, false>(rows, multipliers, output, stride);
  TransformSse2<false, false>(rows, multipliers, output, stride);
}

#endif

DctMultipliers MultipliersFor(const uint16_t* quantisers) {
  DctMultipliers multipliers{};
  if (quantisers == nullptr) return multipliers;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      multipliers[row * 8 + column] =
          static_cast<float>(quantisers[row * 8 + column] * kAanScale[row] * kAanScale[column]);
    }
  }
  return multipliers;
}

void InverseDctPortable(const int16_t* coefficients, const DctMultipliers& multipliers,
                        uint8_t* output, ptrdiff_t stride) {
  float work[8][8];

  for (int column = 0; column < 8; ++column) {
    const int16_t* in = coefficients + column;
    const float* q = multipliers.data() + column;
    float x[8];
    // A column without AC terms comes out of the butterflies as its DC term in every row.
    if (in[8] == 0 && in[16] == 0 && in[24] == 0 && in[32] == 0 && in[40] == 0 && in[48] == 0 &&
        in[56] == 0) {
      std::fill_n(x, 8, in[0] * q[0]);
    } else {
      for (int k = 0; k < 8; ++k)
        x[k] = in[k * 8] * q[k * 8];
      Butterflies(x);
    }
    for (int row = 0; row < 8; ++row)
      work[row][column] = x[row];
  }

  for (int row = 0; row < 8; ++row) {
    float(&x)[8] = work[row];
    uint8_t* out = output + row * stride;
    // Likewise a row.
    if (x[1] == 0 && x[2] == 0 && x[3] == 0 && x[4] == 0 && x[5] == 0 && x[6] == 0 && x[7] == 0) {
      std::fill_n(out, 8, Descale(x[0]));
      continue;
    }
    Butterflies(x);
    for (int column = 0; column < 8; ++column)
      out[column] = Descale(x[column]);
  }
}

void InverseDct(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                ptrdiff_t stride) {
#if defined(__SSE2__)
  if (HasAvx2()) {
    __m128i rows[8];
    const BlockShape shape = LoadRows(coefficients, rows);
    if (shape.acZero) return FillWithDc(coefficients, multipliers, output, stride);
    return InverseDctAvx2(coefficients, multipliers.data(), output, stride, shape.rightHalfZero,
                          shape.lowerHalfZero);
  }
  InverseDctSse2(coefficients, multipliers, output, stride);
#else
  InverseDctPortable(coefficients, multipliers, output, stride);
#endif
}

}  // namespace quillark::jpeg

// Built with -mavx2 and -ffp-contract=off, as InverseDct.cpp: called only where the processor
// has AVX2. Each lane takes the steps of the four-lane form's lanes, in the same order.
#include "jpeg/InverseDctAvx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include "jpeg/DctButterflies.h"

namespace quillark::jpeg {
namespace {

// A row's eight coefficients as floats, times their multipliers.
__m256 Dequantise(const int16_t* row, const float* multipliers) {
  const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
  return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(words)),
                       _mm256_loadu_ps(multipliers));
}

// As the four-lane form's: truncation (INT_MIN for what does not fit), the rounding shift,
// the ten-bit wrap of the range limit and the offset; the packs clamp.
__m256i DescaleLanes(__m256 values) {
  __m256i v =
      _mm256_srai_epi32(_mm256_add_epi32(_mm256_cvttps_epi32(values), _mm256_set1_epi32(4)), 3);
  v = _mm256_srai_epi32(_mm256_slli_epi32(v, 22), 22);
  return _mm256_add_epi32(v, _mm256_set1_epi32(128));
}

// x[i] lane j becomes x[j] lane i.
[[gnu::always_inline]] inline void Transpose(__m256 (&x)[8]) {
  const __m256 t0 = _mm256_unpacklo_ps(x[0], x[1]);
  const __m256 t1 = _mm256_unpackhi_ps(x[0], x[1]);
  const __m256 t2 = _mm256_unpacklo_ps(x[2], x[3]);
  const __m256 t3 = _mm256_unpackhi_ps(x[2], x[3]);
  const __m256 t4 = _mm256_unpacklo_ps(x[4], x[5]);
  const __m256 t5 = _mm256_unpackhi_ps(x[4], x[5]);
  const __m256 t6 = _mm256_unpacklo_ps(x[6], x[7]);
  const __m256 t7 = _mm256_unpackhi_ps(x[6], x[7]);
  const __m256 s0 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
  const __m256 s1 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
  const __m256 s2 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
  const __m256 s3 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
  const __m256 s4 = _mm256_shuffle_ps(t4, t6, _MM_SHUFFLE(1, 0, 1, 0));
  const __m256 s5 = _mm256_shuffle_ps(t4, t6, _MM_SHUFFLE(3, 2, 3, 2));
  const __m256 s6 = _mm256_shuffle_ps(t5, t7, _MM_SHUFFLE(1, 0, 1, 0));
  const __m256 s7 = _mm256_shuffle_ps(t5, t7, _MM_SHUFFLE(3, 2, 3, 2));
  x[0] = _mm256_permute2f128_ps(s0, s4, 0x20);
  x[1] = _mm256_permute2f128_ps(s1, s5, 0x20);
  x[2] = _mm256_permute2f128_ps(s2, s6, 0x20);
  x[3] = _mm256_permute2f128_ps(s3, s7, 0x20);
  x[4] = _mm256_permute2f128_ps(s0, s4, 0x31);
  x[5] = _mm256_permute2f128_ps(s1, s5, 0x31);
  x[6] = _mm256_permute2f128_ps(s2, s6, 0x31);
  x[7] = _mm256_permute2f128_ps(s3, s7, 0x31);
}

// Columns, then rows. Coefficient rows 4..7 without any give zeros in every column's
// butterflies' inputs 4..7, and columns 4..7 without any in every row's.
template <bool kRightHalfZero, bool kLowerHalfZero>
void Transform(const int16_t* coefficients, const float* multipliers, uint8_t* output,
               ptrdiff_t stride) {
  constexpr int kInputs = kLowerHalfZero ? 4 : 8;
  __m256 x[8];
  for (int k = 0; k < kInputs; ++k)
    x[k] = Dequantise(coefficients + k * 8, multipliers + k * 8);
  if constexpr (kLowerHalfZero) {
    ButterfliesOfLowFour(x);
  } else {
    Butterflies(x);
  }
  Transpose(x);
  if constexpr (kRightHalfZero) {
    ButterfliesOfLowFour(x);
  } else {
    Butterflies(x);
  }
  // x[k] now holds column k of rows 0..7. The packs give, in each 128-bit half, four
  // columns of four rows, a column after another: rows 0..3 in the low half, 4..7 in the high.
  const __m256i left =
      _mm256_packus_epi16(_mm256_packs_epi32(DescaleLanes(x[0]), DescaleLanes(x[1])),
                          _mm256_packs_epi32(DescaleLanes(x[2]), DescaleLanes(x[3])));
  const __m256i right =
      _mm256_packus_epi16(_mm256_packs_epi32(DescaleLanes(x[4]), DescaleLanes(x[5])),
                          _mm256_packs_epi32(DescaleLanes(x[6]), DescaleLanes(x[7])));
  const __m256i byRow = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4,
                                         8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  const __m256i leftRows = _mm256_shuffle_epi8(left, byRow);
  const __m256i rightRows = _mm256_shuffle_epi8(right, byRow);
  // Rows 0, 1 | 4, 5 and rows 2, 3 | 6, 7, eight samples each.
  const __m256i pairs[2] = {_mm256_unpacklo_epi32(leftRows, rightRows),
                            _mm256_unpackhi_epi32(leftRows, rightRows)};
  for (int pair = 0; pair < 2; ++pair) {
    for (int half = 0; half < 2; ++half) {
      const __m128i rows = half == 0 ? _mm256_castsi256_si128(pairs[pair])
                                     : _mm256_extracti128_si256(pairs[pair], 1);
      uint8_t* out = output + (4 * half + 2 * pair) * stride;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out), rows);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), _mm_unpackhi_epi64(rows, rows));
    }
  }
}

}  // namespace

void InverseDctAvx2(const int16_t* coefficients, const float* multipliers, uint8_t* output,
                    ptrdiff_t stride, bool rightHalfZero, bool lowerHalfZero) {
  if (lowerHalfZero) {
    if (rightHalfZero) return Transform<true, true>(coefficients, multipliers, output, stride);
    return Transform<false, true>(coefficients, multipliers, output, stride);
  }
  if (rightHalfZero) return Transform<true, false>(coefficients, multipliers, output, stride);
  Transform<false, false>(coefficients, multipliers, output, stride);
}

}  // namespace quillark::jpeg

#endif

// Built with -mavx2: called only where the processor has AVX2.
#include "jpeg/UpsamplerAvx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace quillark::jpeg {

// The weighted values peak at 255 * 3 + 255 = 1020, well within a 16-bit lane. The caller goes on
// from the returned index: with a count of 37 this does 32 and leaves five, too few for the
// eight-wide loop, to the scalar one.
int WeighRowsAvx2(const uint8_t* nearer, const uint8_t* further, int count, int16_t* sum) {
  const auto widen = [](const uint8_t* at) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  };
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    __m256i weighed = widen(nearer + i);
    if (further != nullptr) {
      weighed = _mm256_add_epi16(_mm256_add_epi16(weighed, _mm256_add_epi16(weighed, weighed)),
                                 widen(further + i));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sum + i), weighed);
  }
  return i;
}

// Needs sum[-1] and sum[inputs] filled in beforehand, since the vectors read one entry to either
// side, and room for 2 * inputs output bytes.
int InterpolateAvx2(const int16_t* sum, int inputs, int left, int right, int shift,
                    uint8_t* output) {
  const __m256i leftRounding = _mm256_set1_epi16(static_cast<int16_t>(left));
  const __m256i rightRounding = _mm256_set1_epi16(static_cast<int16_t>(right));
  const __m128i count = _mm_cvtsi32_si128(shift);
  const auto load = [](const int16_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  };
  int i = 0;
  for (; i + 16 <= inputs; i += 16) {
    const __m256i here = load(sum + i);
    const __m256i weighed = _mm256_add_epi16(here, _mm256_add_epi16(here, here));
    // An input of 100 between 60 and 140, with roundings 1 and 2 and shift 2, gives (300 + 60 + 1)
    // >> 2 = 90 and (300 + 140 + 2) >> 2 = 110.
    const __m256i even = _mm256_srl_epi16(
        _mm256_add_epi16(_mm256_add_epi16(weighed, load(sum + i - 1)), leftRounding), count);
    const __m256i odd = _mm256_srl_epi16(
        _mm256_add_epi16(_mm256_add_epi16(weighed, load(sum + i + 1)), rightRounding), count);
    // Interleaved within each half, and packed within each half: inputs 0..7 in the low
    // half, 8..15 in the high one, in order.
    const __m256i bytes =
        _mm256_packus_epi16(_mm256_unpacklo_epi16(even, odd), _mm256_unpackhi_epi16(even, odd));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(output + 2 * i), bytes);
  }
  return i;
}

}  // namespace quillark::jpeg

#endif

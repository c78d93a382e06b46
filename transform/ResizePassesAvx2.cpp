#include "transform/ResizePassesAvx2.h"

#include <cstring>
#include <stdexcept>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace quillark {

#if defined(__AVX2__)

bool Avx2FormBuilt() {
  return true;
}

void ResizeAcrossAvx2(const int16_t* lanes, const PairedWeights& weights, uint8_t* row) {
  for (int x = 0; x < weights.Count(); ++x) {
    const PackedWeights* pairs = weights.Pairs(x);
    const int count = weights.PairCount(x);
    const int16_t* start = lanes + static_cast<size_t>(weights.First(x)) * 8;
    __m256i high = _mm256_setzero_si256();
    __m256i low = _mm256_setzero_si256();
    int k = 0;
    for (; k + 2 <= count; k += 2) {
      // Sixteen lanes are two pairs of source pixels, laid out like the two weight pairs loaded
      // next, so each 128-bit half meets its own weights.
      const __m256i two = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start + 8 * k));
      // Pair k's words in the lower lane, pair k + 1's in the upper: each pair's high parts
      // across its lane, and its low parts.
      const __m256i packed = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs + k));
      // This relies on the layout of PackedWeights: 0x00 repeats word 0 of each half, `high`, and
      // 0x55 repeats word 1, `low`.
      high = _mm256_add_epi32(high, _mm256_madd_epi16(two, _mm256_shuffle_epi32(packed, 0x00)));
      low = _mm256_add_epi32(low, _mm256_madd_epi16(two, _mm256_shuffle_epi32(packed, 0x55)));
    }
    // Both halves hold r g b a sums, so adding them leaves one sum a channel.
    __m128i highSum =
        _mm_add_epi32(_mm256_castsi256_si128(high), _mm256_extracti128_si256(high, 1));
    __m128i lowSum = _mm_add_epi32(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
    // An odd count leaves one pair, taken with 128-bit loads because a 256-bit one would read
    // beyond it.
    if (k < count) {
      const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + 8 * k));
      highSum = _mm_add_epi32(highSum, _mm_madd_epi16(last, _mm_set1_epi32(pairs[k].high)));
      lowSum = _mm_add_epi32(lowSum, _mm_madd_epi16(last, _mm_set1_epi32(pairs[k].low)));
    }
    const __m128i sum = _mm_add_epi32(_mm_slli_epi32(highSum, kResizeLowBits), lowSum);
    const __m128i levels = _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(weights.Rounding(x))),
                                          kResizeFractionBits);
    const __m128i words = _mm_packs_epi32(levels, levels);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(row + 4 * x, &bytes, 4);
  }
}

#else

bool Avx2FormBuilt() {
  return false;
}

// Lets the call in PairedRow::ResizeAcross link in this build too.
void ResizeAcrossAvx2(const int16_t*, const PairedWeights&, uint8_t*) {
  throw std::logic_error("the resize's AVX2 form was not built");
}

#endif

}  // namespace quillark

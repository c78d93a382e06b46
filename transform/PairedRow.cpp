/*
 * Does the horizontal half of a resize in 16-bit fixed point, two source pixels at a time.
 * PairWeights packs the weights by pair, Split lays a row out as premultiplied lanes in the same
 * pairing, and ResizeAcross multiplies the two together. Split must come first for each row, since
 * the passes read whatever lanes were last stored. The SSE2 and portable forms must stay in step,
 * as callers get one or the other according to the build.
 */
#include "transform/PairedRow.h"

#include <cstring>
#include <stdexcept>

#include "picture/Colour.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillark {
namespace {

// The weight of one source pixel for result pixel i, 0 outside its taps. The mask keeps a negative
// weight's sign bits out of the other half of the packed word: -1 becomes 0xFFFF.
uint32_t WeightOf(const ResizeWeights& weights, int i, int pixel) {
  const int tap = pixel - weights.FirstTap(i);
  if (tap < 0 || tap >= weights.TapCount(i)) return 0;
  const int32_t weight = weights.Weights(i)[tap];
  if (weight < INT16_MIN || weight > INT16_MAX) throw std::logic_error("resize weight overflow");
  return static_cast<uint32_t>(weight) & 0xFFFF;
}

#if defined(__SSE2__)
// A pair's lanes, its alpha lanes 255, times the pair's alpha as Premultiplied rounds it.
__m128i PremultipliedPair(__m128i pair, uint8_t even, uint8_t odd) {
  // The alphas alternate to match the lanes, even pixel then odd. The largest product, 255 * 255 +
  // 128 = 65153, and its sum with its own high byte, 65407, both fit 16 unsigned bits, which is
  // why the shifts are logical ones.
  const __m128i alpha = _mm_set1_epi32(even | odd << 16);
  const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pair, alpha), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// Gives four 32-bit sums, one a channel: even lane times even weight plus odd lane times odd
// weight.
__m128i PairTimesWeights(const int16_t* lanes, const int32_t* weights, int k) {
  const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + 8 * k));
  return _mm_madd_epi16(pair, _mm_set1_epi32(weights[k]));
}
#endif

}  // namespace

PairWeights::PairWeights(const ResizeWeights& weights) {
  for (int i = 0; i < weights.Count(); ++i) {
    const int first = weights.FirstTap(i);
    const int end = first + weights.TapCount(i);
    const int firstPair = first / 2;
    const int endPair = (end + 1) / 2;
    // Taps on pixels 3 to 5 give first = 3 and end = 6, so pairs 1 and 2, with a weight of 0 for
    // pixel 2. The offset is taken before the pair's words are pushed.
    taps_.push_back({firstPair, endPair - firstPair, packed_.size()});
    for (int pair = firstPair; pair < endPair; ++pair) {
      const uint32_t even = WeightOf(weights, i, 2 * pair);
      const uint32_t odd = WeightOf(weights, i, 2 * pair + 1);
      packed_.push_back(static_cast<int32_t>(even | odd << 16));
    }
  }
}

void PairedRow::SplitPortableFrom(int first, const uint32_t* colours, const uint8_t* alpha) {
  for (int x = first; x < width_; ++x) {
    // Pixel 5 is the odd one of pair 2, so its channels go to lanes 17, 19, 21 and 23. With an odd
    // width the last pair's odd lanes are not written and keep their initial 0.
    int16_t* lane = lanes_.data() + (x >> 1) * 8 + (x & 1);
    const uint32_t colour = colours[x];
    const int opacity = alpha == nullptr ? 255 : alpha[x];
    lane[0] = static_cast<int16_t>(Premultiplied(RedOf(colour), opacity));
    lane[2] = static_cast<int16_t>(Premultiplied(GreenOf(colour), opacity));
    lane[4] = static_cast<int16_t>(Premultiplied(BlueOf(colour), opacity));
    lane[6] = static_cast<int16_t>(opacity);
  }
}

void PairedRow::Split(const uint32_t* colours, const uint8_t* alpha) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourLanes = _mm_set_epi16(0, 0, -1, -1, -1, -1, -1, -1);
  const __m128i opaque = _mm_set_epi16(255, 255, 0, 0, 0, 0, 0, 0);
  // Whole groups of four pixels only, so that no load reads past the row; the portable form takes
  // the up to three pixels left.
  const int end = width_ & ~3;
  for (int x = 0; x < end; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + x));
    // Each pixel's bytes widened, r g b and its unused top byte, two pixels a register.
    const __m128i low = _mm_unpacklo_epi8(four, zero);
    const __m128i high = _mm_unpackhi_epi8(four, zero);
    // Moving the second pixel down beside the first and interleaving gives r0 r1 g0 g1 b0 b1 and
    // the two top bytes.
    __m128i first = _mm_unpacklo_epi16(low, _mm_srli_si128(low, 8));
    __m128i second = _mm_unpacklo_epi16(high, _mm_srli_si128(high, 8));
    // The top bytes give way to 255, which premultiplying then turns into the pixel's own alpha.
    first = _mm_or_si128(_mm_and_si128(first, colourLanes), opaque);
    second = _mm_or_si128(_mm_and_si128(second, colourLanes), opaque);
    if (alpha != nullptr) {
      first = PremultipliedPair(first, alpha[x], alpha[x + 1]);
      second = PremultipliedPair(second, alpha[x + 2], alpha[x + 3]);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data() + 4 * x), first);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data() + 4 * x + 8), second);
  }
  SplitPortableFrom(end, colours, alpha);
#else
  SplitPortable(colours, alpha);
#endif
}

void PairedRow::ResizeAcrossPortable(const PairWeights& weights, uint8_t* row) const {
  for (int x = 0; x < weights.Count(); ++x) {
    const int32_t* packed = weights.Packed(x);
    const int16_t* lanes = lanes_.data() + static_cast<size_t>(weights.FirstPair(x)) * 8;
    for (int channel = 0; channel < 4; ++channel) {
      int32_t sum = kResizeHalf;
      for (int k = 0; k < weights.PairCount(x); ++k) {
        // Narrowing to 16 bits brings back the sign that packing masked off.
        const auto even = static_cast<int16_t>(packed[k] & 0xFFFF);
        const auto odd = static_cast<int16_t>(static_cast<uint32_t>(packed[k]) >> 16);
        sum += lanes[8 * k + 2 * channel] * even + lanes[8 * k + 2 * channel + 1] * odd;
      }
      row[4 * x + channel] = ResizedLevel(sum);
    }
  }
}

void PairedRow::ResizeAcross(const PairWeights& weights, uint8_t* row) const {
#if defined(__SSE2__)
  for (int x = 0; x < weights.Count(); ++x) {
    const int32_t* packed = weights.Packed(x);
    const int count = weights.PairCount(x);
    const int16_t* lanes = lanes_.data() + static_cast<size_t>(weights.FirstPair(x)) * 8;
    // Four sums, so that each multiply-add need not wait for the one before.
    __m128i sums[4] = {_mm_set1_epi32(kResizeHalf), _mm_setzero_si128(), _mm_setzero_si128(),
                       _mm_setzero_si128()};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
      for (int j = 0; j < 4; ++j)
        sums[j] = _mm_add_epi32(sums[j], PairTimesWeights(lanes, packed, k + j));
    }
    for (; k < count; ++k)
      sums[0] = _mm_add_epi32(sums[0], PairTimesWeights(lanes, packed, k));
    // The rounding half went into sums[0] alone; one in each of the four would raise the result by
    // 1.5 levels.
    __m128i sum = _mm_add_epi32(_mm_add_epi32(sums[0], sums[1]), _mm_add_epi32(sums[2], sums[3]));
    sum = _mm_srai_epi32(sum, kResizeFractionBits);
    // The two saturating packs, to signed words and then to unsigned bytes, hold each level to
    // 0..255 as the clamp in ResizedLevel does.
    const __m128i words = _mm_packs_epi32(sum, sum);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(row + 4 * x, &bytes, 4);
  }
#else
  ResizeAcrossPortable(weights, row);
#endif
}

}  // namespace quillark

/*
 * Runs the two passes of a resize in fixed point, in plain C++ and in SIMD forms that give the
 * same levels. For the horizontal pass, PairedRow::Split turns a source row into premultiplied
 * 16-bit lanes, and ResizeAcross weighs them with a PairedWeights built by source pixels.
 * ResizeDown then sums rows of 8-bit levels with weights paired by taps. Split has to come before
 * ResizeAcross, which reads the lanes it left, and each pass needs weights of its own pairing.
 * Plain loops finish the lanes and pixels that do not fill a SIMD block.
 */
#include "transform/ResizePasses.h"

#include <cstring>
#include <stdexcept>

#include "picture/Colour.h"
#include "transform/ResizePassesAvx2.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillark {
namespace {

// Splits two weights into factors for a signed 16-bit multiply-add. The shift rounds down, so the
// low part is 0..1023 even for a negative weight: -1 gives high -1 and low 1023, and -1 * 1024 +
// 1023 is -1 again.
PackedWeights Pack(int32_t first, int32_t second) {
  for (const int32_t weight : {first, second}) {
    // Within these bounds the high part stays in -2048..2047; a weight outside them throws.
    if (weight <= -(1 << 21) || weight >= 1 << 21) throw std::logic_error("resize weight overflow");
  }
  auto high = [](int32_t weight) {
    return static_cast<uint32_t>(weight >> kResizeLowBits) & 0xFFFF;
  };
  auto low = [](int32_t weight) {
    return static_cast<uint32_t>(weight) & ((1 << kResizeLowBits) - 1);
  };
  return {static_cast<int32_t>(high(first) | high(second) << 16),
          static_cast<int32_t>(low(first) | low(second) << 16)};
}

// The first (0) or second (1) weight of a packed pair.
int32_t Unpacked(PackedWeights pair, int which) {
  const int shift = 16 * which;
  // The cast to int16_t brings back the sign of the high part, which Pack masked to 16 bits; the
  // low part has no sign to restore.
  const auto high = static_cast<int16_t>(static_cast<uint32_t>(pair.high) >> shift & 0xFFFF);
  const auto low = static_cast<int32_t>(static_cast<uint32_t>(pair.low) >> shift & 0xFFFF);
  return high * (1 << kResizeLowBits) + low;
}

// Gives 0 for a tap before or after the list, which is how PairedWeights fills the half of a pair
// that no tap covers.
int32_t WeightOf(const ResizeWeights& weights, int i, int tap) {
  if (tap < 0 || tap >= weights.TapCount(i)) return 0;
  return weights.Weights(i)[tap];
}

#if defined(__SSE2__)
// A pair's lanes, its alpha lanes 255, times the pair's alpha as Premultiplied rounds it.
__m128i PremultipliedPair(__m128i pair, uint8_t even, uint8_t odd) {
  // The even pixel's alpha takes the lower half of each 32-bit word, beside r0, g0, b0 and a0. The
  // alpha lanes come in as 255, so they leave as the alpha itself.
  const __m128i alpha = _mm_set1_epi32(even | odd << 16);
  // The values need all 16 bits unsigned, hence the logical shifts: 255 * 255 + 128 is 65153, and
  // adding its top byte, 254, gives 65407, still below 65536.
  const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pair, alpha), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// The sums of the high and of the low parts' products as one sum, the rounding constant
// added, shifted down.
__m128i Levels(__m128i high, __m128i low, __m128i rounding) {
  // The high parts were taken 10 bits down, so their sum moves back up before the low sum joins
  // it. The arithmetic shift after it keeps a negative sum negative, for the callers' saturating
  // packs to turn into 0.
  const __m128i sum = _mm_add_epi32(_mm_slli_epi32(high, kResizeLowBits), low);
  return _mm_srai_epi32(_mm_add_epi32(sum, rounding), kResizeFractionBits);
}
#endif

// Starts at lane `first` so that ResizeDown can hand over just what its blocks of 16 leave. Tap k
// finds its weight in half k % 2 of pair k / 2: tap 5 is the second weight of pair 2.
void ResizeDownFrom(size_t first, const uint8_t* const* rows, const PackedWeights* pairs, int taps,
                    int32_t rounding, size_t lanes, uint8_t* out) {
  for (size_t lane = first; lane < lanes; ++lane) {
    int32_t sum = rounding;
    for (int k = 0; k < taps; ++k)
      sum += rows[k][lane] * Unpacked(pairs[k / 2], k % 2);
    out[lane] = ResizedLevel(sum);
  }
}

}  // namespace

bool Runs(PassForm form) {
#if defined(__SSE2__)
  // AVX2 needs both the file built for it and a processor that reports it; the answer is worked
  // out once and kept.
  if (form == PassForm::Avx2) {
    static const bool avx2 = [] {
      __builtin_cpu_init();
      return Avx2FormBuilt() && __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
  }
  return true;
#else
  return form == PassForm::Portable;
#endif
}

PairedWeights::PairedWeights(const ResizeWeights& weights, Pairing pairing) {
  for (int i = 0; i < weights.Count(); ++i) {
    const int first = weights.FirstTap(i);
    const int count = weights.TapCount(i);
    // The tap of the first weight of the first pair: the pair's even pixel, or the first tap.
    const int start = pairing == Pairing::SourcePixels ? first & ~1 : first;
    // Rounds up so that a list ending inside a pair gets that pair whole. Taps 3..6 by source
    // pixels start at pixel 2 and make (7 - 2 + 1) / 2 = 3 pairs, with weight 0 for pixels 2 and
    // 7; by taps they start at 3 and make 2.
    const int pairCount = (first + count - start + 1) / 2;
    // The offset is noted before this entry's pairs are appended, so it marks the first of them.
    // As an index it stays good while packed_ grows, which a pointer would not.
    taps_.push_back({pairing == Pairing::SourcePixels ? start / 2 : start, pairCount,
                     packed_.size(), weights.Rounding(i)});
    for (int k = 0; k < pairCount; ++k) {
      const int tap = start + 2 * k - first;
      packed_.push_back(Pack(WeightOf(weights, i, tap), WeightOf(weights, i, tap + 1)));
    }
  }
}

void PairedRow::SplitPortableFrom(int first, const uint32_t* colours, const uint8_t* alpha) {
  for (int x = first; x < width_; ++x) {
    // Pixel 5 is the odd half of pair 2, so it starts at lane 2 * 8 + 1 = 17 and its channels lie
    // at 17, 19, 21 and 23. With an odd width the last pair's odd lanes are never written and keep
    // the constructor's 0.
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
  // _mm_set_epi16 names the highest lane first, so the two zeros clear lanes 6 and 7, where the
  // unused top bytes land, and `opaque` then puts 255 there.
  const __m128i colourLanes = _mm_set_epi16(0, 0, -1, -1, -1, -1, -1, -1);
  const __m128i opaque = _mm_set_epi16(255, 255, 0, 0, 0, 0, 0, 0);
  // Each load reads four colours, so the loop stops at a multiple of four and leaves up to three
  // pixels to SplitPortableFrom.
  const int end = width_ & ~3;
  for (int x = 0; x < end; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + x));
    // Each pixel's bytes widened, r g b and its unused top byte, two pixels a register.
    const __m128i low = _mm_unpacklo_epi8(four, zero);
    const __m128i high = _mm_unpackhi_epi8(four, zero);
    // The shift by 8 bytes lines the second pixel up with the first, so that the interleave sets
    // their channels side by side.
    __m128i first = _mm_unpacklo_epi16(low, _mm_srli_si128(low, 8));
    __m128i second = _mm_unpacklo_epi16(high, _mm_srli_si128(high, 8));
    first = _mm_or_si128(_mm_and_si128(first, colourLanes), opaque);
    second = _mm_or_si128(_mm_and_si128(second, colourLanes), opaque);
    if (alpha != nullptr) {
      first = PremultipliedPair(first, alpha[x], alpha[x + 1]);
      second = PremultipliedPair(second, alpha[x + 2], alpha[x + 3]);
    }
    // A pair takes 8 lanes, so pixel x, here a multiple of 4, begins at x / 2 * 8 = 4 * x.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data() + 4 * x), first);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data() + 4 * x + 8), second);
  }
  SplitPortableFrom(end, colours, alpha);
#else
  SplitPortable(colours, alpha);
#endif
}

// `form` must be one that Runs accepts, as Avx2 goes to its function unchecked. A build without
// SSE2 takes the portable loop for Sse2 too.
void PairedRow::ResizeAcross(const PairedWeights& weights, uint8_t* row, PassForm form) const {
  if (form == PassForm::Avx2) return ResizeAcrossAvx2(lanes_.data(), weights, row);
#if defined(__SSE2__)
  if (form == PassForm::Sse2) return ResizeAcrossSse2(weights, row);
#endif

  for (int x = 0; x < weights.Count(); ++x) {
    const PackedWeights* pairs = weights.Pairs(x);
    const int16_t* lanes = lanes_.data() + static_cast<size_t>(weights.First(x)) * 8;
    for (int channel = 0; channel < 4; ++channel) {
      int32_t sum = weights.Rounding(x);
      for (int k = 0; k < weights.PairCount(x); ++k) {
        sum += lanes[8 * k + 2 * channel] * Unpacked(pairs[k], 0) +
               lanes[8 * k + 2 * channel + 1] * Unpacked(pairs[k], 1);
      }
      row[4 * x + channel] = ResizedLevel(sum);
    }
  }
}

#if defined(__SSE2__)
void PairedRow::ResizeAcrossSse2(const PairedWeights& weights, uint8_t* row) const {
  for (int x = 0; x < weights.Count(); ++x) {
    const PackedWeights* pairs = weights.Pairs(x);
    const int count = weights.PairCount(x);
    const int16_t* lanes = lanes_.data() + static_cast<size_t>(weights.First(x)) * 8;
    // Two sums of each part, so that a multiply-add need not wait for the one before.
    __m128i high0 = _mm_setzero_si128(), high1 = high0, low0 = high0, low1 = high0;
    int k = 0;
    for (; k + 2 <= count; k += 2) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + 8 * k));
      const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + 8 * k + 8));
      // Each multiply-add turns a pair's eight lanes into four 32-bit sums, one a channel: even
      // pixel times first weight plus odd pixel times second. High and low parts are summed apart
      // until Levels joins them.
      high0 = _mm_add_epi32(high0, _mm_madd_epi16(first, _mm_set1_epi32(pairs[k].high)));
      low0 = _mm_add_epi32(low0, _mm_madd_epi16(first, _mm_set1_epi32(pairs[k].low)));
      high1 = _mm_add_epi32(high1, _mm_madd_epi16(second, _mm_set1_epi32(pairs[k + 1].high)));
      low1 = _mm_add_epi32(low1, _mm_madd_epi16(second, _mm_set1_epi32(pairs[k + 1].low)));
    }
    if (k < count) {
      const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + 8 * k));
      high0 = _mm_add_epi32(high0, _mm_madd_epi16(last, _mm_set1_epi32(pairs[k].high)));
      low0 = _mm_add_epi32(low0, _mm_madd_epi16(last, _mm_set1_epi32(pairs[k].low)));
    }
    const __m128i levels = Levels(_mm_add_epi32(high0, high1), _mm_add_epi32(low0, low1),
                                  _mm_set1_epi32(weights.Rounding(x)));
    // The packs saturate to signed 16 bits and then to 0..255, which holds levels as ResizedLevel
    // does: -3 becomes 0 and 260 becomes 255. The lowest four bytes are the pixel's r g b a.
    const __m128i words = _mm_packs_epi32(levels, levels);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(row + 4 * x, &bytes, 4);
  }
}
#endif

void PairedRow::ResizeAcross(const PairedWeights& weights, uint8_t* row) const {
  static const PassForm fastest = Runs(PassForm::Avx2)   ? PassForm::Avx2
                                  : Runs(PassForm::Sse2) ? PassForm::Sse2
                                                         : PassForm::Portable;
  ResizeAcross(weights, row, fastest);
}

void ResizeDownPortable(const uint8_t* const* rows, const PackedWeights* pairs, int taps,
                        int32_t rounding, size_t lanes, uint8_t* out) {
  ResizeDownFrom(0, rows, pairs, taps, rounding, lanes, out);
}

void ResizeDown(const uint8_t* const* rows, const PackedWeights* pairs, int taps, int32_t rounding,
                size_t lanes, uint8_t* out) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i roundingLanes = _mm_set1_epi32(rounding);
  // With 20 lanes the SIMD loop makes 0..15 and ResizeDownFrom the last four, so no load or store
  // passes the end of a row.
  const size_t end = lanes & ~size_t{15};
  for (size_t lane = 0; lane < end; lane += 16) {
    __m128i high[4] = {zero, zero, zero, zero};
    __m128i low[4] = {zero, zero, zero, zero};
    for (int k = 0; k < taps; k += 2) {
      const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + lane));
      // An odd number of taps leaves no row k + 1 to read; zeros stand in for it, and the second
      // weight of that last pair is 0 as well.
      const __m128i lower =
          k + 1 < taps ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k + 1] + lane))
                       : zero;
      // The two rows' levels interleaved, 16 bits each: a0 b0 a1 b1 ...
      const __m128i upperLow = _mm_unpacklo_epi8(upper, zero);
      const __m128i upperHigh = _mm_unpackhi_epi8(upper, zero);
      const __m128i lowerLow = _mm_unpacklo_epi8(lower, zero);
      const __m128i lowerHigh = _mm_unpackhi_epi8(lower, zero);
      const __m128i pairs4[4] = {
          _mm_unpacklo_epi16(upperLow, lowerLow), _mm_unpackhi_epi16(upperLow, lowerLow),
          _mm_unpacklo_epi16(upperHigh, lowerHigh), _mm_unpackhi_epi16(upperHigh, lowerHigh)};
      const __m128i highWeights = _mm_set1_epi32(pairs[k / 2].high);
      const __m128i lowWeights = _mm_set1_epi32(pairs[k / 2].low);
      for (int j = 0; j < 4; ++j) {
        high[j] = _mm_add_epi32(high[j], _mm_madd_epi16(pairs4[j], highWeights));
        low[j] = _mm_add_epi32(low[j], _mm_madd_epi16(pairs4[j], lowWeights));
      }
    }
    // Packing the four groups in order keeps each level at the place of the lanes it came from.
    const __m128i first = _mm_packs_epi32(Levels(high[0], low[0], roundingLanes),
                                          Levels(high[1], low[1], roundingLanes));
    const __m128i second = _mm_packs_epi32(Levels(high[2], low[2], roundingLanes),
                                           Levels(high[3], low[3], roundingLanes));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + lane), _mm_packus_epi16(first, second));
  }
  ResizeDownFrom(end, rows, pairs, taps, rounding, lanes, out);
#else
  ResizeDownPortable(rows, pairs, taps, rounding, lanes, out);
#endif
}

}  // namespace quillark

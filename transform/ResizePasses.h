#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "transform/ResizeWeights.h"

namespace quillark {

// The resize's fixed point: weights with 20 bits below the point. A weight within (-2, 2)
// splits into a high part, weight >> 10, and a low part, weight & 1023, each of which fits 16
// bits, so that SSE2 multiplies two 8-bit levels by their weights' parts in one multiply-add
// and the sums stay exact in 32 bits.
constexpr int kResizeFractionBits = 20;
constexpr int kResizeLowBits = 10;

// A sum of weighted levels, its rounding constant (ResizeWeights::Rounding) included, as a
// level held to 0..255.
inline uint8_t ResizedLevel(int32_t sum) {
  const int32_t level = sum >> kResizeFractionBits;
  return static_cast<uint8_t>(level < 0 ? 0 : level > 255 ? 255 : level);
}

// round(value * alpha / 255), halves up, for 8-bit values.
inline int Premultiplied(int value, int alpha) {
  const int product = value * alpha + 128;
  return (product + (product >> 8)) >> 8;
}

// Two weights' high parts, and their low parts, each pair packed in a 32-bit word, the first
// weight's part in the low half; padded to 16 bytes, so that one SIMD load takes both words
// of a pair into a 128-bit lane, and an AVX2 load two pairs into its two lanes.
struct PackedWeights {
  int32_t high;
  int32_t low;
  int32_t padding[2] = {0, 0};
};

// Weights laid out two at a time: for the horizontal pass, pairs of source pixels (2k and
// 2k + 1), a tap list that starts or ends inside a pair getting a weight of 0 for the other
// pixel; for the vertical pass, the taps two by two from the first, the last alone with 0.
class PairedWeights {
 public:
  enum class Pairing { SourcePixels, Taps };
  // Weights with kResizeFractionBits below the point.
  PairedWeights(const ResizeWeights& weights, Pairing pairing);

  int Count() const { return static_cast<int>(taps_.size()); }
  // The first source pair (horizontal) or source row (vertical), and how many pairs.
  int First(int i) const { return taps_[i].first; }
  int PairCount(int i) const { return taps_[i].count; }
  const PackedWeights* Pairs(int i) const { return packed_.data() + taps_[i].offset; }
  int32_t Rounding(int i) const { return taps_[i].rounding; }

 private:
  struct Taps {
    int first;
    int count;
    size_t offset;
    int32_t rounding;
  };
  std::vector<Taps> taps_;
  std::vector<PackedWeights> packed_;
};

// The forms of the passes' loops: plain C++, SSE2 (x86), AVX2 (x86 processors that have it).
// Each gives the portable form's lanes and levels.
enum class PassForm { Portable, Sse2, Avx2 };
bool Runs(PassForm form);

// One source row, premultiplied, in pairs of pixels: each pair's channels interleaved as
// 16-bit lanes r0 r1 g0 g1 b0 b1 a0 a1 (a pixel past the end all 0), and the horizontal pass
// over it.
class PairedRow {
 public:
  explicit PairedRow(int width) : width_(width), lanes_(static_cast<size_t>((width + 1) / 2) * 8) {}

  // Takes a row of `width` colours and their alpha (null: opaque).
  void Split(const uint32_t* colours, const uint8_t* alpha);
  void SplitPortable(const uint32_t* colours, const uint8_t* alpha) {
    SplitPortableFrom(0, colours, alpha);
  }
  const std::vector<int16_t>& Lanes() const { return lanes_; }

  // The horizontal pass into `row`, four bytes a pixel of the result (r g b a, premultiplied),
  // each a ResizedLevel, by the fastest form the processor runs or by `form`. The weights are
  // paired by source pixels.
  void ResizeAcross(const PairedWeights& weights, uint8_t* row) const;
  void ResizeAcross(const PairedWeights& weights, uint8_t* row, PassForm form) const;

 private:
  void SplitPortableFrom(int first, const uint32_t* colours, const uint8_t* alpha);
  void ResizeAcrossSse2(const PairedWeights& weights, uint8_t* row) const;

  int width_;
  std::vector<int16_t> lanes_;
};

// The vertical pass of one row of the result: `lanes` levels, each the ResizedLevel of the
// levels at its place in rows[0 .. taps - 1] times weights paired by taps, plus `rounding`.
// The SSE2 form gives the portable one's levels.
void ResizeDown(const uint8_t* const* rows, const PackedWeights* pairs, int taps, int32_t rounding,
                size_t lanes, uint8_t* out);
void ResizeDownPortable(const uint8_t* const* rows, const PackedWeights* pairs, int taps,
                        int32_t rounding, size_t lanes, uint8_t* out);

}  // namespace quillark

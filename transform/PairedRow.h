#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "transform/ResizeWeights.h"

namespace quillark {

// The resize's fixed point: weights with 14 bits below the point, so that weights within
// (-2, 2) fit 16 bits and two 8-bit pixels times their weights take one multiply-add.
constexpr int kResizeFractionBits = 14;
constexpr int32_t kResizeHalf = 1 << (kResizeFractionBits - 1);

// A sum of weighted levels, kResizeHalf included, as a level: rounded, held to 0..255.
inline uint8_t ResizedLevel(int32_t sum) {
  return static_cast<uint8_t>(std::clamp(sum >> kResizeFractionBits, 0, 255));
}

// round(value * alpha / 255), halves up, for 8-bit values.
inline int Premultiplied(int value, int alpha) {
  const int product = value * alpha + 128;
  return (product + (product >> 8)) >> 8;
}

// A resize's horizontal weights laid out for pairs of source pixels (pixels 2k and 2k + 1):
// each pair's two weights packed in one 32-bit word, the even pixel's in the low half. A tap
// list that starts or ends inside a pair gets a weight of 0 for the other pixel.
class PairWeights {
 public:
  // Weights with kResizeFractionBits below the point.
  explicit PairWeights(const ResizeWeights& weights);

  int Count() const { return static_cast<int>(taps_.size()); }
  int FirstPair(int i) const { return taps_[i].first; }
  int PairCount(int i) const { return taps_[i].count; }
  const int32_t* Packed(int i) const { return packed_.data() + taps_[i].offset; }

 private:
  struct Taps {
    int first;
    int count;
    size_t offset;
  };
  std::vector<Taps> taps_;
  std::vector<int32_t> packed_;
};

// One source row, premultiplied, in pairs of pixels: each pair's channels interleaved as
// 16-bit lanes r0 r1 g0 g1 b0 b1 a0 a1 (a pixel past the end all 0), and the horizontal pass
// over it. The SSE2 forms, where the processor has SSE2, give the same lanes and levels as
// the portable ones.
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
  // each sum rounded and held to 0..255.
  void ResizeAcross(const PairWeights& weights, uint8_t* row) const;
  void ResizeAcrossPortable(const PairWeights& weights, uint8_t* row) const;

 private:
  void SplitPortableFrom(int first, const uint32_t* colours, const uint8_t* alpha);

  int width_;
  std::vector<int16_t> lanes_;
};

}  // namespace quillark

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "transform/Filter.h"

namespace quillark {

// The weights of one pass of a resize along one axis, in fixed point with `fractionBits`
// bits below the point, for the pixels first .. first + count - 1 of the `scaled` pixels that
// `source` pixels become.
//
// Pixel i's centre falls at c = (i + 0.5) * source / scaled in the source. When reducing,
// the filter is widened by the scale factor s = source / scaled (else s = 1): source pixel j
// weighs filter((j + 0.5 - c) / s), taken for the pixels whose centres lie within the
// widened support around c; pixels outside the picture are left out and the weights scaled
// to add up to 1. The box filter takes the source pixels whose centres lie in the pixel's
// box, the interval (c - s / 2, c + s / 2], decided exactly in integers: a centre on the
// boundary of two boxes counts in the left (upper) one. Each weight is quantised where the
// running total of the weights falls, which keeps it within a unit of its exact value and
// makes them add up to exactly 1, so that a region of one colour keeps it. Each output pixel
// also has the constant to add to its sum before shifting it down: a half, and the most by
// which its quantised weights can fall short of the exact ones over levels up to 255, so that
// a sum exactly halfway (common at simple ratios: 89.5 from weights 37/40 and 3/40) rounds up
// as exact arithmetic would, whichever way its weights were rounded.
class ResizeWeights {
 public:
  // Filter is Lanczos, Box or Bilinear; 1 <= source, 1 <= first + count <= scaled.
  ResizeWeights(int source, int scaled, int first, int count, Filter filter, int fractionBits);

  int Count() const { return static_cast<int>(taps_.size()); }
  // Output pixel i's taps: source pixels FirstTap(i) .. FirstTap(i) + TapCount(i) - 1, whose
  // weights are Weights(i)[0 .. TapCount(i) - 1].
  int FirstTap(int i) const { return taps_[i].first; }
  int TapCount(int i) const { return taps_[i].count; }
  const int32_t* Weights(int i) const { return weights_.data() + taps_[i].offset; }
  int32_t Rounding(int i) const { return taps_[i].rounding; }
  // The most taps of any output pixel.
  int MostTaps() const { return mostTaps_; }

 private:
  struct Taps {
    int first;
    int count;
    size_t offset;
    int32_t rounding;
  };
  std::vector<Taps> taps_;
  std::vector<int32_t> weights_;
  int mostTaps_ = 0;
};

}  // namespace quillark

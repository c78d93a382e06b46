#pragma once

#include <cstdint>

namespace quillark::jpeg::ycc {

// The decoder's YCbCr to RGB conversion in 16-bit fixed point: each constant rounded by adding
// a half and truncating, each part rounded by adding a half and shifting.
constexpr int kScaleBits = 16;
constexpr int32_t kHalf = int32_t{1} << (kScaleBits - 1);

constexpr int32_t Fix(double value) {
  return static_cast<int32_t>(value * (1 << kScaleBits) + 0.5);
}

// For 16-bit lanes, each constant that does not fit 16 bits is split into whole multiples of
// the scale, which the shift leaves as they are, and a 16-bit rest: 1.402 = 1 + red rest;
// 1.772 = 2 + blue rest; -0.71414 = -1 + green rest.
constexpr int32_t kWhole = 1 << kScaleBits;
constexpr int16_t kRedRest = Fix(1.40200) - kWhole;
constexpr int16_t kBlueRest = Fix(1.77200) - 2 * kWhole;
constexpr int16_t kGreenRestCb = -Fix(0.34414);
constexpr int16_t kGreenRestCr = kWhole - Fix(0.71414);

}  // namespace quillark::jpeg::ycc

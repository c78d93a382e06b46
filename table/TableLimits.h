#pragma once

#include <cstdint>

namespace quillark {

// The largest side a table describes: its header holds each side in one word.
constexpr int kMaxTableSide = 65'535;
// The most pixels a table describes, so that a conversion's counts, the mask and a plain
// table's text stay within what a converter and the firmware's 32-bit counts take in stride.
constexpr int64_t kMaxTablePixels = int64_t{1} << 24;
// The largest side the classic size word holds, one byte a side.
constexpr int kMaxClassicSide = 255;

// Raises EConversionRefused, naming the size and the limit it passes, for a picture no table
// can describe.
void CheckTableSize(int width, int height);

// The length in words of the plain table of a width x height picture: its pixels and the
// header, one size word or, for a side above kMaxClassicSide, the four words of the extended
// header.
constexpr uint64_t PlainTableWords(int width, int height) {
  const bool classic = width <= kMaxClassicSide && height <= kMaxClassicSide;
  return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) + (classic ? 1 : 4);
}

}  // namespace quillark

#include "platform/jpeg/GreyQuantiser.h"

#include <algorithm>
#include <array>

namespace quillark::jpeg {
namespace {

constexpr int kLevels = 236;
constexpr int kTop = kLevels - 1;

constexpr std::array<uint8_t, kLevels> MakeLevels() {
  std::array<uint8_t, kLevels> levels{};
  for (int j = 0; j < kLevels; ++j)
    levels[j] = static_cast<uint8_t>((j * 255 + kTop / 2) / kTop);
  return levels;
}
constexpr std::array<uint8_t, kLevels> kLevel = MakeLevels();

// The largest input value that level j stands for; the ranges are not centred on the
// levels, so 128, a level itself, belongs to the range of 127.
constexpr int LargestInput(int j) {
  return ((2 * j + 1) * 255 + kTop) / (2 * kTop);
}

constexpr std::array<uint8_t, 256> MakeIndex() {
  std::array<uint8_t, 256> index{};
  int level = 0;
  for (int value = 0; value < 256; ++value) {
    while (value > LargestInput(level))
      ++level;
    index[value] = static_cast<uint8_t>(level);
  }
  return index;
}
constexpr std::array<uint8_t, 256> kIndex = MakeIndex();

}  // namespace

GreyQuantiser::GreyQuantiser(int width)
    : width_(width), errors_(static_cast<size_t>(width) + 2, 0) {}

void GreyQuantiser::Quantise(uint8_t* row) {
  const int step = rightToLeft_ ? -1 : 1;
  int x = rightToLeft_ ? width_ - 1 : 0;
  // errors_[x + 1] belongs to column x; `slot` is the previous column's entry.
  int slot = rightToLeft_ ? width_ + 1 : 0;
  int ahead = 0;      // 7/16 of the previous pixel's error, for this pixel
  int below = 0;      // 1/16 share gathered for the column under this pixel
  int belowLeft = 0;  // 3/16 + 5/16 shares gathered for the column passed last
  for (int n = 0; n < width_; ++n, x += step) {
    int value = (ahead + errors_[slot + step] + 8) >> 4;
    value = std::clamp(value + row[x], 0, 255);
    const uint8_t level = kLevel[kIndex[value]];
    row[x] = level;
    const int error = value - level;
    errors_[slot] = belowLeft + error * 3;
    belowLeft = below + error * 5;
    below = error;
    ahead = error * 7;
    slot += step;
  }
  errors_[slot] = belowLeft;
  rightToLeft_ = !rightToLeft_;
}

}  // namespace quillark::jpeg

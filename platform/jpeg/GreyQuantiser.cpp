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
  uint8_t* sample = rightToLeft_ ? row + width_ - 1 : row;
  // Entry x + 1 belongs to column x; `behind` is the entry of the column passed last.
  int* behind = errors_.data() + (rightToLeft_ ? width_ + 1 : 0);
  const uint8_t* index = kIndex.data();
  const uint8_t* level = kLevel.data();
  int ahead = 0;      // 7/16 of the last pixel's error, for this one
  int belowNext = 0;  // 1/16 of the last pixel's error, for the column under this one
  int belowLast = 0;  // what the column passed last gathers for the next row
  for (int n = width_; n > 0; --n) {
    const int value = std::clamp(((ahead + behind[step] + 8) >> 4) + *sample, 0, 255);
    *sample = level[index[value]];
    const int error = value - *sample;
    *behind = belowLast + error * 3;
    belowLast = belowNext + error * 5;
    belowNext = error;
    ahead = error * 7;
    behind += step;
    sample += step;
  }
  *behind = belowLast;
  rightToLeft_ = !rightToLeft_;
}

}  // namespace quillark::jpeg

#include "jpeg/GreyQuantiser.h"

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

// Chosen levels for sample values -256..511 (a sample plus its share of errors, which stay
// within a level's spacing), the value clamped to 0..255 first.
constexpr std::array<uint8_t, 768> MakeClampedLevels() {
  std::array<uint8_t, 768> levels{};
  for (int i = 0; i < 768; ++i)
    levels[i] = kLevel[kIndex[std::clamp(i - 256, 0, 255)]];
  return levels;
}
constexpr std::array<uint8_t, 768> kClampedLevel = MakeClampedLevels();

// What the chosen level misses of the clamped value, for the same values.
constexpr std::array<int8_t, 768> MakeErrors() {
  std::array<int8_t, 768> errors{};
  for (int i = 0; i < 768; ++i)
    errors[i] = static_cast<int8_t>(std::clamp(i - 256, 0, 255) - kClampedLevel[i]);
  return errors;
}
constexpr std::array<int8_t, 768> kError = MakeErrors();

}  // namespace

GreyQuantiser::GreyQuantiser(int width)
    : width_(width), errors_(static_cast<size_t>(width) + 2, 0) {}

void GreyQuantiser::Quantise(const uint8_t* samples, uint8_t* levels) {
  const int step = rightToLeft_ ? -1 : 1;
  int x = rightToLeft_ ? width_ - 1 : 0;
  // errors[x] belongs to column x; errors[-1] and errors[width] are spare.
  int* errors = errors_.data() + 1;
  const uint8_t* chosen = kClampedLevel.data() + 256;
  const int8_t* missed = kError.data() + 256;
  int ahead = 0;      // 7/16 of the last pixel's error, for this one
  int belowNext = 0;  // 1/16 of the last pixel's error, for the column under this one
  int belowLast = 0;  // what the column passed last gathers for the next row
  for (int n = width_; n > 0; --n, x += step) {
    // The sample joins in sixteenths, which leaves the shift's result as it was; what does
    // not wait for the last pixel's error is summed apart, off that chain of pixels.
    const int value = (ahead + (errors[x] + 8 + samples[x] * 16)) >> 4;
    levels[x] = chosen[value];
    const int error = missed[value];
    errors[x - step] = belowLast + error * 3;
    belowLast = belowNext + error * 5;
    belowNext = error;
    ahead = error * 7;
  }
  errors[x - step] = belowLast;
  rightToLeft_ = !rightToLeft_;
}

}  // namespace quillark::jpeg

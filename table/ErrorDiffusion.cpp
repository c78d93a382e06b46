#include "table/ErrorDiffusion.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "picture/Colour.h"

namespace quillark {
namespace {

// A channel's levels with kBits bits: each level's 8-bit value, its bits repeated, and for
// every 8-bit value the level nearest to it.
template <int kBits>
struct Levels {
  static constexpr int kCount = 1 << kBits;
  std::array<int, kCount> value{};
  std::array<uint8_t, 256> nearest{};

  constexpr Levels() {
    for (int level = 0; level < kCount; ++level)
      value[level] = level << (8 - kBits) | level >> (2 * kBits - 8);
    for (int v = 0; v < 256; ++v) {
      int best = 0;
      for (int level = 1; level < kCount; ++level) {
        if (std::abs(v - value[level]) < std::abs(v - value[best])) best = level;
      }
      nearest[v] = static_cast<uint8_t>(best);
    }
  }
};

template <int kBits>
constexpr Levels<kBits> kLevels;

// error * sixteenths / 16, rounded to the nearest integer, halves away from zero.
constexpr int Share(int error, int sixteenths) {
  const int scaled = error * sixteenths;
  return scaled >= 0 ? (scaled + 8) / 16 : -((-scaled + 8) / 16);
}

}  // namespace

ErrorDiffusion::ErrorDiffusion(int width) : width_(width) {}

template <int kBits>
unsigned ErrorDiffusion::Diffuse(int plane, uint8_t channel, int x, int ahead) {
  // Column x's entry is at x + 1.
  int* const here = errors_[row_ & 1][plane] + 1;
  int* const below = errors_[(row_ + 1) & 1][plane] + 1;
  const int value = std::clamp(channel + here[x], 0, 255);
  const unsigned level = kLevels<kBits>.nearest[value];
  const int error = value - kLevels<kBits>.value[level];
  const int behindShare = Share(error, 3), belowShare = Share(error, 5),
            aheadShare = Share(error, 1);
  here[x + ahead] += error - behindShare - belowShare - aheadShare;
  below[x - ahead] += behindShare;
  below[x] += belowShare;
  below[x + ahead] += aheadShare;
  return level;
}

void ErrorDiffusion::PackRow(const uint32_t* colours, PixelWord* words) {
  const bool leftToRight = row_ % 2 == 0;
  const int ahead = leftToRight ? 1 : -1;
  int x = leftToRight ? 0 : width_ - 1;
  for (int i = 0; i < width_; ++i, x += ahead) {
    const uint32_t colour = colours[x];
    const unsigned red = Diffuse<5>(0, RedOf(colour), x, ahead);
    const unsigned green = Diffuse<6>(1, GreenOf(colour), x, ahead);
    const unsigned blue = Diffuse<5>(2, BlueOf(colour), x, ahead);
    words[x] = static_cast<PixelWord>(red << 11 | green << 5 | blue);
  }
  // This row's errors are spent; its entries take the errors of the row after the next.
  std::memset(errors_[row_ & 1], 0, sizeof errors_[row_ & 1]);
  ++row_;
}

}  // namespace quillark

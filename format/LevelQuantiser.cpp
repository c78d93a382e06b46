/*
 * Turns rows of colours into grey levels by their luma. The constructor tabulates the level for
 * each value and the grey for each level, so that the row methods mostly look things up. Quantise
 * picks the method by the dither and inverts its result at the end. The two diffusing methods keep
 * errors between calls and finish with NextErrorRow, so rows must come once each, in order.
 */
#include "format/LevelQuantiser.h"

#include <algorithm>
#include <utility>

#include "format/BayerMatrix.h"
#include "format/DiffusionShare.h"
#include "format/Luma.h"

namespace quillark {
namespace {

// floor(value / 8), where C++'s division would round towards zero.
constexpr int EighthRoundedDown(int value) {
  // Adding 7 before dividing rounds the magnitude up: -9 gives -(16 / 8) = -2.
  return value >= 0 ? value / 8 : -((-value + 7) / 8);
}
static_assert(EighthRoundedDown(-1) == -1 && EighthRoundedDown(-8) == -1 &&
              EighthRoundedDown(-9) == -2 && EighthRoundedDown(7) == 0);

}  // namespace

LevelQuantiser::LevelQuantiser(int levels, const LevelChoice& choice, int width)
    : levels_(levels), choice_(choice), width_(width) {
  // Needs 2 to 256 levels: one would divide by zero, and more would overrun the table. Four levels
  // give greys 0, 85, 170 and 255.
  for (int k = 0; k < levels; ++k)
    grey_[k] = k * 255 / (levels - 1);
  // With four levels, 42 gives 253 div 255 = 0 and 43 gives 256 div 255 = 1.
  for (int v = 0; v < 256; ++v) {
    // Both rules pick the nearest level: (v (n - 1) + 127) div 255 never meets a tie, for
    // v (n - 1) / 255 never lies halfway between two integers.
    levelOf_[v] =
        static_cast<uint8_t>(levels == 2 ? v >= choice.threshold : (v * (levels - 1) + 127) / 255);
  }
  // Floyd-Steinberg writes to two of the three rows; the third stays zero, so both methods can
  // share NextErrorRow.
  if (choice.dither == Dither::Diffusion || choice.dither == Dither::Atkinson) {
    for (Errors& row : errors_)
      row.assign(static_cast<size_t>(width + kLeftSpare + kRightSpare), 0);
  }
}

void LevelQuantiser::Quantise(int y, const uint32_t* colours, const uint8_t*, uint32_t* levels) {
  switch (choice_.dither) {
    case Dither::None:
      Plain(colours, levels);
      break;
    case Dither::Ordered:
      Ordered(y, colours, levels);
      break;
    case Dither::Diffusion:
      FloydSteinberg(y, colours, levels);
      break;
    case Dither::Atkinson:
      Atkinson(colours, levels);
      break;
  }
  // Done after the errors are settled, since they are measured against the greys of uninverted
  // levels. With 16 levels, 3 becomes 12.
  if (choice_.invert) {
    const int top = levels_ - 1;
    for (int x = 0; x < width_; ++x)
      levels[x] = static_cast<uint32_t>(top) - levels[x];
  }
}

void LevelQuantiser::Plain(const uint32_t* colours, uint32_t* levels) const {
  for (int x = 0; x < width_; ++x)
    levels[x] = levelOf_[Luma(colours[x])];
}

void LevelQuantiser::Ordered(int y, const uint32_t* colours, uint32_t* levels) const {
  const int top = levels_ - 1;
  // Moves the chosen threshold to the middle of the range: at threshold 100, luma 100 becomes 128.
  const int shift = levels_ == 2 ? 128 - choice_.threshold : 0;
  const uint8_t* const bayer = kBayer8[y & 7];
  for (int x = 0; x < width_; ++x) {
    const int luma = std::clamp(Luma(colours[x]) + shift, 0, 255);
    // This is luma in levels plus (2m + 1) / 128 of a level, rounded down. With two levels, a
    // shifted luma of 128 becomes 1 from m = 32 up.
    const int level = (128 * luma * top + 255 * (2 * bayer[x & 7] + 1)) / (128 * 255);
    levels[x] = static_cast<uint32_t>(std::min(top, level));
  }
}

void LevelQuantiser::FloydSteinberg(int y, const uint32_t* colours, uint32_t* levels) {
  const bool leftToRight = y % 2 == 0;
  const int step = leftToRight ? 1 : -1;
  int* const here = errors_[0].data() + kLeftSpare;
  int* const below = errors_[1].data() + kLeftSpare;
  int ahead = 0;  // what the pixel before leaves the next one; past the row's end it is dropped
  int x = leftToRight ? 0 : width_ - 1;
  for (int i = 0; i < width_; ++i, x += step) {
    // The clamp keeps the table index in range, and drops carried error that would go past black
    // or white.
    const int value = std::clamp(Luma(colours[x]) + here[x] + ahead, 0, 255);
    const uint8_t level = levelOf_[value];
    const int error = value - grey_[level];
    const int behindBelow = DiffusionShare(error, 3), straightBelow = DiffusionShare(error, 5),
              aheadBelow = DiffusionShare(error, 1);
    below[x - step] += behindBelow;
    below[x] += straightBelow;
    below[x + step] += aheadBelow;
    // Taking the remainder makes the four parts add up to the error exactly, whatever the
    // rounding.
    ahead = error - behindBelow - straightBelow - aheadBelow;
    levels[x] = level;
  }
  NextErrorRow();
}

void LevelQuantiser::Atkinson(const uint32_t* colours, uint32_t* levels) {
  int* const here = errors_[0].data() + kLeftSpare;
  int* const below = errors_[1].data() + kLeftSpare;
  int* const twoBelow = errors_[2].data() + kLeftSpare;
  for (int x = 0; x < width_; ++x) {
    const int value = std::clamp(Luma(colours[x]) + here[x], 0, 255);
    const uint8_t level = levelOf_[value];
    // An error of 100 gives six shares of 12, so 72 is passed on and 28 dropped.
    const int share = EighthRoundedDown(value - grey_[level]);
    // These land in the row being read, so pixels must go left to right. At the last column, x + 2
    // falls in the second right spare.
    here[x + 1] += share;
    here[x + 2] += share;
    below[x - 1] += share;
    below[x] += share;
    below[x + 1] += share;
    twoBelow[x] += share;
    levels[x] = level;
  }
  NextErrorRow();
}

// Shares Atkinson left two rows down become the next row's, where that row's own shares are added
// to them.
void LevelQuantiser::NextErrorRow() {
  // The spares beside the picture hold shares that are dropped; clearing the whole row drops
  // them.
  std::rotate(errors_.begin(), errors_.begin() + 1, errors_.end());
  std::fill(errors_.back().begin(), errors_.back().end(), 0);
}

}  // namespace quillark

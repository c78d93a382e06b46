#include "format/ErrorDiffusion.h"

#include <algorithm>
#include <array>

#include "format/DiffusionShare.h"
#include "picture/Colour.h"

namespace quillark {
namespace {

// std::abs, which is not constexpr before C++23.
constexpr int Magnitude(int value) {
  return value < 0 ? -value : value;
}

// What an 8-bit value becomes: the nearest level, and the shares of the error it leaves.
// Looked up rather than worked out: a sign test per share would cost a mispredicted branch
// about every other pixel.
struct Step {
  uint8_t level;
  int8_t behindBelow, below, aheadBelow, ahead;
};
using Steps = std::array<Step, 256>;

// The steps of every 8-bit value for a channel of kBits bits, whose levels' 8-bit values have
// their bits repeated.
template <int kBits>
constexpr Steps MakeSteps() {
  constexpr int kLevels = 1 << kBits;
  std::array<int, kLevels> value{};
  for (int level = 0; level < kLevels; ++level)
    value[level] = level << (8 - kBits) | level >> (2 * kBits - 8);
  Steps steps{};
  for (int v = 0; v < 256; ++v) {
    int best = 0;
    for (int level = 1; level < kLevels; ++level) {
      if (Magnitude(v - value[level]) < Magnitude(v - value[best])) best = level;
    }
    const int error = v - value[best];
    const int behindBelow = DiffusionShare(error, 3), below = DiffusionShare(error, 5),
              aheadBelow = DiffusionShare(error, 1);
    steps[v] = {static_cast<uint8_t>(best), static_cast<int8_t>(behindBelow),
                static_cast<int8_t>(below), static_cast<int8_t>(aheadBelow),
                static_cast<int8_t>(error - behindBelow - below - aheadBelow)};
  }
  return steps;
}

constexpr Steps kRedBlueSteps = MakeSteps<5>();
constexpr Steps kGreenSteps = MakeSteps<6>();

// As the header says: no error is over 4, so the 1/16 share is always 0 and the 3/16 and 5/16
// shares are -1, 0 or 1.
constexpr bool SharesAreSmall(const Steps& steps) {
  for (const Step& step : steps) {
    if (step.aheadBelow != 0 || Magnitude(step.behindBelow) > 1 || Magnitude(step.below) > 1)
      return false;
  }
  return true;
}
static_assert(SharesAreSmall(kRedBlueSteps) && SharesAreSmall(kGreenSteps));

// Diffuses one channel of one pixel: `carried` is what the rows above left it, `ahead` what
// the pixel before it in the row left it, and on return what it leaves the next one; its
// shares for the row below go to `below` around the pixel's column. Returns the level.
inline unsigned Diffuse(const Steps& steps, int carried, int& ahead, int* below, int step) {
  const Step& result = steps[std::clamp(carried + ahead, 0, 255)];
  ahead = result.ahead;
  below[-step] += result.behindBelow;
  below[0] += result.below;
  below[step] += result.aheadBelow;
  return result.level;
}

}  // namespace

ErrorDiffusion::ErrorDiffusion(int width)
    : width_(width), errors_(static_cast<size_t>(6) * (width + 2)) {}

void ErrorDiffusion::PackRow(const uint32_t* colours, uint32_t* words) {
  const bool leftToRight = row_ % 2 == 0;
  const int step = leftToRight ? 1 : -1;
  // Column x's entry is at x + 1.
  int* const here[3] = {Errors(row_, 0), Errors(row_, 1), Errors(row_, 2)};
  int* const below[3] = {Errors(row_ + 1, 0), Errors(row_ + 1, 1), Errors(row_ + 1, 2)};
  // What each channel leaves the next pixel in the row; past the row's end it is dropped.
  int red = 0, green = 0, blue = 0;
  // In a local: the stores to the error rows could otherwise be taken to change it.
  const int width = width_;
  int x = leftToRight ? 0 : width - 1;
  for (int i = 0; i < width; ++i, x += step) {
    const uint32_t colour = colours[x];
    const unsigned r =
        Diffuse(kRedBlueSteps, RedOf(colour) + here[0][x + 1], red, below[0] + x + 1, step);
    const unsigned g =
        Diffuse(kGreenSteps, GreenOf(colour) + here[1][x + 1], green, below[1] + x + 1, step);
    const unsigned b =
        Diffuse(kRedBlueSteps, BlueOf(colour) + here[2][x + 1], blue, below[2] + x + 1, step);
    words[x] = r << 11 | g << 5 | b;
  }
  // This row's errors are spent; its entries take the errors of the row after the next.
  std::fill_n(here[0], 3 * (width + 2), 0);
  ++row_;
}

}  // namespace quillark

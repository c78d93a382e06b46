#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/PixelWord.h"

namespace quillark {

// Floyd-Steinberg error diffusion, serpentine, each channel on its own, in integers.
//
// Rows are taken from the top; even rows (0, 2, ...) left to right, odd rows right to left.
// For each pixel and channel:
//   1. v = the channel's 8-bit value plus the error carried to this pixel, clamped to 0..255;
//   2. the level chosen is the one whose 8-bit value (its bits repeated: red and blue
//      r5 * 8 + r5 / 4, green g6 * 4 + g6 / 16) is nearest to v, the lower one on a tie;
//   3. the error e = v - that 8-bit value, at most half a level's step: |e| <= 4 for red and
//      blue, <= 2 for green;
//   4. e is shared out in sixteenths: 3/16 to the pixel below and behind, 5/16 below and 1/16
//      below and ahead, each rounded to the nearest integer with halves away from zero, and
//      the rest, e minus those three, to the next pixel in the row, so no error is lost or
//      made up inside the picture. Errors this small never make a half: the 1/16 share is
//      always 0, the 3/16 and 5/16 shares are -1, 0 or 1. "Ahead" is the row's direction;
//      shares that fall outside the picture are dropped.
// The result depends on nothing but the colours.
class ErrorDiffusion {
 public:
  explicit ErrorDiffusion(int width);

  // Packs the next row's `width` colours into `words`, both in picture order.
  void PackRow(const uint32_t* colours, uint32_t* words);

 private:
  // The carried errors of row `row` (this row or the next, alternately) for a channel (red,
  // green, blue): width + 2 entries, with a spare one at each end for the shares that fall
  // beside the picture.
  int* Errors(int row, int channel) {
    return &errors_[static_cast<size_t>((row & 1) * 3 + channel) * (width_ + 2)];
  }

  int width_;
  int row_ = 0;
  std::vector<int> errors_;
};

}  // namespace quillark

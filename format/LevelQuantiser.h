#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "format/Dither.h"
#include "format/Quantiser.h"

namespace quillark {

// How colours become levels; `threshold` and `invert` are for the level formats only.
struct LevelChoice {
  Dither dither = Dither::None;
  // With two levels, a luma of at least this is level 1 (0 to 256: 256 makes every pixel 0).
  int threshold = 128;
  // Level k becomes levels - 1 - k once chosen, for panels where 1 is dark.
  bool invert = false;
};

// Turns rows of colours (0x00BBGGRR), from the top, into levels 0 to levels - 1 by their luma
// L = (299 R + 587 G + 114 B + 500) div 1000, level k standing for grey k * 255 / (levels - 1):
// - undithered, two levels: 1 where L >= threshold; more: k = (L (levels - 1) + 127) div 255;
// - ordered: with m the Bayer threshold of the pixel's place (BayerMatrix.h),
//   k = min(levels - 1, (128 L' (levels - 1) + 255 (2m + 1)) div (128 * 255)), where L' = L, or
//   for two levels min(255, max(0, L + 128 - threshold));
// - diffusion: Floyd-Steinberg, serpentine, with the RGB565 diffusion's shares and rounding
//   (ErrorDiffusion.h): v = L plus the error carried, clamped to 0..255; the level is
//   the nearest to v (the lower on a tie), or with two levels 1 where v >= threshold; the error
//   is v minus that level's grey;
// - atkinson: rows left to right, v and the level as for diffusion, s = floor(e / 8) to
//   (x+1, y), (x+2, y), (x-1, y+1), (x, y+1), (x+1, y+1) and (x, y+2), the rest dropped.
// Shares that fall outside the picture are dropped. Inverting comes last.
class LevelQuantiser final : public Quantiser {
 public:
  LevelQuantiser(int levels, const LevelChoice& choice, int width);

  // Row y's `width` levels; rows come in order from 0. Transparency plays no part.
  void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* levels) override;

 private:
  // One row's carried errors, with spare entries for the shares beside the picture: column x
  // at x + kLeftSpare.
  static constexpr int kLeftSpare = 1, kRightSpare = 2;
  using Errors = std::vector<int>;

  void Plain(const uint32_t* colours, uint32_t* levels) const;
  void Ordered(int y, const uint32_t* colours, uint32_t* levels) const;
  void FloydSteinberg(int y, const uint32_t* colours, uint32_t* levels);
  void Atkinson(const uint32_t* colours, uint32_t* levels);
  // The rows of errors after this one move up a row, the last one empty.
  void NextErrorRow();

  int levels_;
  LevelChoice choice_;
  int width_;
  std::array<uint8_t, 256> levelOf_{};  // the nearest level to a value, or its threshold level
  std::array<int, 256> grey_{};         // each level's grey
  std::array<Errors, 3> errors_;        // this row's, the next row's and the one after's
};

}  // namespace quillark

#pragma once

#include <cstdint>
#include <optional>

#include "format/Dither.h"
#include "format/ErrorDiffusion.h"
#include "format/Quantiser.h"

namespace quillark {

// Colours to RGB565 words: each channel's low bits dropped (PackPixel), or dithered in the
// picture's coordinates by the ordered matrix (OrderedPixel) or by error diffusion
// (ErrorDiffusion). Atkinson's diffusion is not for RGB565.
class Rgb565Quantiser final : public Quantiser {
 public:
  Rgb565Quantiser(Dither dither, int width);

  void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* words) override;

 private:
  Dither dither_;
  int width_;
  std::optional<ErrorDiffusion> diffusion_;
};

}  // namespace quillark

#pragma once

#include <algorithm>
#include <cstdint>

#include "picture/Colour.h"
#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

// The pictures the transform tests take, each the same on every run.
enum class Kind {
  Noise,         // opaque, every channel random: the most ringing a filter can show
  Drawing,       // opaque, blocks of flat colour with sharp edges on a gradient
  AlphaNoise,    // every channel and the alpha random
  AlphaMargins,  // wholly transparent margins of random colours round a half-transparent
                 // ring and an opaque middle
};

inline bool HasAlpha(Kind kind) {
  return kind == Kind::AlphaNoise || kind == Kind::AlphaMargins;
}

inline Raster MakePicture(Kind kind, int width, int height) {
  Raster picture{width, height, {}};
  Xorshift random;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t noise = random.Next();
      uint32_t colour = noise & 0xFFFFFF;
      uint8_t alpha = static_cast<uint8_t>(noise >> 24);
      if (kind == Kind::Drawing) {
        const bool block = (x / 5 + y / 3) % 3 == 0;
        colour = block ? RGB(200, 30, 60)
                       : RGB(static_cast<uint8_t>(x * 255 / std::max(1, width - 1)),
                             static_cast<uint8_t>(y * 255 / std::max(1, height - 1)), 128);
      }
      if (kind == Kind::AlphaMargins) {
        const int margin = std::min({x, y, width - 1 - x, height - 1 - y});
        const int side = std::min(width, height);
        alpha = margin < side / 4 ? 0 : margin < side / 3 ? 128 : 255;
      }
      picture.colours.push_back(colour);
      if (HasAlpha(kind)) picture.alpha.push_back(alpha);
    }
  }
  return picture;
}

}  // namespace quillark::testing

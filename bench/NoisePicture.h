/*
 * Makes a test picture in memory: the constructor fills a raster pixel by pixel, and the TGraphic
 * overrides then hand out that raster and its size.
 */
#pragma once

#include <cstdint>
#include <string>

#include "picture/Canvas.h"
#include "picture/Graphic.h"

namespace quillark::bench {

enum class Pattern { Flat, Noise, TwoPixelRuns };

// A decoded picture of width x height in the given pattern, as a reader would hand it over.
class PatternPicture final : public TGraphic {
 public:
  PatternPicture(Pattern pattern, int width, int height) : TGraphic({width, height}) {
    raster_.width = width;
    raster_.height = height;
    // The fixed seed makes the noise the same in each run. It must not be zero, as the shifts and
    // exclusive ors would then give zero for ever.
    uint32_t state = 2463534242u;
    for (int i = 0; i < width * height; ++i) {
      uint32_t colour = RGB(40, 120, 200);
      if (pattern == Pattern::Noise) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        colour = state & 0xFFFFFF;
      } else if (pattern == Pattern::TwoPixelRuns) {
        colour = (i / 2) % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255);
      }
      raster_.colours.push_back(colour);
    }
  }

  // Does nothing, as the pixels exist from construction on.
  void LoadFromFile(const std::string&) override {}
  int Width() const override { return raster_.width; }
  int Height() const override { return raster_.height; }
  const Raster& Visible() override { return raster_; }

 private:
  Raster raster_;
};

}  // namespace quillark::bench

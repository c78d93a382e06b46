#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "picture/ColourSource.h"
#include "picture/Graphic.h"
#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

// Pictures made up for tests and benchmarks: as a reader hands one over, and as a surface
// holds one once drawn.

// A picture decoded already: exactly these pixels, all of them visible.
class FakePicture final : public TGraphic {
 public:
  explicit FakePicture(Raster raster)
      : TGraphic({raster.width, raster.height}), raster_(std::move(raster)) {}

  void LoadFromFile(const std::string&) override {}
  int Width() const override { return raster_.width; }
  int Height() const override { return raster_.height; }
  const Raster& Visible() override { return raster_; }

 private:
  Raster raster_;
};

// A surface of exactly these pixels, kInvalidColour outside them.
class PixelGrid final : public ColourSource {
 public:
  explicit PixelGrid(Raster raster) : raster_(std::move(raster)) {}

  void ReadRow(int y, int count, uint32_t* colours) const override {
    for (int x = 0; x < count; ++x) {
      colours[x] = y >= 0 && y < raster_.height && x < raster_.width
                       ? raster_.colours[static_cast<size_t>(y) * raster_.width + x]
                       : kInvalidColour;
    }
  }

 private:
  Raster raster_;
};

// Pixels of pseudo-random colours, the same on every run; equal neighbours are rare.
inline Raster NoiseRaster(int width, int height) {
  Raster raster{width, height, {}};
  raster.colours.resize(static_cast<size_t>(width) * height);
  Xorshift random;
  for (uint32_t& colour : raster.colours)
    colour = random.Next() & 0xFFFFFF;
  return raster;
}

}  // namespace quillark::testing

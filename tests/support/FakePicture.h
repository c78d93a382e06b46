#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "picture/Graphic.h"
#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

// Pictures made up for tests and benchmarks, as a reader hands one over.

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

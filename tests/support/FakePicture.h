#pragma once

#include <string>
#include <utility>

#include "picture/Graphic.h"
#include "picture/Raster.h"
#include "tests/support/NoiseRaster.h"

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

}  // namespace quillark::testing

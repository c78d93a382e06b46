#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "picture/Raster.h"
#include "table/SamplePreview.h"
#include "tests/support/FakePicture.h"

namespace quillark::testing {

// The pixel words the walk makes of a picture.
inline std::vector<PixelWord> WalkedWords(const Raster& picture, Dither dither) {
  const PixelGrid surface(picture);
  const auto buffer = std::make_unique<PixelBuffer>();
  const uint32_t count = SamplePreview(surface, picture.width, picture.height, dither, *buffer);
  return {buffer->begin(), buffer->begin() + count};
}

}  // namespace quillark::testing

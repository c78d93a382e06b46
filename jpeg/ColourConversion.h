#pragma once

#include <cstdint>

#include "jpeg/CoefficientDecoder.h"

namespace quillark::jpeg {

// Turns the full-resolution components of a colour picture into surface colours
// (0x00BBGGRR): YCbCr with the decoder's integer tables, RGB as it stands, and CMYK or
// YCCK as Adobe's applications write them (inverted), like common viewers show them.
class ColourConversion {
 public:
  // Raises EJPEG(27) for a colour space that has no conversion to RGB.
  explicit ColourConversion(const Frame& frame);

  void Row(const uint8_t* const* components, int width, uint32_t* output) const;

 private:
  J_COLOR_SPACE space_;
  bool inverted_;
};

}  // namespace quillark::jpeg

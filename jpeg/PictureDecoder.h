#pragma once

#include <cstdint>
#include <vector>

#include "picture/Raster.h"

namespace quillark::jpeg {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The full size from a JPEG file's header; an empty file is 0 x 0. Raises EJPEG.
PictureSize ReadPictureSize(const std::vector<uint8_t>& bytes);

// The top-left part of at most maxWidth x maxHeight pixels, decoded as release 6b of the
// IJG library decodes at full size: floating-point inverse DCT, smooth upsampling, block
// smoothing, and grey pictures dithered to 236 levels. Raises EJPEG.
Raster DecodeVisiblePart(const std::vector<uint8_t>& bytes, int maxWidth, int maxHeight);

}  // namespace quillark::jpeg

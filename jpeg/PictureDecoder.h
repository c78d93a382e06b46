#pragma once

#include <string>

#include "io/FileStream.h"
#include "picture/Raster.h"

namespace quillark::jpeg {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The full size from a JPEG file's header; an empty file is 0 x 0. Raises EJPEG, or the
// file's error when reading it fails.
PictureSize ReadPictureSize(TFileStream& file);

struct VisiblePart {
  Raster pixels;
  // The decoder's warning when the data is damaged or ends early; empty when it is sound.
  std::string warning;
};

// The top-left part of at most maxWidth x maxHeight pixels, decoded as release 6b of the
// IJG library decodes at full size: floating-point inverse DCT, smooth upsampling, block
// smoothing, and grey pictures dithered to 236 levels. Reads the file from its start, no
// further than the decoder needs. Raises EJPEG, or the file's error when reading it fails.
VisiblePart DecodeVisiblePart(TFileStream& file, int maxWidth, int maxHeight);

}  // namespace quillark::jpeg

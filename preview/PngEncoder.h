#pragma once

#include <string>

#include "picture/Raster.h"

namespace quillark {

// The picture as the bytes of an 8-bit RGB PNG file. Throws EPreview when it cannot be made.
std::string EncodePng(const Raster& picture);

}  // namespace quillark

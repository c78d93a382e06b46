#pragma once

#include <string>

#include "picture/Raster.h"

namespace quillark::testing {

// Reads an 8-bit RGB or grey PNG into colours as a surface stores them (0x00BBGGRR).
// Throws std::runtime_error when the file is missing or not such a PNG.
Raster ReadPng(const std::string& path);

// Writes `picture` as an 8-bit RGBA PNG, its alpha opaque where it has none. Throws
// std::runtime_error when it cannot.
void WritePng(const std::string& path, const Raster& picture);

}  // namespace quillark::testing

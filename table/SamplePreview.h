#pragma once

#include <array>
#include <cstdint>

#include "picture/ColourSource.h"
#include "table/Dither.h"
#include "table/PixelWord.h"

namespace quillark {

// The largest width and height a table's size word can hold.
constexpr int kMaxTableSide = 255;

// One conversion's pixels in row-major order. Entries after the last pixel stay zero.
using PixelBuffer = std::array<PixelWord, 65536>;

// Reads width x height colours from the top-left of the surface, packs them into the buffer,
// dithered as asked, and returns the pixel count. Sides from 1 to kMaxTableSide.
uint32_t SamplePreview(const ColourSource& surface, int width, int height, Dither dither,
                       PixelBuffer& buffer);

}  // namespace quillark

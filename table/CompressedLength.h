#pragma once

#include <cstdint>

#include "picture/ColourSource.h"
#include "table/Dither.h"

namespace quillark {

// The length in words, header included, of the compressed table of the width x height
// picture at the surface's top-left corner, dithered as asked; nothing is written. Sides from
// 1 to kMaxTableSide.
uint32_t CompressedLength(const ColourSource& surface, int width, int height, Dither dither);

}  // namespace quillark

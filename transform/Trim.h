#pragma once

#include <memory>

#include "picture/RowSource.h"
#include "transform/Rectangle.h"

namespace quillark {

// The part of the picture inside its border: the outer rows and columns in which every pixel
// equals the top-left one in all four channels, a wholly transparent pixel counting as equal
// to any other wholly transparent one. A picture that is all border leaves its top-left pixel
// (1 x 1). Reads the picture's rows once.
Rectangle TrimmedArea(RowSource& picture);

// The picture with its border cut away: one pass over its rows now to find the border, then a
// Crop that streams.
std::unique_ptr<RowSource> Trimmed(std::unique_ptr<RowSource> picture);

}  // namespace quillark

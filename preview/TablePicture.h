#pragma once

#include <cstdint>
#include <vector>

#include "picture/Raster.h"

namespace quillark {

// What a panel set up for the table's byte order shows: the table's words (header first)
// read back through the firmware header's reader for its kind, swapped back when the table's
// bytes are exchanged, each channel widened to 8 bits by repeating its top bits. Throws
// EPreview when the reader runs out of words before the last pixel or leaves words after it.
Raster TablePicture(const std::vector<uint16_t>& words, bool compressed, bool swapped);

}  // namespace quillark

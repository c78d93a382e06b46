#pragma once

#include <cstdint>
#include <vector>

#include "format/IndexFormat.h"
#include "picture/Raster.h"

namespace quillark {

// What a panel shows of an index table of width x height pixels: its bytes read back through
// the firmware's reader, each index as its palette word (RGB565, bytes in their natural order)
// or an RGB332 byte as the firmware widens it, each channel's bits repeated to 8 bits. Throws
// EPreview when the bytes are not those of such a table or an index lies outside the palette.
Raster IndexPicture(const std::vector<uint8_t>& bytes, const std::vector<uint16_t>& palette,
                    const IndexFormat& format, int width, int height);

}  // namespace quillark

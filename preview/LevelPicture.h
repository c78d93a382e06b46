#pragma once

#include <cstdint>
#include <vector>

#include "format/LevelFormat.h"
#include "picture/Raster.h"

namespace quillark {

// What a panel shows of a level table of width x height pixels: its bytes read back through
// the firmware's reader, each level k as grey k * 255 / (levels - 1), an inverted table's
// levels turned back first so that the picture looks like the one converted. Throws EPreview
// when the bytes are not those of such a table.
Raster LevelPicture(const std::vector<uint8_t>& bytes, const LevelFormat& format, int width,
                    int height, bool inverted);

}  // namespace quillark

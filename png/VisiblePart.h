#pragma once

#include <cstdint>

#include "io/FileStream.h"
#include "picture/Graphic.h"
#include "picture/Raster.h"
#include "png/PngFormat.h"

namespace quillark::png {

// Reads the header of the PNG file and checks that its visible part within `area` can be
// decoded within the budget; raises EPNG otherwise.
PngHeader ReadDecodableHeader(TFileStream& stream, Extent area);

// Decodes the part of the PNG file within `area` at its top-left, composited onto
// `background`, into the target's top-left (whose first column and row must be 0), clipped to
// it, with its alpha when the picture has transparency. A picture whose every pass fits the
// budget is read to its end, so that any damage is found; of a larger one only the rows down to
// the area's bottom are read. Raises EPNG.
void DecodeVisiblePart(TFileStream& stream, Extent area, uint32_t background,
                       const DrawingTarget& target);

}  // namespace quillark::png

#pragma once

#include <cstdint>

#include "io/FileStream.h"
#include "picture/Graphic.h"
#include "picture/RowSink.h"
#include "png/PngFormat.h"

namespace quillark::png {

// Reads the header of the PNG file and checks that its visible part within `area` can be
// decoded within the budget; raises EPNG otherwise.
PngHeader ReadDecodableHeader(TFileStream& stream, Extent area);

// Decodes the part of the PNG file within `area` at its top-left, composited onto
// `background`, and hands its rows to the sink from the top, with their alpha when the picture
// has transparency. Rows go as they are decoded, one held at a time; an interlaced picture's
// visible part is held until its last pass. A picture whose every pass fits the budget is read
// to its end, so that any damage is found; of a larger one only the rows down to the area's
// bottom are read. Raises EPNG, possibly after some rows.
void ReadVisibleRows(TFileStream& stream, Extent area, uint32_t background, RowSink& sink);

}  // namespace quillark::png

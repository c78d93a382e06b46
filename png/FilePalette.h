#pragma once

#include <cstdint>
#include <vector>

#include "io/FileStream.h"

namespace quillark::png {

// The PLTE entries of a PNG file of colour type 3, in the file's order, each 0xAABBGGRR: its
// colour composited onto `background` as PixelReader composites the pixels, its alpha from
// tRNS (255 past tRNS's entries). Empty for the other colour types, whose PLTE, if any, is
// only a suggestion. Reads the file from its start up to the image data; raises EPNG.
std::vector<uint32_t> ReadFilePalette(TFileStream& stream, uint32_t background);

}  // namespace quillark::png

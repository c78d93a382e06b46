#pragma once

#include "bmp/BitmapHeader.h"
#include "bmp/ColourTable.h"
#include "io/FileStream.h"
#include "picture/Raster.h"

namespace quillark {

// Decodes RLE8 or RLE4 pixel data from its start to its end-of-bitmap or the end of the file,
// keeping what lands on `visible`. Pixels past a row's end or the top row are dropped;
// `visible` must come filled with palette entry 0, the colour of every pixel the data skips.
void DecodeRle(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
               Raster& visible);

}  // namespace quillark

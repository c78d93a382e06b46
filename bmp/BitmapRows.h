#pragma once

#include "bmp/BitmapHeader.h"
#include "bmp/ColourTable.h"
#include "io/FileStream.h"
#include "picture/Raster.h"

namespace quillark {

// Decodes the stored rows of an uncompressed bitmap that land on `visible`, reading only
// those rows' visible bytes. Bytes the file lacks count as zero; `visible` must come filled
// with the colour that zero bytes give.
void DecodeRows(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
                Raster& visible);

}  // namespace quillark

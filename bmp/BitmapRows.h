#pragma once

#include "bmp/BitmapHeader.h"
#include "bmp/ColourTable.h"
#include "io/FileStream.h"
#include "picture/Graphic.h"
#include "picture/RowSink.h"

namespace quillark {

// Hands the top `visible.height` rows of an uncompressed bitmap, each its first
// `visible.width` pixels, to the sink from the top, reading only the stored rows they come
// from: several at a time when they are short, else only each row's visible bytes. Bytes the
// file lacks count as zero. The area must hold at least one pixel.
void ReadStoredRows(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
                    Extent visible, RowSink& sink);

}  // namespace quillark

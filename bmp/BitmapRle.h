#pragma once

#include <cstdint>

#include "bmp/BitmapHeader.h"
#include "bmp/ColourTable.h"
#include "io/FileStream.h"
#include "picture/Graphic.h"
#include "picture/RowSink.h"

namespace quillark {

// The most pixels of the area that a run-length picture is decoded into, one palette index
// byte each: the data holds the bottom row first, so its top rows come last. 16 MiB, room for
// 4096 x 4096 or any picture of up to 2^24 pixels.
constexpr uint64_t kMaxRlePixels = uint64_t{1} << 24;

// Decodes RLE8 or RLE4 pixel data from its start to its end-of-bitmap or the end of the file,
// keeping the pixels that land on the top-left `visible` part (at least one pixel, at most
// kMaxRlePixels), then hands that part's rows to the sink from the top. Pixels past a row's
// end or the top row are dropped; pixels that the data skips or lacks have palette entry 0's
// colour.
void ReadRleRows(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
                 Extent visible, RowSink& sink);

}  // namespace quillark

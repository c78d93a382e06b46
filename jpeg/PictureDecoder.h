#pragma once

#include <string>

#include "io/FileStream.h"
#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark::jpeg {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The full size from a JPEG file's header; an empty file is 0 x 0. Raises EJPEG, or the
// file's error when reading it fails.
PictureSize ReadPictureSize(TFileStream& file);

// Decodes the top-left part of at most maxWidth x maxHeight pixels as release 6b of the IJG
// library decodes at full size (floating-point inverse DCT, smooth upsampling, block
// smoothing, grey pictures dithered to 236 levels) and hands its rows to the sink from the
// top, without alpha. A sequential file is decoded as its rows are needed, keeping a few
// block rows; any other has all the coefficients of those rows read first. Reads the file
// from its start, no further than the decoder needs. Returns the decoder's warning when the
// data is damaged or ends early, empty when it is sound. Raises EJPEG, or the file's error
// when reading it fails, possibly after some rows were handed over. Without `ditherGrey` a grey
// picture's samples are handed over as decoded, for tables that choose grey levels of their own.
std::string DecodeRows(TFileStream& file, int maxWidth, int maxHeight, RowSink& sink,
                       bool ditherGrey = true);

struct VisiblePart {
  Raster pixels;
  // The decoder's warning when the data is damaged or ends early; empty when it is sound.
  std::string warning;
};

// DecodeRows into a raster.
VisiblePart DecodeVisiblePart(TFileStream& file, int maxWidth, int maxHeight,
                              bool ditherGrey = true);

}  // namespace quillark::jpeg

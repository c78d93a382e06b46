#pragma once

#include "io/FileStream.h"
#include "jpeg/CoefficientDecoder.h"

namespace quillark::jpeg {

// The file as the decoder should read it to produce the top `rows` rows: when the picture is
// taller than those rows and the context that smoothing and upsampling take from below
// them, the first frame header's height is lowered to a whole number of MCU rows that
// covers them, so the decoder keeps and decodes no more. The pixels of the top rows do
// not change.
DecoderInput InputForRows(TFileStream& file, int rows);

}  // namespace quillark::jpeg

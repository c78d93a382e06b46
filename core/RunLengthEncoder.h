#pragma once

#include <cstdint>

#include "core/PixelWord.h"
#include "core/RasterWalk.h"

namespace quillark {

// Writes the first `count` pixels of the buffer as a run-length stream: a pixel that differs
// from the next is written once; a stretch of n >= 2 equal pixels v is written v, v, n.
// Adds the number of words written to sizeCounter.
void EncodeRuns(const PixelBuffer& buffer, uint32_t count, uint32_t& sizeCounter, WordSink& out);

}  // namespace quillark

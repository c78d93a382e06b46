#pragma once

#include <cstdint>

namespace quillark::jpeg {

// YCbCr to surface colours sixteen pixels at a time, as the four-lane form and the tables
// convert them, for processors with AVX2 only: the first width - width % 16 pixels of a row.
// Returns how many it converted.
int YccToColoursAvx2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width,
                     uint32_t* output);

}  // namespace quillark::jpeg

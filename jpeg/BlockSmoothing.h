#pragma once

#include <cstdint>

#include "jpeg/CoefficientDecoder.h"

namespace quillark::jpeg {

// Whether the decoder smooths the blocks of this frame: a progressive file whose low
// coefficients are not all fully known, where every component's quantisers allow the
// estimate and every component's DC values arrived at least in part.
bool SmoothingApplies(const Frame& frame);

// Estimates the five lowest AC coefficients of a block that are still zero and not known to
// be exact from the DC values of the 3 x 3 blocks around it (row by row, the block itself in
// the middle, neighbours beyond the component's edge replaced by the nearest block).
void SmoothBlock(const int (&dc)[9], const Component& component, int16_t* block);

}  // namespace quillark::jpeg

#pragma once

#include <cstdint>

#include "transform/ResizePasses.h"

namespace quillark {

// Whether this file was built for AVX2 (-mavx2, on x86), so that its form can be called on a
// processor that has it.
bool Avx2FormBuilt();

// PairedRow::ResizeAcross two pairs of source pixels a multiply-add, over a row's lanes.
void ResizeAcrossAvx2(const int16_t* lanes, const PairedWeights& weights, uint8_t* row);

}  // namespace quillark

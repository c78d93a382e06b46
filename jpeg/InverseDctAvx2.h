#pragma once

#include <cstddef>
#include <cstdint>

namespace quillark::jpeg {

// The inverse DCT of one block with AC terms (InverseDct.h), eight columns and then eight
// rows at a time, for processors with AVX2 only. `rightHalfZero`: columns 4..7 hold no
// coefficients; `lowerHalfZero`: rows 4..7 hold none.
void InverseDctAvx2(const int16_t* coefficients, const float* multipliers, uint8_t* output,
                    ptrdiff_t stride, bool rightHalfZero, bool lowerHalfZero);

}  // namespace quillark::jpeg

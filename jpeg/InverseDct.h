#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillark::jpeg {

// Dequantisation folded into the scaling of the inverse DCT, per coefficient (natural order).
using DctMultipliers = std::array<float, 64>;

// From a component's quantisers (natural order); null (a component that no scan carried)
// gives zeros.
DctMultipliers MultipliersFor(const uint16_t* quantisers);

// The floating-point inverse DCT of Arai, Agui and Nakajima in single precision: one block
// of coefficients (natural order) to 8 x 8 samples, `stride` apart from row to row. Several
// columns and rows at a time where the processor has vectors: eight with AVX2
// (InverseDctAvx2.h), else four (SSE2).
void InverseDct(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                ptrdiff_t stride);

#if defined(__SSE2__)
// The four-lane form, which InverseDct runs where the processor has no AVX2.
void InverseDctSse2(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                    ptrdiff_t stride);
#endif

// The same transform one column and one row at a time, in portable code: what InverseDct
// runs on other processors, and the reference its vector form is checked against.
void InverseDctPortable(const int16_t* coefficients, const DctMultipliers& multipliers,
                        uint8_t* output, ptrdiff_t stride);

}  // namespace quillark::jpeg

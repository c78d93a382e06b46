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
// of coefficients (natural order) to 8 x 8 samples, `stride` apart from row to row.
void InverseDct(const int16_t* coefficients, const DctMultipliers& multipliers, uint8_t* output,
                ptrdiff_t stride);

}  // namespace quillark::jpeg

#pragma once

#include <cstdint>

namespace quillark::jpeg {

// The triangle filter's two steps sixteen values at a time, as the SSE2 form and the portable
// loops compute them, for processors with AVX2 only; each does the first count - count % 16
// (inputs - inputs % 16) and returns how many it did, leaving the rest to those.

// sum[i] = nearer[i] * 3 + further[i]; without `further`, sum[i] = nearer[i].
int WeighRowsAvx2(const uint8_t* nearer, const uint8_t* further, int count, int16_t* sum);

// output[2i] = (3 sum[i] + sum[i - 1] + left) >> shift,
// output[2i + 1] = (3 sum[i] + sum[i + 1] + right) >> shift.
int InterpolateAvx2(const int16_t* sum, int inputs, int left, int right, int shift,
                    uint8_t* output);

}  // namespace quillark::jpeg

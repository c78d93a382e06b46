#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace quillark::jpeg {

// The eight bytes from `at` on, widened to eight 16-bit lanes.
inline __m128i WidenBytes(const uint8_t* at) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)),
                           _mm_setzero_si128());
}

}  // namespace quillark::jpeg
#endif

// Built with -mavx2: called only where the processor has AVX2.
#include "jpeg/ColourConversionAvx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include "jpeg/YccFixedPoint.h"

namespace quillark::jpeg {
namespace {

using ycc::kBlueRest;
using ycc::kGreenRestCb;
using ycc::kGreenRestCr;
using ycc::kHalf;
using ycc::kRedRest;
using ycc::kScaleBits;

__m256i WidenBytes(const uint8_t* at) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

// (a * first + b * second + kHalf) >> kScaleBits for sixteen pairs of 16-bit values; the
// unpacks and the pack keep each 128-bit half's order.
__m256i ScaledSum(__m256i a, __m256i b, int16_t first, int16_t second) {
  const __m256i factors = _mm256_set1_epi32(int32_t{uint16_t(first)} | int32_t{second} << 16);
  const __m256i half = _mm256_set1_epi32(kHalf);
  const __m256i low =
      _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), factors), half);
  const __m256i high =
      _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), factors), half);
  return _mm256_packs_epi32(_mm256_srai_epi32(low, kScaleBits),
                            _mm256_srai_epi32(high, kScaleBits));
}

void FromYcc16(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* output) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i centre = _mm256_set1_epi16(128);
  const __m256i luma = WidenBytes(y);
  const __m256i blue = _mm256_sub_epi16(WidenBytes(cb), centre);
  const __m256i red = _mm256_sub_epi16(WidenBytes(cr), centre);
  const __m256i r =
      _mm256_add_epi16(_mm256_add_epi16(luma, red), ScaledSum(red, zero, kRedRest, 0));
  const __m256i g = _mm256_add_epi16(_mm256_sub_epi16(luma, red),
                                     ScaledSum(blue, red, kGreenRestCb, kGreenRestCr));
  const __m256i b = _mm256_add_epi16(_mm256_add_epi16(luma, _mm256_add_epi16(blue, blue)),
                                     ScaledSum(blue, zero, kBlueRest, 0));
  // Clamped to bytes and interleaved as R, G, B, 0 within each half (pixels 0..7 in the low
  // half, 8..15 in the high one), then the quarters put in order.
  const __m256i rg = _mm256_packus_epi16(r, g);
  const __m256i redsGreens = _mm256_unpacklo_epi8(rg, _mm256_srli_si256(rg, 8));
  const __m256i blues = _mm256_unpacklo_epi8(_mm256_packus_epi16(b, zero), zero);
  const __m256i first = _mm256_unpacklo_epi16(redsGreens, blues);
  const __m256i second = _mm256_unpackhi_epi16(redsGreens, blues);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(output),
                      _mm256_permute2x128_si256(first, second, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(output + 8),
                      _mm256_permute2x128_si256(first, second, 0x31));
}

}  // namespace

int YccToColoursAvx2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width,
                     uint32_t* output) {
  int x = 0;
  for (; x + 16 <= width; x += 16)
    FromYcc16(y + x, cb + x, cr + x, output + x);
  return x;
}

}  // namespace quillark::jpeg

#endif

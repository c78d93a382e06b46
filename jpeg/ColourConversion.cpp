#include "jpeg/ColourConversion.h"

#include <jerror.h>

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "jpeg/Avx2.h"
#include "jpeg/ColourConversionAvx2.h"
#include "jpeg/JpegError.h"
#include "jpeg/WidenBytes.h"
#include "jpeg/YccFixedPoint.h"
#include "picture/Raster.h"

namespace quillark::jpeg {
namespace {

using ycc::Fix;
using ycc::kBlueRest;
using ycc::kGreenRestCb;
using ycc::kGreenRestCr;
using ycc::kHalf;
using ycc::kRedRest;
using ycc::kScaleBits;

// Per chroma value: its part in red, green (still scaled, the rounding half included) and
// blue.
struct ChromaTables {
  std::array<int, 256> crToRed;
  std::array<int, 256> cbToBlue;
  std::array<int32_t, 256> crToGreen;
  std::array<int32_t, 256> cbToGreen;
};

constexpr ChromaTables MakeChromaTables() {
  ChromaTables tables{};
  for (int i = 0; i < 256; ++i) {
    const int32_t x = i - 128;
    tables.crToRed[i] = (Fix(1.40200) * x + kHalf) >> kScaleBits;
    tables.cbToBlue[i] = (Fix(1.77200) * x + kHalf) >> kScaleBits;
    tables.crToGreen[i] = -Fix(0.71414) * x;
    tables.cbToGreen[i] = -Fix(0.34414) * x + kHalf;
  }
  return tables;
}
constexpr ChromaTables kChroma = MakeChromaTables();

// Clamps -256..511 to 0..255, the range of a sample plus a chroma part.
constexpr std::array<uint8_t, 768> MakeLimit() {
  std::array<uint8_t, 768> limit{};
  for (int i = 0; i < 768; ++i)
    limit[i] = static_cast<uint8_t>(std::clamp(i - 256, 0, 255));
  return limit;
}
constexpr std::array<uint8_t, 768> kLimit = MakeLimit();
const uint8_t* const kClamp = kLimit.data() + 256;

uint32_t FromYcc(int y, int cb, int cr) {
  return RGB(kClamp[y + kChroma.crToRed[cr]],
             kClamp[y + ((kChroma.cbToGreen[cb] + kChroma.crToGreen[cr]) >> kScaleBits)],
             kClamp[y + kChroma.cbToBlue[cb]]);
}

#if defined(__SSE2__)
// (a * first + b * second + kHalf) >> kScaleBits for eight pairs of 16-bit values.
__m128i ScaledSum(__m128i a, __m128i b, int16_t first, int16_t second) {
  const __m128i factors = _mm_set1_epi32(int32_t{uint16_t(first)} | int32_t{second} << 16);
  const __m128i half = _mm_set1_epi32(kHalf);
  const __m128i low = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), factors), half);
  const __m128i high = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a, b), factors), half);
  return _mm_packs_epi32(_mm_srai_epi32(low, kScaleBits), _mm_srai_epi32(high, kScaleBits));
}

// Eight pixels, with the tables' values computed in 16-bit lanes.
void FromYcc8(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* output) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i centre = _mm_set1_epi16(128);
  const __m128i luma = WidenBytes(y);
  const __m128i blue = _mm_sub_epi16(WidenBytes(cb), centre);
  const __m128i red = _mm_sub_epi16(WidenBytes(cr), centre);
  const __m128i r = _mm_add_epi16(_mm_add_epi16(luma, red), ScaledSum(red, zero, kRedRest, 0));
  const __m128i g =
      _mm_add_epi16(_mm_sub_epi16(luma, red), ScaledSum(blue, red, kGreenRestCb, kGreenRestCr));
  const __m128i b = _mm_add_epi16(_mm_add_epi16(luma, _mm_add_epi16(blue, blue)),
                                  ScaledSum(blue, zero, kBlueRest, 0));
  // Clamped to bytes, then interleaved as R, G, B, 0.
  const __m128i rg = _mm_packus_epi16(r, g);
  const __m128i reds_greens = _mm_unpacklo_epi8(rg, _mm_srli_si128(rg, 8));
  const __m128i blues = _mm_unpacklo_epi8(_mm_packus_epi16(b, zero), zero);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(output), _mm_unpacklo_epi16(reds_greens, blues));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(output + 4), _mm_unpackhi_epi16(reds_greens, blues));
}
#endif

// Ink covers what its complement (the inverted value) leaves of white; black covers the rest.
uint8_t Cover(int inverted, int invertedBlack) {
  return static_cast<uint8_t>((inverted * invertedBlack + 127) / 255);
}

// CMYK as a file stores it; Adobe's applications store every ink inverted.
uint32_t FromCmyk(int c, int m, int y, int k, bool inverted) {
  if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
  return RGB(Cover(c, k), Cover(m, k), Cover(y, k));
}

}  // namespace

ColourConversion::ColourConversion(const Frame& frame)
    : space_(frame.colourSpace), inverted_(frame.adobeMarker) {
  const size_t components = frame.components.size();
  const bool known = ((space_ == JCS_YCbCr || space_ == JCS_RGB) && components == 3) ||
                     ((space_ == JCS_CMYK || space_ == JCS_YCCK) && components == 4);
  if (!known) throw EJPEG(JERR_CONVERSION_NOTIMPL);
}

void ColourConversion::Row(const uint8_t* const* components, int width, uint32_t* output) const {
  const uint8_t* c0 = components[0];
  const uint8_t* c1 = components[1];
  const uint8_t* c2 = components[2];
  switch (space_) {
    case JCS_YCbCr: {
      int x = 0;
#if defined(__SSE2__)
      // The tables serve the last width % 8 pixels, and narrow pictures throughout.
      if (HasAvx2()) x = YccToColoursAvx2(c0, c1, c2, width, output);
      for (; x + 8 <= width; x += 8)
        FromYcc8(c0 + x, c1 + x, c2 + x, output + x);
#endif
      for (; x < width; ++x)
        output[x] = FromYcc(c0[x], c1[x], c2[x]);
      return;
    }
    case JCS_RGB:
      for (int x = 0; x < width; ++x)
        output[x] = RGB(c0[x], c1[x], c2[x]);
      return;
    case JCS_CMYK:
      for (int x = 0; x < width; ++x) {
        output[x] = FromCmyk(c0[x], c1[x], c2[x], components[3][x], inverted_);
      }
      return;
    default:
      // YCCK is YCbCr of the complements of C, M and Y.
      for (int x = 0; x < width; ++x) {
        const uint32_t complement = FromYcc(c0[x], c1[x], c2[x]);
        output[x] = FromCmyk(255 - (complement & 255), 255 - (complement >> 8 & 255),
                             255 - (complement >> 16), components[3][x], inverted_);
      }
      return;
  }
}

}  // namespace quillark::jpeg

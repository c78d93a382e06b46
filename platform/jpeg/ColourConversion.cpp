#include "platform/jpeg/ColourConversion.h"

#include <jerror.h>

#include <algorithm>
#include <array>

#include "platform/Exceptions.h"
#include "platform/Raster.h"

namespace quillark::jpeg {
namespace {

constexpr int kScaleBits = 16;
constexpr int32_t kHalf = int32_t{1} << (kScaleBits - 1);

// The constants in 16-bit fixed point, rounded by adding a half and truncating.
constexpr int32_t Fix(double value) {
  return static_cast<int32_t>(value * (1 << kScaleBits) + 0.5);
}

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
    case JCS_YCbCr:
      for (int x = 0; x < width; ++x)
        output[x] = FromYcc(c0[x], c1[x], c2[x]);
      return;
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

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

uint8_t Clamp(int value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

struct Rgb {
  uint8_t red, green, blue;
};

Rgb FromYcc(int y, int cb, int cr) {
  return {Clamp(y + kChroma.crToRed[cr]),
          Clamp(y + ((kChroma.cbToGreen[cb] + kChroma.crToGreen[cr]) >> kScaleBits)),
          Clamp(y + kChroma.cbToBlue[cb])};
}

// Ink covers what its complement (the inverted value) leaves of white; black covers the rest.
uint8_t Cover(int inverted, int invertedBlack) {
  return static_cast<uint8_t>((inverted * invertedBlack + 127) / 255);
}

// CMYK as a file stores it; Adobe's applications store every ink inverted.
Rgb FromCmyk(int c, int m, int y, int k, bool inverted) {
  if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
  return {Cover(c, k), Cover(m, k), Cover(y, k)};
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
  for (int x = 0; x < width; ++x) {
    const int c0 = components[0][x];
    const int c1 = components[1][x];
    const int c2 = components[2][x];
    Rgb rgb{};
    if (space_ == JCS_YCbCr) {
      rgb = FromYcc(c0, c1, c2);
    } else if (space_ == JCS_RGB) {
      rgb = {static_cast<uint8_t>(c0), static_cast<uint8_t>(c1), static_cast<uint8_t>(c2)};
    } else if (space_ == JCS_CMYK) {
      rgb = FromCmyk(c0, c1, c2, components[3][x], inverted_);
    } else {
      // YCCK is YCbCr of the complements of C, M and Y.
      const Rgb complement = FromYcc(c0, c1, c2);
      rgb = FromCmyk(255 - complement.red, 255 - complement.green, 255 - complement.blue,
                     components[3][x], inverted_);
    }
    output[x] = RGB(rgb.red, rgb.green, rgb.blue);
  }
}

}  // namespace quillark::jpeg

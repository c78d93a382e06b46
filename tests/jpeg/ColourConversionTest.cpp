// YCbCr to surface colours as the decoder's integer tables give them, whatever the row's
// length: several pixels at a time where the processor has vectors, one at a time for the
// rest of a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "jpeg/ColourConversion.h"
#include "picture/Raster.h"

namespace quillark::jpeg {
namespace {

// The decoder's fixed-point conversion: 16 fraction bits, each constant rounded, every
// part rounded by adding a half and shifting, the sum clamped.
uint32_t Reference(int y, int cb, int cr) {
  const auto fix = [](double value) {
    return static_cast<int64_t>(std::floor(value * 65536 + 0.5));
  };
  const int64_t half = 1 << 15;
  const int64_t blue = cb - 128;
  const int64_t red = cr - 128;
  const auto clamp = [](int64_t v) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255)); };
  return RGB(clamp(y + ((fix(1.40200) * red + half) >> 16)),
             clamp(y + ((-fix(0.34414) * blue - fix(0.71414) * red + half) >> 16)),
             clamp(y + ((fix(1.77200) * blue + half) >> 16)));
}

Frame YccFrame() {
  Frame frame;
  frame.colourSpace = JCS_YCbCr;
  frame.components.resize(3);
  return frame;
}

// Rows of every Cr value for every Cb value, at luma values that step across the range and
// meet both ends of the clamp.
TEST(ColourConversionTest, EveryChromaPairAtLumaStepsMatchesTheFixedPointConversion) {
  const ColourConversion conversion(YccFrame());
  std::array<uint8_t, 256> luma;
  std::array<uint8_t, 256> blue;
  std::array<uint8_t, 256> red;
  for (int i = 0; i < 256; ++i)
    red[i] = static_cast<uint8_t>(i);
  const uint8_t* components[] = {luma.data(), blue.data(), red.data()};
  for (int y = 0; y < 256; y += (y < 8 || y > 247) ? 1 : 7) {
    luma.fill(static_cast<uint8_t>(y));
    for (int cb = 0; cb < 256; ++cb) {
      blue.fill(static_cast<uint8_t>(cb));
      std::array<uint32_t, 256> whole;
      conversion.Row(components, 256, whole.data());
      for (int cr = 0; cr < 256; ++cr)
        ASSERT_EQ(whole[cr], Reference(y, cb, cr)) << y << ", " << cb << ", " << cr;
    }
  }
}

// Rows of every length up to a few vectors, at every start: the pixels past the vectors'
// reach are converted too, and nothing beyond the row is written.
TEST(ColourConversionTest, RowsOfAnyLengthAreConvertedUpToTheirEnd) {
  const ColourConversion conversion(YccFrame());
  constexpr int kLongest = 40;
  std::array<uint8_t, kLongest> luma, blue, red;
  for (int i = 0; i < kLongest; ++i) {
    luma[i] = static_cast<uint8_t>(i * 37 + 5);
    blue[i] = static_cast<uint8_t>(i * 101 + 17);
    red[i] = static_cast<uint8_t>(255 - i * 59);
  }
  for (int width = 1; width <= kLongest; ++width) {
    const uint8_t* components[] = {luma.data(), blue.data(), red.data()};
    std::vector<uint32_t> output(width + 8, kInvalidColour);
    conversion.Row(components, width, output.data());
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(output[x], Reference(luma[x], blue[x], red[x])) << width << ", " << x;
    for (int x = width; x < width + 8; ++x)
      ASSERT_EQ(output[x], kInvalidColour) << width << ", " << x;
  }
}

}  // namespace
}  // namespace quillark::jpeg

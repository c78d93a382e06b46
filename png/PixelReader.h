#pragma once

#include <array>
#include <cstdint>

#include "png/PngFormat.h"

namespace quillark::png {

// A pixel as the surface takes it: its colour composited onto the background, and how opaque
// it was (0 to 255).
struct CompositePixel {
  uint32_t colour = 0;
  uint8_t alpha = 255;
};

// Composites a colour of `alpha` onto `background`, channel by channel:
// (c * alpha + b * (255 - alpha) + 127) div 255.
uint32_t Composite(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, uint32_t background);

// Reads pixels out of scanlines of raw samples, for any colour type and depth: 16-bit samples
// keep their high byte, grey samples of 1, 2 or 4 bits scale by 255 / (2^depth - 1), and a tRNS
// colour key is compared at the file's own depth. gAMA, cHRM, sRGB, iCCP, sBIT and bKGD play
// no part.
class PixelReader {
 public:
  PixelReader(const PngHeader& header, const PngColours& colours, uint32_t background);

  // Whether any pixel may be less than opaque.
  bool HasTransparency() const { return hasTransparency_; }
  // Pixel `index` of a scanline.
  CompositePixel Read(const uint8_t* samples, uint32_t index) const;

 private:
  // Sample `index` of a row of samples of less than 8 bits, packed from the high bits down.
  uint32_t Packed(const uint8_t* samples, uint32_t index) const {
    const uint32_t bit = index * depth_;
    return (samples[bit / 8] >> (8 - depth_ - bit % 8)) & ((1u << depth_) - 1);
  }
  uint8_t KeyedAlpha(bool matchesKey) const { return hasKey_ && matchesKey ? 0 : 255; }

  ColourType type_;
  uint32_t depth_;
  uint32_t background_;
  bool hasTransparency_;
  bool hasKey_;
  Transparency key_;
  // Palette entries composited, and their alpha; entries past the palette are opaque black.
  std::array<CompositePixel, 256> entries_{};
};

}  // namespace quillark::png

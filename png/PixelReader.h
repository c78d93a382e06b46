#pragma once

#include <array>
#include <cstdint>

#include "picture/Colour.h"
#include "picture/Composite.h"
#include "png/PngFormat.h"

namespace quillark::png {

// A pixel as the surface takes it: its colour composited onto the background, and how opaque
// it was (0 to 255).
struct CompositePixel {
  uint32_t colour = 0;
  uint8_t alpha = 255;
};

// kNoBackground keeps the colour as the file holds it.
inline uint32_t Composite(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                          uint32_t background) {
  if (background == kNoBackground) return RGB(red, green, blue);
  return RGB(Over(red, alpha, RedOf(background)), Over(green, alpha, GreenOf(background)),
             Over(blue, alpha, BlueOf(background)));
}

// Reads pixels out of scanlines of raw samples, for any colour type and depth: 16-bit samples
// keep their high byte, grey samples of 1, 2 or 4 bits scale by 255 / (2^depth - 1), and a tRNS
// colour key is compared at the file's own depth. gAMA, cHRM, sRGB, iCCP, sBIT and bKGD play
// no part.
class PixelReader {
 public:
  PixelReader(const PngHeader& header, const PngColours& colours, uint32_t background);

  // Whether any pixel may be less than opaque.
  bool HasTransparency() const { return hasTransparency_; }
  // Reads the pixels of a scanline of `pass` that lie in the row's columns 0 to width - 1 into
  // that row's colours and, unless it is null, alpha.
  void ReadRow(const uint8_t* samples, const Pass& pass, uint32_t width, uint32_t* colours,
               uint8_t* alpha) const;

 private:
  // Calls pixel(k) for every pixel k of the scanline within the row's first `width` columns and
  // stores what it yields.
  template <typename Pixel>
  static void Place(const Pass& pass, uint32_t width, uint32_t* colours, uint8_t* alpha,
                    Pixel pixel);
  // Places pixels of grey or RGB samples of `Step` bytes followed by an alpha sample.
  template <uint32_t Step, bool Grey>
  void PlaceWithAlpha(const uint8_t* samples, const Pass& pass, uint32_t width, uint32_t* colours,
                      uint8_t* alpha) const;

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

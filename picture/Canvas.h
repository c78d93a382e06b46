#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/AlphaPlane.h"
#include "picture/Graphic.h"
#include "picture/Raster.h"

namespace quillark {

// The preview's drawing surface: true colour, 8 bits per channel, created all white; a
// picture is drawn on it from its top-left corner. The preview shows its top-left 320 x 240.
class TCanvas final {
 public:
  static constexpr int kWidth = 320;
  // As tall as a classic table, deeper than the preview shows.
  static constexpr int kHeight = 255;
  static constexpr Extent kSize{kWidth, kHeight};

  TCanvas();

  // Fills [left, right) x [top, bottom), clipped to the surface.
  void FillRect(int left, int top, int right, int bottom, uint32_t colour);
  // Draws the picture at its natural size with its top-left corner at (x, y), clipped; unless
  // null, `alpha` is set to the opacities of the part drawn as TGraphic::DrawInto sets them.
  void Draw(int x, int y, TGraphic& graphic, AlphaPlane* alpha = nullptr);
  // The colour at (x, y); kInvalidColour outside the surface.
  uint32_t ColourAt(int x, int y) const;
  // Row y of the surface, kWidth colours.
  const uint32_t* Row(int y) const { return &colours_[static_cast<size_t>(y) * kWidth]; }

 private:
  std::vector<uint32_t> colours_;
};

}  // namespace quillark

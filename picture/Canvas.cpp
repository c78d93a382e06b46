/*
 * Keeps the preview's pixels in one array, row after row, and clips drawing and reading to it. For
 * a picture, Draw works out the visible part and DrawInto puts the pixels straight into the array.
 */
#include "picture/Canvas.h"

#include <algorithm>

#include "picture/Graphic.h"

namespace quillark {

TCanvas::TCanvas() : colours_(size_t{kWidth} * kHeight, kWhite) {}

void TCanvas::FillRect(int left, int top, int right, int bottom, uint32_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kWidth);
  bottom = std::min(bottom, kHeight);
  for (int y = top; y < bottom; ++y) {
    std::fill_n(&colours_[static_cast<size_t>(y) * kWidth + left], std::max(right - left, 0),
                colour);
  }
}

void TCanvas::Draw(int x, int y, TGraphic& graphic, AlphaPlane* alpha) {
  // At x = -10 the picture's first 10 columns are skipped and drawing starts at column 0; at x =
  // 300 there is room for 20 columns.
  const int firstColumn = std::max(0, -x);
  const int firstRow = std::max(0, -y);
  const int left = x + firstColumn;
  const int top = y + firstRow;
  if (left >= kWidth || top >= kHeight) {
    // Nothing is visible, so the caller's plane is emptied and no old opacities remain in it.
    if (alpha != nullptr) *alpha = {};
    return;
  }
  graphic.DrawInto({&colours_[static_cast<size_t>(top) * kWidth + left], kWidth, kWidth - left,
                    kHeight - top, firstColumn, firstRow, alpha});
}

uint32_t TCanvas::ColourAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return kInvalidColour;
  return colours_[static_cast<size_t>(y) * kWidth + x];
}

}  // namespace quillark

#include "format/TableLayout.h"

#include <string>

#include "io/Exception.h"

namespace quillark {

void CheckTableSize(int width, int height) {
  if (FitsTable(width, height)) return;
  throw EConversionRefused("Cannot convert a picture of " + std::to_string(width) + "x" +
                           std::to_string(height) + " px: a table holds 1 to " +
                           std::to_string(kMaxExtendedSide) + " pixels in each direction and " +
                           std::to_string(kMaxTablePixels) + " pixels in all");
}

TableLayout::TableLayout(int width, int height, bool compressed, bool swapBytes, bool askExtended)
    : compressed_(compressed),
      swapBytes_(swapBytes),
      extended_(askExtended || width > kMaxClassicSide || height > kMaxClassicSide) {
  if (!extended_) {
    header_[0] = static_cast<PixelWord>(width << 8 | height);
    return;
  }
  header_ = {kExtendedMark,
             static_cast<PixelWord>(kFormatRgb565 | (compressed ? kFormatCompressed : 0) |
                                    (swapBytes ? kFormatSwapped : 0)),
             static_cast<PixelWord>(width), static_cast<PixelWord>(height)};
}

}  // namespace quillark

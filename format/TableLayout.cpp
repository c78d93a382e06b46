/*
 * Settles the header once, at construction; one side over 255 forces the extended form even when
 * it was not asked for.
 */
#include "format/TableLayout.h"

namespace quillark {

TableLayout::TableLayout(int width, int height, bool compressed, bool swapBytes, bool askExtended)
    : compressed_(compressed),
      swapBytes_(swapBytes),
      extended_(askExtended || width > kMaxClassicSide || height > kMaxClassicSide) {
  if (!extended_) {
    // 240 x 135 gives 0xF087; a width of at least 1 keeps the word from equalling kExtendedMark.
    header_[0] = static_cast<PixelWord>(width << 8 | height);
    return;
  }
  header_ = {kExtendedMark,
             static_cast<PixelWord>(kFormatRgb565 | (compressed ? kFormatCompressed : 0) |
                                    (swapBytes ? kFormatSwapped : 0)),
             static_cast<PixelWord>(width), static_cast<PixelWord>(height)};
}

}  // namespace quillark

/*
 * Copies a block of surface colours into a new QImage, which keeps no reference to them.
 */
#include "platform/window/ColourImage.h"

#include <cstddef>

namespace quillark {

QImage ColourImage(const uint32_t* colours, int width, int height, int stride) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = colours + static_cast<ptrdiff_t>(y) * stride;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // The byte order is reversed: 0x000000FF, red, becomes Qt's 0xFFFF0000.
      line[x] = qRgb(row[x] & 0xFF, row[x] >> 8 & 0xFF, row[x] >> 16 & 0xFF);
    }
  }
  return image;
}

}  // namespace quillark

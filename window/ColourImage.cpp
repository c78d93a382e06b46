/*
 * Copies a surface into a QImage, reordering each colour's bytes: red, 0x000000FF, becomes
 * 0xFFFF0000.
 */
#include "window/ColourImage.h"

#include <cstddef>

#include "picture/Colour.h"

namespace quillark {

QImage ColourImage(const uint32_t* colours, int width, int height, int stride) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Widened before the multiplication, so that the offset is not computed in int.
    const uint32_t* row = colours + static_cast<ptrdiff_t>(y) * stride;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      line[x] = qRgb(RedOf(row[x]), GreenOf(row[x]), BlueOf(row[x]));
    }
  }
  return image;
}

}  // namespace quillark

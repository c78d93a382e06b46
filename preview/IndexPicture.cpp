/*
 * Turns an index table back into colours by asking the firmware's reader for each pixel's index,
 * from the top row down, and widening the 16-bit word it stands for. A wrong size or a bad index
 * throws, so the caller never receives part of a picture.
 */
#include "preview/IndexPicture.h"

#include <string>

#include "firmware/quillark_indices.h"
#include "preview/PreviewError.h"

namespace quillark {
namespace {

// Repeating the top bits below makes the range reach both ends: a 5-bit 31 becomes 248 | 7 = 255,
// 16 becomes 128 | 4 = 132, and 0 stays 0.
uint32_t ColourOfWord(uint16_t word) {
  const unsigned red = word >> 11, green = word >> 5 & 0x3F, blue = word & 0x1F;
  return RGB(static_cast<uint8_t>(red << 3 | red >> 2),
             static_cast<uint8_t>(green << 2 | green >> 4),
             static_cast<uint8_t>(blue << 3 | blue >> 2));
}

}  // namespace

Raster IndexPicture(const std::vector<uint8_t>& bytes, const std::vector<uint16_t>& palette,
                    const IndexFormat& format, int width, int height) {
  const auto misread = [&] {
    return EPreview("The table does not read back as its " + std::to_string(width) + "x" +
                    std::to_string(height) + " px picture");
  };
  if (bytes.size() != format.Bytes(width, height)) throw misread();
  Raster picture{width, height, {}};
  picture.colours.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int index =
          quillark_index(bytes.data(), bytes.size(), format.id, static_cast<unsigned long>(width),
                         static_cast<unsigned long>(height), x, y);
      // The palette's bound is checked before the lookup below; without a palette the index is
      // itself the RGB332 byte.
      if (index < 0 || (format.paletted && static_cast<size_t>(index) >= palette.size()))
        throw misread();
      picture.colours.push_back(ColourOfWord(
          format.paletted ? quillark_palette_colour(palette.data(),
                                                    static_cast<unsigned>(palette.size()), index)
                          : quillark_rgb332_colour(static_cast<uint8_t>(index))));
    }
  }
  return picture;
}

}  // namespace quillark

/*
 * Turns a level table back into a grey picture, asking the firmware's reader for each pixel's
 * level and throwing at the first one it cannot give.
 */
#include "preview/LevelPicture.h"

#include <string>

#include "firmware/quillark_levels.h"
#include "preview/PreviewError.h"

namespace quillark {

Raster LevelPicture(const std::vector<uint8_t>& bytes, const LevelFormat& format, int width,
                    int height, bool inverted) {
  const auto misread = [&] {
    return EPreview("The table does not read back as its " + std::to_string(width) + "x" +
                    std::to_string(height) + " px picture");
  };
  if (bytes.size() != format.Bytes(width, height)) throw misread();
  // The highest level, from which inverted ones are subtracted: with 4 levels it is 3, so a stored
  // 1 counts as 2 and shows as grey 170.
  const unsigned int top = quillark_levels(format.id) - 1;
  Raster picture{width, height, {}};
  picture.colours.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int level =
          quillark_level(bytes.data(), bytes.size(), format.id, static_cast<unsigned long>(width),
                         static_cast<unsigned long>(height), x, y);
      // Checked before the subtraction below, where the cast to unsigned would turn a negative
      // level into a huge one.
      if (level < 0) throw misread();
      const uint8_t grey =
          quillark_level_grey(format.id, inverted ? top - static_cast<unsigned int>(level) : level);
      picture.colours.push_back(RGB(grey, grey, grey));
    }
  }
  return picture;
}

}  // namespace quillark

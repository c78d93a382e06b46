#include "png/PixelReader.h"

#include "picture/Colour.h"

namespace quillark::png {
namespace {

uint8_t Over(uint8_t channel, uint8_t alpha, uint8_t background) {
  return static_cast<uint8_t>((channel * alpha + background * (255 - alpha) + 127) / 255);
}

uint16_t Sample16(const uint8_t* samples, uint32_t index) {
  return static_cast<uint16_t>(samples[2 * index] << 8 | samples[2 * index + 1]);
}

}  // namespace

uint32_t Composite(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, uint32_t background) {
  return RGB(Over(red, alpha, RedOf(background)), Over(green, alpha, GreenOf(background)),
             Over(blue, alpha, BlueOf(background)));
}

PixelReader::PixelReader(const PngHeader& header, const PngColours& colours, uint32_t background)
    : type_(header.colourType),
      depth_(static_cast<uint32_t>(header.depth)),
      background_(background),
      hasTransparency_(colours.transparency.has_value() ||
                       header.colourType == ColourType::GreyAlpha ||
                       header.colourType == ColourType::Rgba),
      hasKey_(colours.transparency.has_value() &&
              (header.colourType == ColourType::Grey || header.colourType == ColourType::Rgb)),
      key_(colours.transparency.value_or(Transparency{})) {
  entries_.fill({RGB(0, 0, 0), 255});
  for (size_t i = 0; i < colours.palette.size() && i < entries_.size(); ++i) {
    const PaletteEntry& entry = colours.palette[i];
    const uint8_t alpha = i < key_.paletteAlpha.size() ? key_.paletteAlpha[i] : 255;
    entries_[i] = {Composite(entry.red, entry.green, entry.blue, alpha, background), alpha};
  }
}

CompositePixel PixelReader::Read(const uint8_t* samples, uint32_t index) const {
  uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  switch (type_) {
    case ColourType::Palette:
      return entries_[depth_ == 8 ? samples[index] : Packed(samples, index)];
    case ColourType::Grey:
      if (depth_ == 16) {
        red = samples[2 * index];
        alpha = KeyedAlpha(Sample16(samples, index) == key_.grey);
      } else {
        const uint32_t grey = depth_ == 8 ? samples[index] : Packed(samples, index);
        red = static_cast<uint8_t>(grey * 255 / ((1u << depth_) - 1));
        alpha = KeyedAlpha(grey == key_.grey);
      }
      green = blue = red;
      break;
    case ColourType::Rgb:
      if (depth_ == 16) {
        red = samples[6 * index];
        green = samples[6 * index + 2];
        blue = samples[6 * index + 4];
        alpha = KeyedAlpha(Sample16(samples, 3 * index) == key_.red &&
                           Sample16(samples, 3 * index + 1) == key_.green &&
                           Sample16(samples, 3 * index + 2) == key_.blue);
      } else {
        red = samples[3 * index];
        green = samples[3 * index + 1];
        blue = samples[3 * index + 2];
        alpha = KeyedAlpha(red == key_.red && green == key_.green && blue == key_.blue);
      }
      break;
    case ColourType::GreyAlpha: {
      const uint32_t step = depth_ / 8;
      red = green = blue = samples[2 * step * index];
      alpha = samples[2 * step * index + step];
      break;
    }
    case ColourType::Rgba: {
      const uint32_t step = depth_ / 8;
      red = samples[4 * step * index];
      green = samples[4 * step * index + step];
      blue = samples[4 * step * index + 2 * step];
      alpha = samples[4 * step * index + 3 * step];
      break;
    }
  }
  return {Composite(red, green, blue, alpha, background_), alpha};
}

}  // namespace quillark::png

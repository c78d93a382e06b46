/*
 * Turns raw scanlines into composited colours and, if asked, opacities. The constructor works out
 * everything that is the same for the whole picture, including a composited table of palette
 * entries. ReadRow then picks a way to read one pixel by colour type and depth, and hands it to
 * Place, which spreads the pixels over the columns of their pass. Types with an alpha sample go
 * through PlaceWithAlpha, which has a faster path for full rows.
 */
#include "png/PixelReader.h"

namespace quillark::png {
namespace {

// PNG stores the high byte first: 0x12, 0x34 is 0x1234.
uint16_t Sample16(const uint8_t* samples, uint32_t index) {
  return static_cast<uint16_t>(samples[2 * index] << 8 | samples[2 * index + 1]);
}

// Sample `index` of a row of samples of less than 8 bits, packed from the high bits down.
uint32_t Packed(const uint8_t* samples, uint32_t index, uint32_t depth) {
  // Sample 5 at depth 2 starts at bit 10, which is bit 2 of byte 1; a shift by 8 - 2 - 2 = 4 and
  // the mask 3 isolate it.
  const uint32_t bit = index * depth;
  return (samples[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

}  // namespace

// Only grey and RGB pictures use tRNS as a colour key. Without tRNS, key_ holds default values
// that a pixel could equal, so hasKey_ must be tested along with any match.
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
  // Filling all 256 entries first lets ReadRow look up any index of up to 8 bits without a range
  // check, even past a short palette.
  entries_.fill({RGB(0, 0, 0), 255});
  for (size_t i = 0; i < colours.palette.size() && i < entries_.size(); ++i) {
    const PaletteEntry& entry = colours.palette[i];
    const uint8_t alpha = i < key_.paletteAlpha.size() ? key_.paletteAlpha[i] : 255;
    // Compositing once per entry leaves only a lookup per pixel.
    entries_[i] = {Composite(entry.red, entry.green, entry.blue, alpha, background), alpha};
  }
}

// k counts pixels within the scanline, x the columns they land in. With x0 = 4, dx = 8 and width
// 20, pixels 0 and 1 go to columns 4 and 12; other columns keep what earlier passes put there.
template <typename Pixel>
void PixelReader::Place(const Pass& pass, uint32_t width, uint32_t* colours, uint8_t* alpha,
                        Pixel pixel) {
  // Two loops, so that a picture without transparency computes no alpha at all.
  if (alpha == nullptr) {
    for (uint32_t k = 0, x = pass.x0; x < width; ++k, x += pass.dx)
      colours[x] = pixel(k).colour;
    return;
  }
  for (uint32_t k = 0, x = pass.x0; x < width; ++k, x += pass.dx) {
    const CompositePixel read = pixel(k);
    colours[x] = read.colour;
    alpha[x] = read.alpha;
  }
}

// Samples are `Step` bytes wide and only their first, high byte is used. For 16-bit RGBA a pixel
// takes 8 bytes, with red, green, blue and alpha at 0, 2, 4 and 6.
template <uint32_t Step, bool Grey>
void PixelReader::PlaceWithAlpha(const uint8_t* samples, const Pass& pass, uint32_t width,
                                 uint32_t* colours, uint8_t* alpha) const {
  constexpr uint32_t kPixelBytes = (Grey ? 2 : 4) * Step;
  const uint32_t background = background_;
  const auto composite = [samples, background](size_t k) {
    const uint8_t* pixel = samples + kPixelBytes * k;
    const uint8_t opacity = pixel[kPixelBytes - Step];
    return CompositePixel{
        Grey ? Composite(pixel[0], pixel[0], pixel[0], opacity, background)
             : Composite(pixel[0], pixel[Step], pixel[2 * Step], opacity, background),
        opacity};
  };
  // Every column of the row, the common case, in loops the compiler can vectorise.
  if (pass.dx == 1) {
    // Starting at column 0 relies on a pass with dx 1 having x0 0, as Adam7's last pass does.
    for (size_t x = 0; x < width; ++x)
      colours[x] = composite(x).colour;
    if (alpha == nullptr) return;
    for (size_t x = 0; x < width; ++x)
      alpha[x] = samples[kPixelBytes * x + kPixelBytes - Step];
    return;
  }
  Place(pass, width, colours, alpha, composite);
}

void PixelReader::ReadRow(const uint8_t* samples, const Pass& pass, uint32_t width,
                          uint32_t* colours, uint8_t* alpha) const {
  // A pixel matching the key gets alpha 0, so it takes the background's colour exactly, or keeps
  // its own under kNoBackground.
  const auto keyed = [this](uint8_t red, uint8_t green, uint8_t blue, bool matchesKey) {
    return matchesKey && hasKey_ ? CompositePixel{Composite(red, green, blue, 0, background_), 0}
                                 : CompositePixel{RGB(red, green, blue), 255};
  };
  const auto grey = [keyed](uint8_t level, bool matchesKey) {
    return keyed(level, level, level, matchesKey);
  };
  switch (type_) {
    case ColourType::Palette:
      if (depth_ == 8) {
        Place(pass, width, colours, alpha, [&](uint32_t k) { return entries_[samples[k]]; });
      } else {
        Place(pass, width, colours, alpha,
              [&](uint32_t k) { return entries_[Packed(samples, k, depth_)]; });
      }
      break;
    case ColourType::Grey:
      if (depth_ == 16) {
        // The level shown is the high byte, but the key is compared with all 16 bits: 0x1234 and
        // 0x1235 look alike, yet a key of 0x1234 clears only the first.
        Place(pass, width, colours, alpha,
              [&](uint32_t k) { return grey(samples[2 * k], Sample16(samples, k) == key_.grey); });
      } else if (depth_ == 8) {
        Place(pass, width, colours, alpha,
              [&](uint32_t k) { return grey(samples[k], samples[k] == key_.grey); });
      } else {
        // At depth 4 `most` is 15, so level 7 becomes 7 * 255 / 15 = 119. The key is compared with
        // the unscaled 7.
        const uint32_t most = (1u << depth_) - 1;
        Place(pass, width, colours, alpha, [&](uint32_t k) {
          const uint32_t level = Packed(samples, k, depth_);
          return grey(static_cast<uint8_t>(level * 255 / most), level == key_.grey);
        });
      }
      break;
    case ColourType::Rgb:
      if (depth_ == 16) {
        Place(pass, width, colours, alpha, [&](uint32_t k) {
          // These are byte offsets, six bytes a pixel, while Sample16 counts in samples, three a
          // pixel.
          return keyed(samples[6 * k], samples[6 * k + 2], samples[6 * k + 4],
                       Sample16(samples, 3 * k) == key_.red &&
                           Sample16(samples, 3 * k + 1) == key_.green &&
                           Sample16(samples, 3 * k + 2) == key_.blue);
        });
      } else {
        Place(pass, width, colours, alpha, [&](uint32_t k) {
          const uint8_t* rgb = samples + 3 * k;
          return keyed(rgb[0], rgb[1], rgb[2],
                       rgb[0] == key_.red && rgb[1] == key_.green && rgb[2] == key_.blue);
        });
      }
      break;
    // The colour key plays no part here or for RGBA; opacity comes from each pixel's own sample.
    case ColourType::GreyAlpha:
      if (depth_ == 16) {
        PlaceWithAlpha<2, true>(samples, pass, width, colours, alpha);
      } else {
        PlaceWithAlpha<1, true>(samples, pass, width, colours, alpha);
      }
      break;
    case ColourType::Rgba:
      if (depth_ == 16) {
        PlaceWithAlpha<2, false>(samples, pass, width, colours, alpha);
      } else {
        PlaceWithAlpha<1, false>(samples, pass, width, colours, alpha);
      }
      break;
  }
}

}  // namespace quillark::png

/*
 * Derives a pixel's channel count and a scanline's byte size from the header alone.
 */
#include "png/PngFormat.h"

namespace quillark::png {

int PngHeader::Channels() const {
  switch (colourType) {
    case ColourType::Rgb:
      return 3;
    case ColourType::GreyAlpha:
      return 2;
    case ColourType::Rgba:
      return 4;
    case ColourType::Grey:
    case ColourType::Palette:
      break;
  }
  return 1;
}

// Ten pixels of 1-bit grey take (10 + 7) / 8 + 1 = 3 bytes; 64-bit arithmetic keeps wide pictures
// from wrapping.
uint64_t PngHeader::ScanlineBytes(uint32_t pixels) const {
  return (uint64_t{pixels} * Channels() * depth + 7) / 8 + 1;
}

}  // namespace quillark::png

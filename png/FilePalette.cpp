/*
 * Lists a palette picture's entries with their transparency, reading no pixels.
 */
#include "png/FilePalette.h"

#include "png/PixelReader.h"
#include "png/PngContext.h"

namespace quillark::png {

std::vector<uint32_t> ReadFilePalette(TFileStream& stream, uint32_t background) {
  PngContext png(stream);
  // The header comes first: it settles whether there is a palette worth reading before StartImage
  // goes on to the image data.
  if (png.ReadHeader().colourType != ColourType::Palette) return {};
  const PngColours colours = png.StartImage();
  const std::vector<uint8_t> none;
  // `none` is a named local so that this reference stays valid through the loop.
  const std::vector<uint8_t>& alphas =
      colours.transparency ? colours.transparency->paletteAlpha : none;
  std::vector<uint32_t> entries;
  for (size_t i = 0; i < colours.palette.size(); ++i) {
    const PaletteEntry& entry = colours.palette[i];
    const uint32_t alpha = i < alphas.size() ? alphas[i] : 255;
    entries.push_back(
        Composite(entry.red, entry.green, entry.blue, static_cast<uint8_t>(alpha), background) |
        alpha << 24);
  }
  return entries;
}

}  // namespace quillark::png

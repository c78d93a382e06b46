#include "png/VisiblePart.h"

#include <algorithm>
#include <vector>

#include "png/DecodeBudget.h"
#include "png/PixelReader.h"
#include "png/PngContext.h"

namespace quillark::png {

PngHeader ReadDecodableHeader(TFileStream& stream, Extent area) {
  const PngHeader header = PngContext(stream).ReadHeader();
  CheckDecodable(header, area);
  return header;
}

Raster DecodeVisiblePart(TFileStream& stream, Extent area, uint32_t background) {
  PngContext png(stream);
  const PngHeader header = png.ReadHeader();
  CheckDecodable(header, area);
  const bool readWhole = WholeWork(header) <= kWorkBudget;
  const PixelReader pixels(header, png.StartImage(), background);

  Raster visible;
  visible.width = static_cast<int>(std::min<int64_t>(std::max(area.width, 0), header.width));
  visible.height = static_cast<int>(std::min<int64_t>(std::max(area.height, 0), header.height));
  const size_t count = static_cast<size_t>(visible.width) * visible.height;
  visible.colours.assign(count, background);
  if (pixels.HasTransparency()) visible.alpha.assign(count, 255);

  std::vector<uint8_t> samples(header.ScanlineBytes(header.width) - 1);
  ScanlinePlace place;
  // Rows come in order without interlacing: the last one that shows ends the reading.
  for (uint32_t scanline = 0; readWhole || scanline < static_cast<uint32_t>(visible.height);
       ++scanline) {
    if (!png.ReadScanline(samples, place)) break;
    if (place.row >= static_cast<uint32_t>(visible.height)) continue;
    const size_t rowStart = static_cast<size_t>(place.row) * visible.width;
    pixels.ReadRow(samples.data(), PassOf(header, place.pass), static_cast<uint32_t>(visible.width),
                   &visible.colours[rowStart],
                   visible.alpha.empty() ? nullptr : &visible.alpha[rowStart]);
  }
  if (readWhole) png.ReadChunksAfterImage();
  return visible;
}

}  // namespace quillark::png

#include "png/VisiblePart.h"

#include <algorithm>
#include <cstddef>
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

void DecodeVisiblePart(TFileStream& stream, Extent area, uint32_t background,
                       const DrawingTarget& target) {
  PngContext png(stream);
  const PngHeader header = png.ReadHeader();
  CheckDecodable(header, area);
  const bool readWhole = WholeWork(header) <= kWorkBudget;
  const PixelReader pixels(header, png.StartImage(), background);

  const uint32_t visibleHeight = VisibleSide(area.height, header.height);
  // Where the target ends, the rest is decoded for its errors only.
  const uint32_t width = VisibleSide(std::min(area.width, target.width), header.width);
  const uint32_t height = VisibleSide(std::min(area.height, target.height), header.height);
  uint8_t* alpha = nullptr;
  if (target.alpha != nullptr) {
    *target.alpha = {static_cast<int>(width), static_cast<int>(height), {}};
    if (pixels.HasTransparency()) {
      target.alpha->values.assign(size_t{width} * height, 255);
      alpha = target.alpha->values.data();
    }
  }

  std::vector<uint8_t> samples(header.ScanlineBytes(header.width) - 1);
  ScanlinePlace place;
  // Rows come in order without interlacing: the last one that shows ends the reading.
  for (uint32_t scanline = 0; readWhole || scanline < visibleHeight; ++scanline) {
    if (!png.ReadScanline(samples, place)) break;
    if (place.row >= height) continue;
    pixels.ReadRow(samples.data(), PassOf(header, place.pass), width,
                   target.colours + static_cast<ptrdiff_t>(place.row) * target.stride,
                   alpha == nullptr ? nullptr : alpha + size_t{place.row} * width);
  }
  if (readWhole) png.ReadChunksAfterImage();
}

}  // namespace quillark::png

/*
 * Decodes the top-left part of a PNG in one forward run over its scanlines, within limits computed
 * from its header and the area. A plain picture passes through a single row buffer that is handed
 * on at once; an interlaced one gathers its passes in a buffer for the whole visible part. When
 * the full picture fits the work budget, reading goes on past the last visible row to the final
 * chunks.
 */
#include "png/VisiblePart.h"

#include <cstddef>
#include <utility>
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

void ReadVisibleRows(TFileStream& stream, Extent area, uint32_t background, RowSink& sink) {
  PngContext png(stream);
  const PngHeader header = png.ReadHeader();
  CheckDecodable(header, area);
  // The limit depends on the header, so it cannot come sooner; set before StartImage, it also
  // covers the chunks ahead of the image data.
  png.LimitReading(FileBudget(header, area));
  const bool readWhole = WholeWork(header) <= WorkBudget(header, area);
  const PixelReader pixels(header, png.StartImage(), background);

  const uint32_t width = VisibleSide(area.width, header.width);
  const uint32_t height = VisibleSide(area.height, header.height);
  // Without interlacing one row at a time; with it, the whole visible part.
  const size_t heldRows = header.interlaced ? height : 1;
  std::vector<uint32_t> colours(size_t{width} * heldRows, background);
  // Without transparency this stays empty, and rowAt then gives the sink a null alpha.
  std::vector<uint8_t> alpha(pixels.HasTransparency() ? colours.size() : 0, 255);
  const auto rowAt = [&](uint32_t row) {
    const size_t start = header.interlaced ? size_t{row} * width : 0;
    return std::pair{colours.data() + start, alpha.empty() ? nullptr : alpha.data() + start};
  };

  std::vector<uint8_t> samples(header.ScanlineBytes(header.width) - 1);
  ScanlinePlace place;
  // Rows come in order without interlacing: the last one that shows ends the reading.
  for (uint32_t scanline = 0; readWhole || scanline < height; ++scanline) {
    if (!png.ReadScanline(samples, place)) break;
    // When the whole file is read, scanlines outside the visible part are still decoded, only not
    // shown.
    if (place.row >= height || width == 0) continue;
    const auto [rowColours, rowAlpha] = rowAt(place.row);
    pixels.ReadRow(samples.data(), PassOf(header, place.pass), width, rowColours, rowAlpha);
    if (!header.interlaced) sink.TakeRow(static_cast<int>(place.row), rowColours, rowAlpha);
  }
  if (readWhole) png.ReadChunksAfterImage();
  if (!header.interlaced || width == 0) return;
  for (uint32_t row = 0; row < height; ++row) {
    const auto [rowColours, rowAlpha] = rowAt(row);
    sink.TakeRow(static_cast<int>(row), rowColours, rowAlpha);
  }
}

}  // namespace quillark::png

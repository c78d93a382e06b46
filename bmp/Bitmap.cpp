/*
 * Opens a Windows bitmap, checking its headers and colour table at once but decoding rows only
 * when they are asked for. Loading leaves an open stream, the header, the palette and the clamped
 * size, and ReadRows decodes from these afresh on each call. Visible gathers one such pass into a
 * raster, kept until the next load that succeeds.
 */
#include "bmp/Bitmap.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bmp/BitmapRle.h"
#include "bmp/BitmapRows.h"
#include "bmp/InvalidGraphic.h"
#include "picture/RasterRows.h"

namespace quillark {

void TBitmap::LoadFromFile(const std::string& path) {
  auto stream = std::make_unique<TFileStream>(path);
  if (stream->Size() == 0) {
    stream_.reset();
    header_ = {};
    palette_ = {};
    visibleSize_ = {};
    visible_.reset();
    return;
  }
  // From here to the last check everything goes into locals, since any step may throw; the members
  // change only after that.
  const BitmapHeader header = ReadBitmapHeader(*stream);
  ColourTable palette;
  if (header.HasPalette()) {
    palette = ColourTable(*stream, header.tableStart, header.PaletteEntries(), header.entrySize);
  }
  const Extent visible{std::clamp(Area().width, 0, header.width),
                       std::clamp(Area().height, 0, header.height)};
  // Multiplied in 64 bits, as 65536 * 65536 would wrap to 0 in 32 and pass the limit.
  if (header.IsRunLength() &&
      uint64_t{static_cast<uint32_t>(visible.width)} * static_cast<uint32_t>(visible.height) >
          kMaxRlePixels) {
    throw EInvalidGraphic();
  }
  stream_ = std::move(stream);
  header_ = header;
  palette_ = palette;
  visibleSize_ = visible;
  visible_.reset();
}

const Raster& TBitmap::Visible() {
  if (!visible_) {
    Raster raster{visibleSize_.width, visibleSize_.height, {}};
    raster.colours.resize(static_cast<size_t>(raster.width) * raster.height);
    RasterRows rows(raster);
    ReadRows(rows);
    visible_ = std::move(raster);
  }
  return *visible_;
}

void TBitmap::ReadRows(RowSink& sink) {
  if (!stream_ || visibleSize_.height == 0) return;
  if (visibleSize_.width == 0) {
    // Rows without pixels: nothing to read or decode, yet a pointer a sink may copy from.
    const uint32_t none = kBlack;
    for (int y = 0; y < visibleSize_.height; ++y)
      sink.TakeRow(y, &none, nullptr);
    return;
  }
  if (header_.IsRunLength()) {
    ReadRleRows(*stream_, header_, palette_, visibleSize_, sink);
  } else {
    ReadStoredRows(*stream_, header_, palette_, visibleSize_, sink);
  }
}

}  // namespace quillark

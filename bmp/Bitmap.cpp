#include "bmp/Bitmap.h"

#include <algorithm>

#include "bmp/BitmapHeader.h"
#include "bmp/BitmapRle.h"
#include "bmp/BitmapRows.h"
#include "bmp/ColourTable.h"
#include "io/FileStream.h"

namespace quillark {

void TBitmap::LoadFromFile(const std::string& path) {
  TFileStream stream(path);
  Raster visible;
  if (stream.Size() == 0) {
    width_ = 0;
    height_ = 0;
    visible_ = std::move(visible);
    return;
  }
  const BitmapHeader header = ReadBitmapHeader(stream);
  ColourTable palette;
  if (header.HasPalette()) {
    palette = ColourTable(stream, header.tableStart, header.PaletteEntries(), header.entrySize);
  }
  visible.width = std::min(header.width, Area().width);
  visible.height = std::min(header.height, Area().height);
  // Pixels the data skips or lacks have the colour of palette entry 0, black for direct colour.
  visible.colours.assign(static_cast<size_t>(visible.width) * visible.height, palette.At(0));
  if (header.compression == BitmapCompression::Rle8 ||
      header.compression == BitmapCompression::Rle4) {
    DecodeRle(stream, header, palette, visible);
  } else {
    DecodeRows(stream, header, palette, visible);
  }
  width_ = header.width;
  height_ = header.height;
  visible_ = std::move(visible);
}

}  // namespace quillark

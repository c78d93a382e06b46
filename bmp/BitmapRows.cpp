#include "bmp/BitmapRows.h"

#include <algorithm>
#include <vector>

#include "bmp/ColourMask.h"

namespace quillark {
namespace {

void DecodeIndexed(const uint8_t* row, int bitCount, const ColourTable& palette, uint32_t* out,
                   int count) {
  const unsigned valueMask = (1u << bitCount) - 1;
  for (int x = 0; x < count; ++x) {
    const unsigned bit = static_cast<unsigned>(x) * bitCount;
    const unsigned index = row[bit / 8] >> (8 - bitCount - bit % 8) & valueMask;
    out[x] = palette.At(index);
  }
}

void DecodeDirect(const uint8_t* row, const BitmapHeader& header, uint32_t* out, int count) {
  if (header.bitCount == 24) {
    for (int x = 0; x < count; ++x, row += 3)
      out[x] = RGB(row[2], row[1], row[0]);
    return;
  }
  const ColourMask red(header.masks[0]);
  const ColourMask green(header.masks[1]);
  const ColourMask blue(header.masks[2]);
  const bool wide = header.bitCount == 32;
  for (int x = 0; x < count; ++x) {
    uint32_t pixel = row[0] | uint32_t{row[1]} << 8;
    if (wide) pixel |= uint32_t{row[2]} << 16 | uint32_t{row[3]} << 24;
    row += wide ? 4 : 2;
    out[x] = RGB(red.Channel(pixel), green.Channel(pixel), blue.Channel(pixel));
  }
}

}  // namespace

void DecodeRows(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
                Raster& visible) {
  if (visible.colours.empty()) return;
  const uint64_t stride =
      (uint64_t{static_cast<uint32_t>(header.width)} * header.bitCount + 31) / 32 * 4;
  const size_t visibleBytes = (static_cast<size_t>(visible.width) * header.bitCount + 7) / 8;
  const uint64_t start = header.PixelStart();
  std::vector<uint8_t> bytes(visibleBytes);
  for (int y = 0; y < visible.height; ++y) {
    const uint64_t storedRow = header.topDown ? y : header.height - 1 - y;
    // Rows that start past the end of the file hold nothing but zero bytes.
    if (start >= stream.Size() || storedRow > (stream.Size() - start) / stride) continue;
    stream.Seek(start + storedRow * stride);
    const size_t read = stream.Read(bytes.data(), visibleBytes);
    if (read == 0) continue;
    std::fill(bytes.begin() + static_cast<ptrdiff_t>(read), bytes.end(), 0);
    uint32_t* out = &visible.colours[static_cast<size_t>(y) * visible.width];
    if (header.HasPalette()) {
      DecodeIndexed(bytes.data(), header.bitCount, palette, out, visible.width);
    } else {
      DecodeDirect(bytes.data(), header, out, visible.width);
    }
  }
}

}  // namespace quillark

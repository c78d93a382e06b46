#include "bmp/BitmapRows.h"

#include <algorithm>
#include <vector>

#include "bmp/ColourMask.h"

namespace quillark {
namespace {

// The most bytes read at once when several stored rows fit: few reads for a common picture,
// little read beyond the area for a wide one.
constexpr uint64_t kBlockBytes = 64 * 1024;

void DecodeIndexed(const uint8_t* row, int bitCount, const ColourTable& palette, uint32_t* out,
                   int count) {
  if (bitCount == 8) {
    for (int x = 0; x < count; ++x)
      out[x] = palette.At(row[x]);
    return;
  }
  const unsigned valueMask = (1u << bitCount) - 1;
  for (int x = 0; x < count; ++x) {
    const unsigned bit = static_cast<unsigned>(x) * bitCount;
    const unsigned index = row[bit / 8] >> (8 - bitCount - bit % 8) & valueMask;
    out[x] = palette.At(index);
  }
}

// The colour fields of a 16 or 32 bit pixel.
struct PixelFields {
  ColourMask red;
  ColourMask green;
  ColourMask blue;
};

void DecodeDirect(const uint8_t* row, int bitCount, const PixelFields& fields, uint32_t* out,
                  int count) {
  if (bitCount == 24) {
    for (int x = 0; x < count; ++x, row += 3)
      out[x] = RGB(row[2], row[1], row[0]);
    return;
  }
  const bool wide = bitCount == 32;
  for (int x = 0; x < count; ++x) {
    uint32_t pixel = row[0] | uint32_t{row[1]} << 8;
    if (wide) pixel |= uint32_t{row[2]} << 16 | uint32_t{row[3]} << 24;
    row += wide ? 4 : 2;
    out[x] =
        RGB(fields.red.Channel(pixel), fields.green.Channel(pixel), fields.blue.Channel(pixel));
  }
}

// Fills `bytes` from stored row `row` on, with zeros where the file ends.
void ReadBlock(TFileStream& stream, uint64_t start, uint64_t stride, uint64_t row,
               std::vector<uint8_t>& bytes) {
  size_t read = 0;
  // Compared by division: a header's row and stride may multiply past any file size.
  if (start < stream.Size() && row <= (stream.Size() - start) / stride) {
    stream.Seek(start + row * stride);
    read = stream.Read(bytes.data(), bytes.size());
  }
  std::fill(bytes.begin() + static_cast<ptrdiff_t>(read), bytes.end(), 0);
}

}  // namespace

void ReadStoredRows(TFileStream& stream, const BitmapHeader& header, const ColourTable& palette,
                    Extent visible, RowSink& sink) {
  const uint64_t stride =
      (uint64_t{static_cast<uint32_t>(header.width)} * header.bitCount + 31) / 32 * 4;
  const size_t visibleBytes = (static_cast<size_t>(visible.width) * header.bitCount + 7) / 8;
  const int rowsABlock =
      static_cast<int>(std::clamp<uint64_t>(kBlockBytes / stride, 1, visible.height));
  // Every row but the last is read whole, so that one read covers them all.
  std::vector<uint8_t> block((rowsABlock - 1) * stride + visibleBytes);
  std::vector<uint32_t> colours(visible.width);
  const PixelFields fields{ColourMask(header.masks[0]), ColourMask(header.masks[1]),
                           ColourMask(header.masks[2])};
  for (int top = 0; top < visible.height; top += rowsABlock) {
    const int rows = std::min(rowsABlock, visible.height - top);
    if (rows < rowsABlock) block.resize((rows - 1) * stride + visibleBytes);
    // Rows top to top + rows - 1 lie in the file from this stored row on, in their order or
    // the other way round.
    const int first = header.topDown ? top : header.height - top - rows;
    ReadBlock(stream, header.PixelStart(), stride, static_cast<uint64_t>(first), block);
    for (int i = 0; i < rows; ++i) {
      const uint8_t* row = block.data() + (header.topDown ? i : rows - 1 - i) * stride;
      if (header.HasPalette()) {
        DecodeIndexed(row, header.bitCount, palette, colours.data(), visible.width);
      } else {
        DecodeDirect(row, header.bitCount, fields, colours.data(), visible.width);
      }
      sink.TakeRow(top + i, colours.data(), nullptr);
    }
  }
}

}  // namespace quillark

#pragma once

#include <array>
#include <cstdint>

#include "io/FileStream.h"

namespace quillark {

enum class BitmapCompression { None, Rle8, Rle4, Bitfields };

// What a bitmap file's headers say about its pixels, checked.
struct BitmapHeader {
  int width = 0;
  int height = 0;  // the natural height; topDown tells the order of the stored rows
  bool topDown = false;
  int bitCount = 0;
  BitmapCompression compression = BitmapCompression::None;
  // Red, green and blue fields of a 16 or 32 bit pixel.
  std::array<uint32_t, 3> masks{};
  // Colour-table entries the file declares: the palette of a 1, 4 or 8 bit picture, an unused
  // table that a direct-colour picture skips.
  uint32_t tableEntries = 0;
  int entrySize = 4;
  uint64_t tableStart = 0;   // right after the headers and masks
  uint64_t pixelOffset = 0;  // the file header's field, not always to be trusted

  bool HasPalette() const { return bitCount <= 8; }
  bool IsRunLength() const {
    return compression == BitmapCompression::Rle8 || compression == BitmapCompression::Rle4;
  }
  // The entries that lie before the pixel data.
  uint32_t PaletteEntries() const;
  // Where the pixel data starts.
  uint64_t PixelStart() const;
};

// Reads and checks the file header, the information or core header and the colour masks,
// leaving the stream anywhere. Raises EReadError when the file ends inside them and
// EInvalidGraphic for what the reader does not accept.
BitmapHeader ReadBitmapHeader(TFileStream& stream);

}  // namespace quillark

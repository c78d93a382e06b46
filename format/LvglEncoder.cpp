/*
 * Builds an LVGL image's data in one zeroed buffer: the palette if there is one, then the rows,
 * then for one layout a plane of alpha. The constructor sizes the buffer, writes the palette and
 * creates the ditherer the format needs. TakeRow finds the row's place by y and writes it by
 * layout, going through words_ for RGB565 and indexRow_ for packed values. Dithering by diffusion
 * carries errors between calls, so rows should then come in order.
 */
#include "format/LvglEncoder.h"

#include <algorithm>

#include "format/Luma.h"
#include "format/PackLeftmostHigh.h"
#include "picture/Colour.h"
#include "format/OrderedDither.h"

namespace quillark {

// Keeps a reference to the format, which must outlive the encoder.
LvglEncoder::LvglEncoder(const LvglFormat& format, int width, int height, bool swapBytes,
                         Dither dither, const std::vector<uint32_t>& palette)
    : format_(format),
      width_(width),
      height_(height),
      swapBytes_(swapBytes),
      dither_(format.SixteenBitColour() ? dither : Dither::None),
      words_(static_cast<size_t>(width)),
      indexRow_(static_cast<size_t>(width)),
      rowsStart_(size_t{4} * format.PaletteEntries()),
      data_(format.DataSize(width, height)) {
  // Of the direct formats only RGB565 drops bits of colour: the 8-bit channels and luma have
  // nothing to dither. The indexed formats dither through their quantiser.
  if (dither_ == Dither::Diffusion) diffusion_.emplace(width);
  if (format.layout != LvglLayout::Indexed) return;
  // Takes the caller's dither, as dither_ may have been reset to None above. Alpha counts in the
  // match.
  indices_.emplace(palette, dither, width, true);
  // Unused entries stay zero: transparent black.
  for (size_t i = 0; i < palette.size(); ++i) {
    // Palette colour 0x80102030 is stored as bytes 10 20 30 80. More colours than PaletteEntries()
    // would run on into the rows.
    uint8_t* const entry = data_.data() + 4 * i;
    entry[0] = BlueOf(palette[i]);
    entry[1] = GreenOf(palette[i]);
    entry[2] = RedOf(palette[i]);
    entry[3] = static_cast<uint8_t>(palette[i] >> 24);
  }
}

// Writes the low byte first whatever the host's byte order: 0xF800 unswapped is stored as 00 F8.
void LvglEncoder::PutWord(uint8_t* at, PixelWord word) const {
  const PixelWord stored = swapBytes_ ? SwapBytes(word) : word;
  at[0] = static_cast<uint8_t>(stored);
  at[1] = static_cast<uint8_t>(stored >> 8);
}

// Only the ordered dither uses y; diffusion_ goes by the order of calls. Atkinson is packed like
// None here.
void LvglEncoder::PackWords(int y, const uint32_t* colours) {
  switch (dither_) {
    case Dither::Diffusion:
      diffusion_->PackRow(colours, words_.data());
      return;
    case Dither::Ordered:
      for (int x = 0; x < width_; ++x)
        words_[x] = OrderedPixel(colours[x], x, y);
      return;
    case Dither::None:
    case Dither::Atkinson:
      break;
  }
  for (int x = 0; x < width_; ++x)
    words_[x] = PackPixel(colours[x]);
}

// Clears the whole stride first, so padding is 0 even if the row was written before.
void LvglEncoder::PackBits(uint8_t* row) const {
  std::fill_n(row, format_.Stride(width_), 0);
  PackLeftmostHigh(indexRow_.data(), width_, format_.bitsPerPixel, row);
}

void LvglEncoder::TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) {
  // Rows outside the picture are ignored before an address is formed or a ditherer sees them.
  if (y < 0 || y >= height_) return;
  uint8_t* const row = data_.data() + rowsStart_ + format_.Stride(width_) * y;
  const auto opacity = [alpha](int x) -> uint8_t { return alpha != nullptr ? alpha[x] : 255; };
  switch (format_.layout) {
    case LvglLayout::Rgb565:
      PackWords(y, colours);
      for (int x = 0; x < width_; ++x)
        PutWord(row + 2 * x, words_[x]);
      break;
    case LvglLayout::Rgb565AlphaByte:
      PackWords(y, colours);
      for (int x = 0; x < width_; ++x) {
        PutWord(row + 3 * x, words_[x]);
        row[3 * x + 2] = opacity(x);
      }
      break;
    case LvglLayout::Rgb565Alpha8: {
      PackWords(y, colours);
      // The alpha plane follows the last colour row, at width_ bytes a row. With width 10, height
      // 4 and a stride of 20, row 2's alpha starts at 80 + 20 = 100. rowsStart_ is left out, so
      // this layout must have no palette.
      uint8_t* const alphaRow =
          data_.data() + format_.Stride(width_) * height_ + static_cast<size_t>(width_) * y;
      for (int x = 0; x < width_; ++x) {
        PutWord(row + 2 * x, words_[x]);
        alphaRow[x] = opacity(x);
      }
      break;
    }
    case LvglLayout::Rgb888:
    case LvglLayout::Argb8888:
    case LvglLayout::Xrgb8888: {
      // The pixel size comes from the format; Rgb888 writes no fourth byte.
      const int bytes = format_.bitsPerPixel / 8;
      for (int x = 0; x < width_; ++x) {
        uint8_t* const pixel = row + bytes * x;
        pixel[0] = BlueOf(colours[x]);
        pixel[1] = GreenOf(colours[x]);
        pixel[2] = RedOf(colours[x]);
        if (format_.layout == LvglLayout::Argb8888) pixel[3] = opacity(x);
        if (format_.layout == LvglLayout::Xrgb8888) pixel[3] = 0xFF;
      }
      break;
    }
    case LvglLayout::Luma8:
      for (int x = 0; x < width_; ++x)
        row[x] = Luma(colours[x]);
      break;
    case LvglLayout::Alpha:
      for (int x = 0; x < width_; ++x)
        indexRow_[x] = static_cast<uint8_t>(opacity(x) >> (8 - format_.bitsPerPixel));
      PackBits(row);
      break;
    case LvglLayout::Indexed:
      // indices_ exists for this layout alone, set up by the constructor.
      indices_->QuantiseRow(y, colours, alpha, indexRow_.data());
      PackBits(row);
      break;
  }
}

}  // namespace quillark

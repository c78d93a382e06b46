#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillark::png {

enum class ColourType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

// What a PNG file's header says about its pixels.
struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int depth = 8;  // bits a sample
  ColourType colourType = ColourType::Rgb;
  bool interlaced = false;

  int Channels() const;
  // The bytes of a scanline of `pixels` pixels as the file stores it, filter byte included.
  uint64_t ScanlineBytes(uint32_t pixels) const;
};

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// A tRNS chunk: a colour key at the file's own depth for grey and RGB pictures, or the alpha
// of the first palette entries.
struct Transparency {
  uint16_t grey = 0;
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
  std::vector<uint8_t> paletteAlpha;
};

// Everything besides the samples that decides the colours.
struct PngColours {
  std::vector<PaletteEntry> palette;
  std::optional<Transparency> transparency;
};

// Where the pixels of one pass of an interlaced picture lie: columns x0, x0 + dx, ... of rows
// y0, y0 + dy, ...; a picture without interlacing has one pass over every pixel.
struct Pass {
  uint32_t x0 = 0;
  uint32_t y0 = 0;
  uint32_t dx = 1;
  uint32_t dy = 1;

  // How many of `size` columns (or rows) the pass holds.
  static uint32_t Count(uint32_t size, uint32_t first, uint32_t step) {
    return size > first ? (size - first + step - 1) / step : 0;
  }
  uint32_t Columns(uint32_t width) const { return Count(width, x0, dx); }
  uint32_t Rows(uint32_t height) const { return Count(height, y0, dy); }
};

// How many of a picture's `picture` columns (or rows) an area's side of `side` shows.
inline uint32_t VisibleSide(int side, uint32_t picture) {
  return side <= 0 ? 0 : std::min(static_cast<uint32_t>(side), picture);
}

// Adam7's seven passes.
constexpr std::array<Pass, 7> kAdam7{{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};

// Pass number `pass` (from 0) of a picture.
inline Pass PassOf(const PngHeader& header, int pass) {
  return header.interlaced ? kAdam7[pass] : Pass{};
}

}  // namespace quillark::png

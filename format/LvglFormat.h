#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillark {

// How an LVGL image's data holds its pixels. Every row starts on a fresh byte.
enum class LvglLayout {
  Rgb565,           // 2 bytes a pixel, the low byte first (high first when swapped)
  Rgb565AlphaByte,  // LVGL 8: those 2 bytes, then the alpha byte
  Rgb565Alpha8,     // LVGL 9: the RGB565 rows, then a plane of one alpha byte a pixel
  Rgb888,           // blue, green, red
  Argb8888,         // blue, green, red, alpha
  Xrgb8888,         // blue, green, red, 0xFF
  Luma8,            // one byte of luma a pixel
  Alpha,            // 1, 2, 4 or 8 bits of alpha a pixel, the leftmost in the top bits
  Indexed,          // a palette of 2^bits entries of blue, green, red and alpha, then 1 to 8-bit
                    // indices into it, the leftmost in the top bits
};

// One of LVGL's colour formats as a version of LVGL declares it, its constant and value taken
// from LVGL's lv_color.h (9) and lv_img_buf.h (8).
struct LvglFormat {
  int version;                // 8 or 9
  std::string_view name;      // as --format names it with --lvgl: LVGL's name in lower case
  std::string_view constant;  // "LV_COLOR_FORMAT_RGB565"
  uint8_t code;               // that constant's value, as the image header holds it
  LvglLayout layout;
  int bitsPerPixel;  // in the first plane: 1 to 32
  // With --swap-bytes (16-bit colour formats only): the format of the swapped bytes. Empty
  // where the header stays the same and the firmware is told by its configuration.
  std::string_view swappedConstant;
  uint8_t swappedCode;

  bool SixteenBitColour() const {
    return layout == LvglLayout::Rgb565 || layout == LvglLayout::Rgb565AlphaByte ||
           layout == LvglLayout::Rgb565Alpha8;
  }
  // Whether --swap-bytes may go with it: LVGL 9 names the swapped bytes a format of their own,
  // which RGB565A8 has not; LVGL 8 takes the byte order of its configuration.
  bool Swappable() const { return version == 8 ? SixteenBitColour() : !swappedConstant.empty(); }
  // Whether the format stores each pixel's alpha, so that its colours are not composited.
  bool KeepsAlpha() const {
    return layout == LvglLayout::Rgb565AlphaByte || layout == LvglLayout::Rgb565Alpha8 ||
           layout == LvglLayout::Argb8888 || layout == LvglLayout::Alpha ||
           layout == LvglLayout::Indexed;
  }
  // Entries of the palette before the indices; 0 for the other formats.
  int PaletteEntries() const { return layout == LvglLayout::Indexed ? 1 << bitsPerPixel : 0; }
  // Bytes from one row to the next, as the header states it: the palette is not counted.
  size_t Stride(int width) const { return (static_cast<size_t>(width) * bitsPerPixel + 7) / 8; }
  // The whole data: the palette and every plane.
  size_t DataSize(int width, int height) const {
    const size_t pixels = static_cast<size_t>(width) * height;
    return size_t{4} * PaletteEntries() + Stride(width) * height +
           (layout == LvglLayout::Rgb565Alpha8 ? pixels : 0);
  }
};

// The formats of one version, in the order the help lists them.
std::span<const LvglFormat> LvglFormats(int version);
// The format of that name in that version, or null.
const LvglFormat* FindLvglFormat(int version, std::string_view name);
// Whether some version of LVGL has a format of that name.
bool IsLvglFormatName(std::string_view name);

}  // namespace quillark

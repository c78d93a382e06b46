#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "io/TextFile.h"
#include "format/LvglFormat.h"

namespace quillark {

// An LVGL image as its C file holds it.
struct LvglImage {
  std::string_view arrayName;
  const LvglFormat& format;
  bool swapBytes;  // the 16-bit colours high byte first
  int width;
  int height;
  std::span<const uint8_t> data;  // every plane, format.DataSize(width, height) bytes
};

// Writes the C file that LVGL compiles as it stands: lvgl.h, the data as NAME_map, and the
// descriptor NAME (lv_image_dsc_t for LVGL 9, lv_img_dsc_t for 8) with its header's fields
// by name. LVGL's attributes for image data go in where the configuration defines them. For
// LVGL 8's 16-bit colour, the file refuses to compile against a configuration of another
// colour depth or byte order.
void WriteLvglImage(TextFile& file, const LvglImage& image);

}  // namespace quillark

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillark {

// An LVGL image as its descriptor, or its file's header, states it.
struct LvglImage {
  std::string_view arrayName;
  int version;                // 8 or 9
  std::string_view constant;  // the colour format: "LV_COLOR_FORMAT_RGB565"
  int id;                     // its value
  int width;
  int height;
  size_t stride;  // LVGL 9's bytes a row
  // LVGL 9's flags: the colours are premultiplied by their alpha; the data is the
  // compressed-image record.
  bool premultiplied = false;
  bool compressed = false;
  // LVGL 9: the minor release that brought the colour format, 0 for 9.0.
  int minor = 0;
  // LVGL 8's true colour: the LV_COLOR_DEPTH its pixels are for, and at 16 the LV_COLOR_16_SWAP
  // its bytes are laid out for; 0 for the other formats.
  int colourDepth = 0;
  bool sixteenBitSwap = false;
  // The image opens its C file: what a file opens with comes before it (LVGL's headers, the
  // attributes, the configuration's check). False for the images after the first of a file that
  // holds several.
  bool opensFile = true;

  // LVGL 9's flags as lv_image_dsc.h defines them.
  static constexpr uint16_t kPremultiplied = 0x0001;
  static constexpr uint16_t kCompressed = 0x0008;
  uint16_t Flags() const {
    return static_cast<uint16_t>((premultiplied ? kPremultiplied : 0) |
                                 (compressed ? kCompressed : 0));
  }
};

}  // namespace quillark

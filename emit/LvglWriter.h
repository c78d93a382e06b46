#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emit/DataWriter.h"
#include "emit/HexLines.h"
#include "io/TextFile.h"

namespace quillark {

// An LVGL image as its C file describes it.
struct LvglImage {
  std::string_view arrayName;
  int version;                // 8 or 9
  std::string_view constant;  // the colour format: "LV_COLOR_FORMAT_RGB565"
  int width;
  int height;
  size_t stride;  // LVGL 9's bytes a row
  // LVGL 8's 16-bit colour: the LV_COLOR_16_SWAP its bytes are laid out for; none for other
  // formats.
  std::optional<bool> sixteenBitSwap;  // The image opens its file: what a file opens with comes
                                       // before it (WriteOpening). False
  // for the images after the first of a file that holds several.
  bool opensFile = true;
};

// Writes the C file that LVGL compiles as it stands: lvgl.h, the data as NAME_map as it comes,
// then the descriptor NAME (lv_image_dsc_t for LVGL 9, lv_img_dsc_t for 8) with its header's
// fields by name and the data's size. LVGL's attributes for image data go in where the
// configuration defines them. For LVGL 8's 16-bit colour, the file refuses to compile against a
// configuration of another colour depth or byte order. It writes after what the file holds
// already.
class LvglWriter final : public DataWriter {
 public:
  LvglWriter(TextFile& file, const LvglImage& image);

  void Take(const DataUnit* bytes, size_t count) override { data_.Take(bytes, count); }
  // LVGL images have no mask.
  void Close(const std::vector<uint8_t>* mask) override;
  size_t Units() const override { return data_.Count(); }

 private:
  // What opens the file: LVGL's headers, the attributes of image data that the configuration
  // may leave out, and for LVGL 8's 16-bit colour the refusal of another configuration.
  void WriteOpening();
  void WriteDescriptor();

  TextFile& file_;
  LvglImage image_;
  std::string name_;
  HexLines data_;
};

}  // namespace quillark

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "emit/DataWriter.h"
#include "emit/HexLines.h"
#include "emit/LvglImage.h"
#include "io/TextFile.h"

namespace quillark {

// Writes the C file that LVGL compiles as it stands: lvgl.h, the data as NAME_map as it comes,
// then the descriptor NAME (lv_image_dsc_t for LVGL 9, lv_img_dsc_t for 8) with its header's
// fields and flags by name and the data's size. LVGL's attributes for image data go in where
// the configuration defines them. The file refuses to compile (#error) against an LVGL 9 older
// than the release that brought its colour format, and, for LVGL 8's true colour, against a
// configuration of another colour depth or, at 16 bits, byte order. It writes after what the
// file holds already, what a file opens with only for an image that opens it
// (LvglImage::opensFile).
class LvglWriter final : public DataWriter {
 public:
  LvglWriter(TextFile& file, const LvglImage& image);

  void Take(const DataUnit* bytes, size_t count) override { data_.Take(bytes, count); }
  // LVGL images have no mask.
  void Close(const std::vector<uint8_t>* mask) override;
  size_t Units() const override { return data_.Count(); }

 private:
  // What opens the file: LVGL's headers, the configuration's checks and the attributes of image
  // data that the configuration may leave out.
  void WriteOpening();
  void WriteDescriptor();

  TextFile& file_;
  LvglImage image_;
  std::string name_;
  HexLines data_;
};

}  // namespace quillark

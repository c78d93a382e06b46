#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "emit/DataWriter.h"
#include "emit/LvglImage.h"
#include "io/TextFile.h"

namespace quillark {

// Writes an LVGL image as LVGL's file decoder reads it (a .bin file): the image's header, then
// its data as it comes, byte for byte. LVGL 9's header is 12 bytes: the magic 0x19, the colour
// format, then 16 bits each of flags, width, height, stride and reserved (0); LVGL 8's one
// 32-bit word of bit fields, from bit 0: the colour format (5 bits), 0 (3), 0 (2), the width
// (11) and the height (11). Numbers are little-endian. The file must have been made
// (TextFile::Rewrite) and hold nothing yet.
class LvglBinaryWriter final : public DataWriter {
 public:
  LvglBinaryWriter(TextFile& file, const LvglImage& image);

  void Take(const DataUnit* bytes, size_t count) override;
  // LVGL images have no mask.
  void Close(const std::vector<uint8_t>* mask) override;
  // The header's bytes and the data's.
  size_t Units() const override { return units_; }

 private:
  void HandOn();

  TextFile& file_;
  std::vector<char> held_;
  size_t units_ = 0;
};

}  // namespace quillark

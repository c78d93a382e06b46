#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/RowSink.h"
#include "preview/ReadBack.h"

namespace quillark {

// Reads an index table of width x height pixels back through the firmware's quillark_index as
// its bytes come, a row at a time, and hands each pixel on as its palette word (RGB565, bytes in
// their natural order), or for a table without a palette (rgb332) as the firmware widens its
// byte, each channel widened to 8 bits by repeating its bits. `format` is the firmware's
// QUILLARK_FORMAT_... value.
class IndexReadBack final : public ReadBack {
 public:
  IndexReadBack(int format, int width, int height, size_t rowBytes, std::vector<uint16_t> palette,
                RowSink& rows);

  void Take(const DataUnit* bytes, size_t count) override;
  void Finish() override;

 private:
  void ReadRow();

  int format_;
  int width_, height_;
  std::vector<uint16_t> palette_;
  RowSink& rows_;
  std::vector<uint8_t> bytes_;
  size_t held_ = 0;
  int y_ = 0;
  std::vector<uint32_t> row_;
};

}  // namespace quillark

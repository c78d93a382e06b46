#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/RowSink.h"
#include "preview/ReadBack.h"

namespace quillark {

// Reads a level table of width x height pixels back through the firmware's quillark_level as
// its bytes come, a group of rows (a row, or a page of eight) at a time, and hands each level k
// on as grey k * 255 / (levels - 1), an inverted table's levels turned back first so that the
// picture looks like the one converted. `format` is the firmware's QUILLARK_FORMAT_... value.
class LevelReadBack final : public ReadBack {
 public:
  LevelReadBack(int format, int width, int height, size_t groupBytes, int rowsPerGroup,
                bool inverted, RowSink& rows);

  void Take(const DataUnit* bytes, size_t count) override;
  void Finish() override;

 private:
  void ReadGroup();

  int format_;
  int width_, height_;
  int rowsPerGroup_;
  bool inverted_;
  RowSink& rows_;
  std::vector<uint8_t> group_;
  size_t held_ = 0;
  int y_ = 0;  // the first row of the group being read
  std::vector<uint32_t> row_;
};

}  // namespace quillark

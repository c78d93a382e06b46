#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/ByteSink.h"
#include "format/LevelFormat.h"
#include "format/LevelQuantiser.h"
#include "picture/RowSink.h"

namespace quillark {

// Takes a picture's rows, `width` colours each, from the top, chooses their levels and hands
// the format's bytes to `out` a group of rows at a time. Finish() packs a last group of fewer
// rows, its missing rows' bits 0. Transparency is not its business: the colours come
// composited already, and the mask is written apart.
class LevelPacker final : public RowSink {
 public:
  LevelPacker(const LevelFormat& format, const LevelChoice& choice, int width, ByteSink& out);

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  // Returns the number of bytes handed over in all.
  size_t Finish();

 private:
  void PackGroup(int rows);

  const LevelFormat& format_;
  int width_;
  ByteSink& out_;
  LevelQuantiser quantiser_;
  std::vector<uint8_t> levels_;  // the group's rows of levels
  std::vector<uint8_t> bytes_;   // the group packed
  int rowsHeld_ = 0;
  size_t written_ = 0;
};

}  // namespace quillark

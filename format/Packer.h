#pragma once

#include <cstdint>

#include "format/DataSink.h"

namespace quillark {

// The second stage of a format: lays the quantiser's values out as the format's data units, in
// the format's order.
class Packer {
 public:
  virtual ~Packer() = default;

  // What the data holds before the first row (an LVGL image's palette).
  virtual void Begin(DataSink&) {}
  // Row y's values and the pixels' opacity (null: opaque); rows come in order from 0.
  virtual void Pack(int y, const uint32_t* values, const uint8_t* alpha, DataSink& out) = 0;
  // After the last row: a last group of fewer rows, or a plane that follows the rows.
  virtual void Finish(DataSink&) {}
};

}  // namespace quillark

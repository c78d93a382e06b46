#pragma once

#include <cstddef>

#include "format/DataSink.h"

namespace quillark {

// The third stage of a format that compresses: takes the packed units and hands on their
// encoding.
class Encoder : public DataSink {
 public:
  virtual ~Encoder() = default;
  // After the last unit: hands on what is held and returns the number of units handed on in
  // all.
  virtual size_t Finish() = 0;
  // Whether what it hands on begins with lengths known only at the end (LVGL's RLE record):
  // then a first pass over the rows counts them (Table::counted) for the pass that writes.
  virtual bool CountsFirst() const { return false; }
};

}  // namespace quillark

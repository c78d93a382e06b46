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
};

}  // namespace quillark

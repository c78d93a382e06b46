#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/DataSink.h"

namespace quillark {

// Writes a format's C file around its data: what comes before the data once made, the data as
// it comes, and then what follows it.
class DataWriter : public DataSink {
 public:
  virtual ~DataWriter() = default;
  // After the last unit: ends the data's array and writes what follows it, the mask array
  // (MaskRows' bytes) unless `mask` is null.
  virtual void Close(const std::vector<uint8_t>* mask) = 0;
  // The units the data's array holds in all, those the writer adds itself (a table's header
  // words) included.
  virtual size_t Units() const = 0;
  // The units of the longest array the data is written as: all of them, unless the writer
  // splits them over several arrays.
  virtual size_t LongestArray() const { return Units(); }
};

}  // namespace quillark

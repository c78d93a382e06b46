#pragma once

#include <cstddef>
#include <cstdint>

namespace quillark {

// Where a table's bytes go, a group of rows (LevelFormat) at a time.
class ByteSink {
 public:
  // The bytes stay valid only during the call.
  virtual void TakeBytes(const uint8_t* bytes, size_t count) = 0;

 protected:
  ~ByteSink() = default;
};

}  // namespace quillark

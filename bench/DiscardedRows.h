#pragma once

#include <cstdint>

#include "picture/RowSink.h"

namespace quillark::bench {

// Takes rows and throws them away, touching each so that handing it over is not optimised
// away: what is left is the reader's own time.
class DiscardedRows final : public RowSink {
 public:
  void TakeRow(int, const uint32_t* colours, const uint8_t* alpha) override {
    sum_ += colours[0] + (alpha == nullptr ? 0 : alpha[0]);
  }
  uint32_t Sum() const { return sum_; }

 private:
  uint32_t sum_ = 0;
};

}  // namespace quillark::bench

#pragma once

#include <cstdint>

namespace quillark::testing {

// Marsaglia's xorshift: the same pseudo-random numbers on every run, so that made-up pictures
// and the tables written from them never change.
class Xorshift {
 public:
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  uint32_t Below(uint32_t bound) { return Next() % bound; }

 private:
  uint32_t state_ = 2463534242u;
};

}  // namespace quillark::testing

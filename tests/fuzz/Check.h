#pragma once

#include <cstdlib>

namespace quillark::fuzzing {

// A property every input must keep: the fuzzer stops at the first input that breaks one.
inline void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace quillark::fuzzing

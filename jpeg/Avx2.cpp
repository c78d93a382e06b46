/*
 * Asks the processor once and keeps the answer; builds without SSE2 report false.
 */
#include "jpeg/Avx2.h"

namespace quillark::jpeg {

bool HasAvx2() {
#if defined(__SSE2__)
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

}  // namespace quillark::jpeg

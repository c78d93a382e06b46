#include "format/WordPacker.h"

namespace quillark {

__attribute__((target_clones("avx2", "default"))) void WordPacker::Pack(int, const uint32_t* values,
                                                                        const uint8_t*,
                                                                        DataSink& out) {
  const size_t width = words_.size();
  DataUnit* const words = words_.data();
  if (swapBytes_) {
    for (size_t x = 0; x < width; ++x)
      words[x] = SwapBytes(static_cast<PixelWord>(values[x]));
  } else {
    for (size_t x = 0; x < width; ++x)
      words[x] = static_cast<PixelWord>(values[x]);
  }
  out.Take(words, width);
}

}  // namespace quillark

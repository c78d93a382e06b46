#include "format/WordPacker.h"

namespace quillark {
namespace {

// Each value's word, its bytes exchanged when asked; the processor's widest lanes take them.
__attribute__((target_clones("avx2", "default"))) void Words(const uint32_t* values, size_t width,
                                                             bool swapBytes, DataUnit* words) {
  if (swapBytes) {
    for (size_t x = 0; x < width; ++x)
      words[x] = SwapBytes(static_cast<PixelWord>(values[x]));
  } else {
    for (size_t x = 0; x < width; ++x)
      words[x] = static_cast<PixelWord>(values[x]);
  }
}

}  // namespace

void WordPacker::Pack(int, const uint32_t* values, const uint8_t*, DataSink& out) {
  Words(values, words_.size(), swapBytes_, words_.data());
  out.Take(words_.data(), words_.size());
}

}  // namespace quillark

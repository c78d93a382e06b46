#include "table/CompressedLength.h"

#include <memory>

#include "table/RunLengthEncoder.h"
#include "table/SamplePreview.h"

namespace quillark {
namespace {

// Takes the words and forgets them: the encoder counts them.
struct NoSink {
  void WriteWord(PixelWord) {}
};

}  // namespace

uint32_t CompressedLength(const ColourSource& surface, int width, int height, Dither dither) {
  const auto buffer = std::make_unique_for_overwrite<PixelBuffer>();
  const uint32_t count = SamplePreview(surface, width, height, dither, *buffer);
  uint32_t length = 1;
  NoSink sink;
  EncodeRuns(*buffer, count, length, sink);
  return length;
}

}  // namespace quillark

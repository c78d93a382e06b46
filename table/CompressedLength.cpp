#include "table/CompressedLength.h"

#include "table/BodyWriter.h"
#include "table/SamplePreview.h"

namespace quillark {
namespace {

// Takes the words and forgets them: the body writer counts them.
struct NoSink {
  void WriteWord(PixelWord) {}
};

}  // namespace

uint32_t CompressedLength(const ColourSource& surface, int width, int height, Dither dither) {
  NoSink sink;
  BodyWriter body(sink, /*compressed=*/true, /*swapBytes=*/false);
  SamplePreview(surface, width, height, dither, body);
  return 1 + body.Finish();
}

}  // namespace quillark

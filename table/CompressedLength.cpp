#include "table/CompressedLength.h"

#include "table/BodyWriter.h"
#include "table/SamplePreview.h"
#include "table/TableLayout.h"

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
  const TableLayout layout(width, height, /*compressed=*/true, /*swapBytes=*/false,
                           /*askExtended=*/false);
  return static_cast<uint32_t>(layout.HeaderWords()) + body.Finish();
}

}  // namespace quillark

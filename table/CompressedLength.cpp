#include "table/CompressedLength.h"

#include "table/RunLengthEncoder.h"
#include "table/SamplePreview.h"

namespace quillark {
namespace {

// Takes the words and forgets them: the encoder counts them.
struct NoSink {
  void WriteWord(PixelWord) {}
};

// Runs the rows through the encoder.
class Encoding final : public PixelRows {
 public:
  explicit Encoding(NoSink& sink) : encoder_(sink) {}
  void TakeRow(PixelWord* words, int count) override {
    encoder_.Encode(words, static_cast<uint32_t>(count));
  }
  uint32_t Finish() { return encoder_.Finish(); }

 private:
  RunLengthEncoder<NoSink> encoder_;
};

}  // namespace

uint32_t CompressedLength(const ColourSource& surface, int width, int height, Dither dither) {
  NoSink sink;
  Encoding encoding(sink);
  SamplePreview(surface, width, height, dither, encoding);
  return 1 + encoding.Finish();
}

}  // namespace quillark

#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "io/TextFile.h"
#include "picture/RowSink.h"

struct spng_ctx;

namespace quillark {

// Encodes the rows it takes, from the top, into an 8-bit RGB PNG file of `width` x `height`
// pixels written to `file` as they come. Throws EPreview when the PNG cannot be made, and the
// file's EInOutError when it cannot be written.
class PngEncoder final : public RowSink {
 public:
  PngEncoder(int width, int height, TextFile& file);
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Takes a row `width` colours wide; the alpha is not kept.
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  // Ends the PNG after its last row.
  void Finish();

 private:
  struct ContextFree {
    void operator()(spng_ctx* context) const;
  };

  static int Write(spng_ctx* context, void* user, void* bytes, size_t length);
  void Check(int error);

  TextFile& file_;
  std::unique_ptr<spng_ctx, ContextFree> context_;
  std::vector<uint8_t> row_;
  int rowsLeft_;
  std::exception_ptr writeFailure_;  // what the file threw under the encoder, which is C
};

}  // namespace quillark

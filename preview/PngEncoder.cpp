/*
 * Drives libspng's progressive encoder: the constructor describes the picture and starts it, each
 * TakeRow packs and encodes one row, and the encoded bytes come back through Write into the file.
 * An exception must not cross the C library, so Write stores it and Check rethrows it once the
 * library has returned. Row numbers are ignored, so rows must come in order from the top.
 */
#include "preview/PngEncoder.h"

#include <spng.h>

#include <string>
#include <string_view>

#include "picture/Colour.h"
#include "preview/PreviewError.h"

namespace quillark {

void PngEncoder::ContextFree::operator()(spng_ctx* context) const {
  spng_ctx_free(context);
}

PngEncoder::PngEncoder(int width, int height, TextFile& file)
    : file_(file),
      context_(spng_ctx_new(SPNG_CTX_ENCODER)),
      row_(static_cast<size_t>(width) * 3),
      rowsLeft_(height) {
  if (!context_) Check(SPNG_EMEM);
  // The library keeps this pointer for Write, so the encoder must stay at its address.
  Check(spng_set_png_stream(context_.get(), Write, this));
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(width);
  header.height = static_cast<uint32_t>(height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  Check(spng_set_ihdr(context_.get(), &header));
  // No pixels are passed yet: progressive mode only prepares for rows, and finalizing makes the
  // last row also write the file's end.
  Check(spng_encode_image(context_.get(), nullptr, 0, SPNG_FMT_PNG,
                          SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::TakeRow(int, const uint32_t* colours, const uint8_t*) {
  uint8_t* out = row_.data();
  for (size_t x = 0; x < row_.size() / 3; ++x, out += 3) {
    out[0] = RedOf(colours[x]);
    out[1] = GreenOf(colours[x]);
    out[2] = BlueOf(colours[x]);
  }
  const int error = spng_encode_row(context_.get(), row_.data(), row_.size());
  // The last row ends the image data, and the encoder then ends the file.
  Check(--rowsLeft_ == 0 && error == SPNG_EOI ? 0 : error);
}

// Writes nothing itself, as the last TakeRow has already completed the PNG; it only refuses a
// picture cut short.
void PngEncoder::Finish() {
  if (rowsLeft_ != 0) throw EPreview("Cannot encode the preview: rows are missing");
}

int PngEncoder::Write(spng_ctx*, void* user, void* bytes, size_t length) {
  auto* const encoder = static_cast<PngEncoder*>(user);
  try {
    encoder->file_.Write(std::string_view(static_cast<const char*>(bytes), length));
    return 0;
  } catch (...) {
    encoder->writeFailure_ = std::current_exception();
    return SPNG_IO_ERROR;
  }
}

void PngEncoder::Check(int error) {
  // Comes first because the file's own exception says more than the I/O error the library reports
  // for it.
  if (writeFailure_) std::rethrow_exception(writeFailure_);
  if (error != 0) throw EPreview(std::string("Cannot encode the preview: ") + spng_strerror(error));
}

}  // namespace quillark

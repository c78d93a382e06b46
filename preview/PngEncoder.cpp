#include "preview/PngEncoder.h"

#include <spng.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "preview/PreviewError.h"

namespace quillark {
namespace {

struct ContextFree {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
struct BufferFree {
  void operator()(void* buffer) const { std::free(buffer); }
};

void Check(int error) {
  if (error != 0) throw EPreview(std::string("Cannot encode the preview: ") + spng_strerror(error));
}

}  // namespace

std::string EncodePng(const Raster& picture) {
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.colours.size() * 3);
  for (const uint32_t colour : picture.colours)
    rgb.insert(rgb.end(), {RedOf(colour), GreenOf(colour), BlueOf(colour)});

  const std::unique_ptr<spng_ctx, ContextFree> context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) Check(SPNG_EMEM);
  Check(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1));
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(picture.width);
  header.height = static_cast<uint32_t>(picture.height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  Check(spng_set_ihdr(context.get(), &header));
  Check(
      spng_encode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
  size_t size = 0;
  int error = 0;
  const std::unique_ptr<void, BufferFree> png(spng_get_png_buffer(context.get(), &size, &error));
  Check(error);
  return {static_cast<const char*>(png.get()), size};
}

}  // namespace quillark

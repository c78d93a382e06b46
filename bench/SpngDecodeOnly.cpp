// Decodes a PNG file with libspng exactly as far as the converter does (raw samples, row by
// row, then the chunks after the image) and throws the pixels away: what any converter built
// on this libspng spends before doing anything with the pixels.
//   spng-decode-only PICTURE
#include <spng.h>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: spng-decode-only PICTURE\n");
    return 2;
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(argv[1], "rb"),
                                                             std::fclose);
  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
  if (!file || !context) return 1;
  spng_ihdr header{};
  size_t rowBytes = 0;
  int error = spng_set_png_file(context.get(), file.get());
  if (error == 0) error = spng_get_ihdr(context.get(), &header);
  if (error == 0) {
    error = spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RAW, SPNG_DECODE_PROGRESSIVE);
  }
  if (error == 0) error = spng_decoded_image_size(context.get(), SPNG_FMT_RAW, &rowBytes);
  std::vector<unsigned char> row(header.height > 0 ? rowBytes / header.height : 0);
  while (error == 0)
    error = spng_decode_scanline(context.get(), row.data(), row.size());
  if (error == SPNG_EOI) error = spng_decode_chunks(context.get());
  if (error != 0) std::fprintf(stderr, "spng-decode-only: %s\n", spng_strerror(error));
  return error == 0 ? 0 : 1;
}

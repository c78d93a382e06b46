// palette-error PICTURE CANDIDATE...: for each candidate, the mean squared error over red,
// green and blue of its pixels against the picture's, each candidate pixel first taken to
// RGB565 by dropping low bits and widened again by repeating its top bits, as an index table's
// palette words show. Both are read by the converter's own readers.
#include <cstdio>
#include <exception>
#include <vector>

#include "open/OpenPicture.h"
#include "table/PixelWord.h"

namespace {

using namespace quillark;

uint32_t AsShown(uint32_t colour) {
  const PixelWord word = PackPixel(colour);
  const unsigned red = word >> 11, green = word >> 5 & 0x3F, blue = word & 0x1F;
  return RGB(static_cast<uint8_t>(red << 3 | red >> 2),
             static_cast<uint8_t>(green << 2 | green >> 4),
             static_cast<uint8_t>(blue << 3 | blue >> 2));
}

std::vector<uint32_t> Pixels(const DrawnPicture& picture) {
  std::vector<uint32_t> pixels(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    picture.surface->ReadRow(y, picture.width,
                             pixels.data() + static_cast<size_t>(y) * picture.width);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: palette-error PICTURE CANDIDATE...\n");
    return 2;
  }
  try {
    const DrawnPicture original = OpenPicture(argv[1]);
    const std::vector<uint32_t> want = Pixels(original);
    for (int i = 2; i < argc; ++i) {
      const DrawnPicture candidate = OpenPicture(argv[i]);
      if (candidate.width != original.width || candidate.height != original.height) {
        std::fprintf(stderr, "palette-error: %s is not the picture's size\n", argv[i]);
        return 1;
      }
      const std::vector<uint32_t> got = Pixels(candidate);
      double sum = 0;
      for (size_t p = 0; p < want.size(); ++p) {
        const uint32_t shown = AsShown(got[p]);
        for (int shift = 0; shift < 24; shift += 8) {
          const int difference = int(shown >> shift & 0xFF) - int(want[p] >> shift & 0xFF);
          sum += difference * difference;
        }
      }
      std::printf("%s%.3f", i > 2 ? " " : "", sum / (3.0 * static_cast<double>(want.size())));
    }
    std::printf("\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "palette-error: %s\n", error.what());
    return 1;
  }
  return 0;
}

// palette-error PICTURE CANDIDATE...: for each candidate, the mean squared error over red,
// green and blue of its pixels against the picture's, each candidate pixel first taken to
// RGB565 by dropping low bits and widened again by repeating its top bits, as an index table's
// palette words show. Both are read by the converter's own readers.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "format/PixelWord.h"
#include "open/OpenPicture.h"

namespace {

using namespace quillark;

uint32_t AsShown(uint32_t colour) {
  const PixelWord word = PackPixel(colour);
  const unsigned red = word >> 11, green = word >> 5 & 0x3F, blue = word & 0x1F;
  return RGB(static_cast<uint8_t>(red << 3 | red >> 2),
             static_cast<uint8_t>(green << 2 | green >> 4),
             static_cast<uint8_t>(blue << 3 | blue >> 2));
}

// The picture's rows, whole, as a conversion reads them.
struct Pixels final : RowSink {
  explicit Pixels(const std::string& path) {
    const Extent size = PictureSize(path);
    width = size.width;
    height = size.height;
    colours.assign(static_cast<size_t>(width) * height, kInvalidColour);
    OpenForConversion(path, size)->ReadRows(*this);
  }
  void TakeRow(int y, const uint32_t* row, const uint8_t*) override {
    std::copy(row, row + width, colours.begin() + static_cast<ptrdiff_t>(y) * width);
  }
  int width = 0, height = 0;
  std::vector<uint32_t> colours;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: palette-error PICTURE CANDIDATE...\n");
    return 2;
  }
  try {
    const Pixels want(argv[1]);
    for (int i = 2; i < argc; ++i) {
      const Pixels got(argv[i]);
      if (got.width != want.width || got.height != want.height) {
        std::fprintf(stderr, "palette-error: %s is not the picture's size\n", argv[i]);
        return 1;
      }
      double sum = 0;
      for (size_t p = 0; p < want.colours.size(); ++p) {
        const uint32_t shown = AsShown(got.colours[p]);
        for (int shift = 0; shift < 24; shift += 8) {
          const int difference = int(shown >> shift & 0xFF) - int(want.colours[p] >> shift & 0xFF);
          sum += difference * difference;
        }
      }
      std::printf("%s%.3f", i > 2 ? " " : "",
                  sum / (3.0 * static_cast<double>(want.colours.size())));
    }
    std::printf("\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "palette-error: %s\n", error.what());
    return 1;
  }
  return 0;
}

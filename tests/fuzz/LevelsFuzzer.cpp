// Reads any bytes as a level table with quillark_levels.h: a format word, a width and a height
// (little-endian 16-bit words, as a header's macros give them), then the table's bytes. No
// read may leave the bytes given; every pixel of the picture has a level of the format or -1,
// -1 outside the picture and for a format the reader does not know, and a level wherever the
// table is as long as the format's layout needs.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "firmware/quillark_levels.h"
#include "tests/fuzz/SampledPixels.h"

namespace {

using namespace quillark::fuzzing;

uint16_t WordAt(const uint8_t* data) {
  return static_cast<uint16_t>(data[0] | data[1] << 8);
}

// The bytes the format's layout takes for the picture, worked out apart from the reader; 0
// for a format it does not know.
unsigned long LayoutBytes(int format, unsigned long width, unsigned long height) {
  switch (format) {
    case QUILLARK_FORMAT_MONO:
    case QUILLARK_FORMAT_XBM:
      return (width + 7) / 8 * height;
    case QUILLARK_FORMAT_PAGES:
      return width * ((height + 7) / 8);
    case QUILLARK_FORMAT_GREY2:
      return (width + 3) / 4 * height;
    case QUILLARK_FORMAT_GREY4:
      return (width + 1) / 2 * height;
    case QUILLARK_FORMAT_GREY8:
      return width * height;
    default:
      return 0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  const int format = WordAt(data);
  const unsigned long width = WordAt(data + 2), height = WordAt(data + 4);
  // A copy of exactly the table's bytes, so that reading one past them is caught.
  const size_t length = size - 6;
  const auto table = std::make_unique<uint8_t[]>(length);
  std::memcpy(table.get(), data + 6, length);

  const unsigned int levels = quillark_levels(format);
  const unsigned long layout = LayoutBytes(format, width, height);
  Check((levels == 0) == (quillark_stride(format, 1) == 0));
  const auto level = [&](long x, long y) {
    const int got = quillark_level(table.get(), length, format, width, height, x, y);
    Check(got == -1 || (got >= 0 && static_cast<unsigned int>(got) < levels));
    return got;
  };
  const auto pixel = [&](unsigned long x, unsigned long y) {
    const int got = level(static_cast<long>(x), static_cast<long>(y));
    Check(levels == 0 ? got == -1 : length < layout || got >= 0);
  };
  VisitSampledPixels(width, height, pixel);
  CheckNothingOutside(width, height, level);
  if (levels != 0) {
    Check(quillark_level_grey(format, 0) == 0 && quillark_level_grey(format, levels - 1) == 255);
    Check(quillark_level_grey(format, levels) == 0);
  }
  return 0;
}

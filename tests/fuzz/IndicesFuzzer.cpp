// Reads any bytes as an index table with quillark_indices.h: a format word, a width, a height
// and a palette's length in words (little-endian 16-bit words, as a header's macros give
// them), the palette's words, then the table's bytes. No read may leave the palette or the
// bytes given; every pixel has an index the format's bits hold or -1, -1 outside the picture
// and for a format the reader does not know, and an index wherever the table is as long as
// the format's rows need; a palette colour is the palette's word, or 0 beyond it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "firmware/quillark_indices.h"
#include "tests/fuzz/SampledPixels.h"

namespace {

using namespace quillark::fuzzing;

uint16_t WordAt(const uint8_t* data) {
  return static_cast<uint16_t>(data[0] | data[1] << 8);
}

// Bits a pixel of the format, worked out apart from the reader; 0 for another format.
unsigned int BitsOf(int format) {
  switch (format) {
    case QUILLARK_FORMAT_INDEX1:
      return 1;
    case QUILLARK_FORMAT_INDEX2:
      return 2;
    case QUILLARK_FORMAT_INDEX4:
      return 4;
    case QUILLARK_FORMAT_INDEX8:
    case QUILLARK_FORMAT_RGB332:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  const int format = WordAt(data);
  const unsigned long width = WordAt(data + 2), height = WordAt(data + 4);
  const unsigned int colours =
      std::min<unsigned int>(WordAt(data + 6), static_cast<unsigned int>((size - 8) / 2));
  // Copies of exactly the palette's words and the table's bytes, so that reading one past
  // either is caught.
  const auto palette = std::make_unique<uint16_t[]>(colours);
  std::memcpy(palette.get(), data + 8, colours * sizeof(uint16_t));
  const size_t length = size - 8 - colours * sizeof(uint16_t);
  const auto table = std::make_unique<uint8_t[]>(length);
  std::memcpy(table.get(), data + 8 + colours * sizeof(uint16_t), length);

  const unsigned int bits = BitsOf(format);
  Check(quillark_index_bits(format) == bits);
  const unsigned long rowBytes = (width * bits + 7) / 8;
  Check(quillark_index_stride(format, width) == rowBytes);
  const bool complete = length >= rowBytes * height;
  const auto index = [&](long x, long y) {
    const int got = quillark_index(table.get(), length, format, width, height, x, y);
    Check(got == -1 || (got >= 0 && got < 1 << bits));
    return got;
  };
  const auto pixel = [&](unsigned long x, unsigned long y) {
    const int got = index(static_cast<long>(x), static_cast<long>(y));
    Check(bits == 0 ? got == -1 : !complete || got >= 0);
    if (got >= 0) {
      const uint16_t colour = quillark_palette_colour(palette.get(), colours, got);
      Check(colour == (static_cast<unsigned int>(got) < colours ? palette[got] : 0));
    }
  };
  VisitSampledPixels(width, height, pixel);
  CheckNothingOutside(width, height, index);
  for (const int outside : {-1, static_cast<int>(colours), 0x7FFFFFFF, -0x7FFFFFFF - 1})
    Check(quillark_palette_colour(palette.get(), colours, outside) == 0);
  // An RGB332 byte's colour grows with each channel's level.
  if (format == QUILLARK_FORMAT_RGB332 && length > 0) {
    const uint8_t byte = table[0];
    const uint16_t colour = quillark_rgb332_colour(byte);
    for (const uint8_t step : {0x20, 0x04, 0x01}) {
      const uint8_t mask = step == 0x01 ? 0x03 : static_cast<uint8_t>(step * 7);
      if ((byte & mask) == mask) continue;
      const uint16_t brighter = quillark_rgb332_colour(static_cast<uint8_t>(byte + step));
      const uint16_t field = step == 0x20 ? 0xF800 : step == 0x04 ? 0x07E0 : 0x001F;
      Check((brighter & field) > (colour & field));
    }
  }
  return 0;
}

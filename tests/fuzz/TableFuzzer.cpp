// Reads any bytes as a table of words with every reader of quillark_table.h, and as a mask: no
// reader may read outside the words it was given, yield more than the picture's pixels, or
// lose count of the pixels it has left.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "firmware/quillark_table.h"
#include "tests/fuzz/Check.h"

namespace {

using quillark::fuzzing::Check;

// Starts a reader and checks what quillark_begin promises.
quillark_reader Begin(const uint16_t* table, unsigned int length) {
  quillark_reader reader;
  quillark_begin(&reader, table, length);
  Check(reader.end == table + length && reader.next >= table && reader.next <= reader.end);
  Check(reader.format == 0 || quillark_known_format(reader.format));
  Check(quillark_pixels_left(&reader) == uint32_t{reader.width} * reader.height);
  return reader;
}

// Reads to the end with a pixel reader; the pixels yielded and left add up to the picture's.
void ReadPixels(const uint16_t* table, unsigned int length,
                int (*next)(quillark_reader*, uint16_t*)) {
  quillark_reader reader = Begin(table, length);
  const uint32_t pixels = quillark_pixels_left(&reader);
  uint32_t yielded = 0;
  uint16_t pixel = 0;
  while (next(&reader, &pixel)) {
    ++yielded;
    Check(yielded <= pixels && reader.next <= reader.end);
  }
  Check(next(&reader, &pixel) == 0);
  Check(yielded + quillark_pixels_left(&reader) == pixels);
}

void ReadRuns(const uint16_t* table, unsigned int length) {
  quillark_reader reader = Begin(table, length);
  const uint32_t pixels = quillark_pixels_left(&reader);
  uint32_t yielded = 0;
  uint16_t colour = 0;
  while (const uint16_t count = quillark_next_run(&reader, &colour)) {
    yielded += count;
    Check(yielded <= pixels && reader.next <= reader.end);
  }
  Check(yielded + quillark_pixels_left(&reader) == pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the words, so that reading one past them is caught.
  const unsigned int length = static_cast<unsigned int>(size / 2);
  const auto words = std::make_unique<uint16_t[]>(length);
  std::memcpy(words.get(), data, length * sizeof(uint16_t));
  ReadPixels(words.get(), length, quillark_next_plain);
  ReadPixels(words.get(), length, quillark_next_compressed);
  ReadPixels(words.get(), length, quillark_next_pixel);
  ReadRuns(words.get(), length);

  // The same bytes as a mask, asked about coordinates its first bytes choose.
  if (size >= 6) {
    const auto mask = std::make_unique<uint8_t[]>(size - 6);
    std::memcpy(mask.get(), data + 6, size - 6);
    uint16_t width;
    int32_t x, y;
    std::memcpy(&width, data, 2);
    x = static_cast<int16_t>(data[2] | data[3] << 8);
    y = static_cast<int32_t>(data[4] | data[5] << 8) * (data[2] & 1 ? 1 : 4096);
    const int opaque =
        quillark_opaque(mask.get(), static_cast<unsigned int>(size - 6), width, x, y);
    Check(opaque == 0 || opaque == 1);
  }
  return 0;
}

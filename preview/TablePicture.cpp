/*
 * Rebuilds a whole picture from a table's words with the firmware's reader, which takes the size
 * from the header and then yields runs or single pixels. Each word is put into natural byte order,
 * widened to 8 bits a channel and appended, so the colours lie row after row from the top.
 */
#include "preview/TablePicture.h"

#include <string>

#include "firmware/quillark_table.h"
#include "preview/PreviewError.h"
#include "table/PixelWord.h"

namespace quillark {
namespace {

uint32_t Expand(PixelWord word) {
  const unsigned red = word >> 11, green = word >> 5 & 0x3F, blue = word & 0x1F;
  return RGB(static_cast<uint8_t>(red << 3 | red >> 2),
             static_cast<uint8_t>(green << 2 | green >> 4),
             static_cast<uint8_t>(blue << 3 | blue >> 2));
}

}  // namespace

Raster TablePicture(const std::vector<uint16_t>& words, bool compressed, bool swapped) {
  quillark_reader reader;
  quillark_begin(&reader, words.data(), static_cast<unsigned int>(words.size()));
  Raster picture;
  picture.width = reader.width;
  picture.height = reader.height;
  picture.colours.reserve(static_cast<size_t>(picture.width) * picture.height);
  // The swap must precede the widening, which picks the channels by bit position: 0x00F8 becomes
  // 0xF800, pure red, and only then (255, 0, 0).
  const auto add = [&](uint16_t word, uint16_t count) {
    picture.colours.insert(picture.colours.end(), count, Expand(swapped ? SwapBytes(word) : word));
  };
  uint16_t word = 0;
  if (compressed) {
    // A count of 0 ends the loop whether the picture is full or the words ran out; the check after
    // it tells these apart.
    while (const uint16_t count = quillark_next_run(&reader, &word))
      add(word, count);
  } else {
    while (quillark_next_plain(&reader, &word))
      add(word, 1);
  }
  // A table that the reader leaves short, or leaves words of, is not the one that was meant.
  if (quillark_pixels_left(&reader) != 0 || reader.next != reader.end) {
    throw EPreview("The table does not read back as its " + std::to_string(picture.width) + "x" +
                   std::to_string(picture.height) + " px picture");
  }
  return picture;
}

}  // namespace quillark

/*
 * Loads a palette with a single read and converts its blue, green, red entries to colours.
 */
#include "bmp/ColourTable.h"

namespace quillark {

ColourTable::ColourTable(TFileStream& stream, uint64_t start, uint32_t entries, int entrySize)
    : entries_(entries) {
  // Sized for the longer, 4-byte entries; 3-byte ones fill less.
  uint8_t bytes[kMaxEntries * 4];
  stream.Seek(start);
  stream.ReadBuffer(bytes, size_t{entries} * entrySize);
  for (uint32_t i = 0; i < entries; ++i) {
    const uint8_t* entry = bytes + size_t{i} * entrySize;
    colours_[i] = RGB(entry[2], entry[1], entry[0]);
  }
}

}  // namespace quillark

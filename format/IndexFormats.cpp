#include <algorithm>

#include "format/IndexFormat.h"

namespace quillark {

const IndexFormat kIndex1Format{
    "index1", "1 bit a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX1", 0x5800, 1, true};
const IndexFormat kIndex2Format{
    "index2", "2 bits a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX2", 0x5900, 2, true};
const IndexFormat kIndex4Format{
    "index4", "4 bits a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX4", 0x5A00, 4, true};
const IndexFormat kIndex8Format{
    "index8", "1 byte a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX8", 0x5B00, 8, true};
const IndexFormat kRgb332Format{
    "rgb332", "1 byte a pixel, RRRGGGBB", "QUILLARK_FORMAT_RGB332", 0x5C00, 8, false};

namespace {

constexpr const IndexFormat* kFormats[] = {&kIndex1Format, &kIndex2Format, &kIndex4Format,
                                           &kIndex8Format, &kRgb332Format};

}  // namespace

std::span<const IndexFormat* const> IndexFormats() {
  return kFormats;
}

const IndexFormat* FindIndexFormat(std::string_view name) {
  const auto found =
      std::find_if(std::begin(kFormats), std::end(kFormats),
                   [name](const IndexFormat* format) { return format->name == name; });
  return found != std::end(kFormats) ? *found : nullptr;
}

void PackIndices(const uint8_t* indices, int width, int bitsPerPixel, uint8_t* bytes) {
  const int perByte = 8 / bitsPerPixel;
  for (int x = 0; x < width; ++x) {
    bytes[x / perByte] |=
        static_cast<uint8_t>(indices[x] << (8 - bitsPerPixel * (x % perByte + 1)));
  }
}

}  // namespace quillark

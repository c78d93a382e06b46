/*
 * Defines the indexed colour formats as constants and offers them both as an ordered list and by
 * name. One array of pointers serves both, so the listing and the lookup cannot disagree, and
 * callers share the same constant objects rather than copies.
 */
#include <algorithm>

#include "format/IndexFormat.h"

namespace quillark {

// Rows end on whole bytes, so 9 pixels take (9 + 7) / 8 = 2 bytes, with 7 padding bits.
const IndexFormat kIndex1Format{.name = "index1",
                                .summary = "1 bit a pixel, indices into the palette",
                                .macro = "QUILLARK_FORMAT_INDEX1",
                                .id = 0x5800,
                                .bitsPerPixel = 1,
                                .paletted = true};
const IndexFormat kIndex2Format{.name = "index2",
                                .summary = "2 bits a pixel, indices into the palette",
                                .macro = "QUILLARK_FORMAT_INDEX2",
                                .id = 0x5900,
                                .bitsPerPixel = 2,
                                .paletted = true};
const IndexFormat kIndex4Format{.name = "index4",
                                .summary = "4 bits a pixel, indices into the palette",
                                .macro = "QUILLARK_FORMAT_INDEX4",
                                .id = 0x5A00,
                                .bitsPerPixel = 4,
                                .paletted = true};
const IndexFormat kIndex8Format{.name = "index8",
                                .summary = "1 byte a pixel, indices into the palette",
                                .macro = "QUILLARK_FORMAT_INDEX8",
                                .id = 0x5B00,
                                .bitsPerPixel = 8,
                                .paletted = true};
// Entries() is 256 here too, but no palette goes with the table, since the index itself spells the
// colour.
const IndexFormat kRgb332Format{.name = "rgb332",
                                .summary = "1 byte a pixel, RRRGGGBB",
                                .macro = "QUILLARK_FORMAT_RGB332",
                                .id = 0x5C00,
                                .bitsPerPixel = 8,
                                .paletted = false};

namespace {

// A format missing from this array is neither listed nor found by name, and the order here is the
// order users see.
constexpr const IndexFormat* kFormats[] = {&kIndex1Format, &kIndex2Format, &kIndex4Format,
                                           &kIndex8Format, &kRgb332Format};

}  // namespace

std::span<const IndexFormat* const> IndexFormats() {
  // The span views a static array, so it stays valid after the return.
  return kFormats;
}

const IndexFormat* FindIndexFormat(std::string_view name) {
  // The match is exact and case-sensitive.
  const auto found =
      std::find_if(std::begin(kFormats), std::end(kFormats),
                   [name](const IndexFormat* format) { return format->name == name; });
  return found != std::end(kFormats) ? *found : nullptr;
}

}  // namespace quillark

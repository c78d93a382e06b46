#pragma once

#include <cstddef>
#include <cstdint>

#include "picture/Graphic.h"
#include "png/PngFormat.h"

namespace quillark::png {

// What one picture may cost, whatever its header claims, so that every file is decoded or
// refused within a second and a few tens of MiB.

// The widest picture read: a scanline of 16-bit RGBA at this width is 4 MiB, and the decoder
// keeps four buffers of that size.
constexpr uint32_t kMaxWidth = 1u << 19;
// The most scanline bytes inflated and unfiltered for one picture: some 0.4 s at the slowest
// filter (Paeth over pixels of one or two bytes), a few tens of ms at common ones.
constexpr uint64_t kWorkBudget = uint64_t{24} << 20;
// What each scanline costs besides its bytes, in bytes.
constexpr uint64_t kScanlineCost = 8;
// The most bytes read from one file: data the picture does not need (empty deflate blocks,
// long or countless unknown chunks) costs time too, some 0.3 s at the worst.
constexpr uint64_t kMaxFileBytes = uint64_t{32} << 20;
// Bounds on the ancillary chunks libspng keeps (text, ICC profile, Exif), each and all together.
constexpr size_t kMaxChunkBytes = size_t{4} << 20;
constexpr size_t kChunkCacheBytes = size_t{8} << 20;

// The work of decoding every pass of the picture.
uint64_t WholeWork(const PngHeader& header);
// The work of decoding all that holds the picture's top-left `area`: its rows down to the
// area's bottom, or every pass of an interlaced picture.
uint64_t VisibleWork(const PngHeader& header, Extent area);

// Raises EPNG, saying why, when the visible part costs more than the budget.
void CheckDecodable(const PngHeader& header, Extent area);

}  // namespace quillark::png

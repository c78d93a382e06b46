#pragma once

#include <cstdint>

#include "picture/Graphic.h"
#include "png/PngFormat.h"

namespace quillark::png {

// What one picture may cost, whatever its header claims, so that every file is decoded or
// refused within about a second and a few tens of MiB. The work of decoding is counted in
// scanline bytes inflated and unfiltered; its budget grows with the part of the picture that
// the reader's area shows.

// The widest picture read: a scanline of 16-bit RGBA at this width is 4 MiB, and the decoder
// keeps four buffers of that size.
constexpr uint32_t kMaxWidth = 1u << 19;
// What each scanline costs besides its bytes, in bytes.
constexpr uint64_t kScanlineCost = 8;
// The work any visible part may cost: some 0.4 s at the slowest filter (Paeth over pixels of
// one or two bytes), a few tens of ms at common ones.
constexpr uint64_t kWorkBudget = uint64_t{24} << 20;
// A larger visible part may cost what its own pixels take, up to the work of 16,777,216 pixels
// of 16-bit RGBA in as many as 65,535 rows (a 4096 x 4096 picture takes 128.04 MiB, one of
// 256 x 65,535 128.6 MiB): about a second at any filter. An interlaced picture, any part of
// which needs every pass, may cost that much whatever the area, the part held bounding its
// memory.
constexpr uint64_t kMaxWork = uint64_t{129} << 20;
// The most bytes read from one file for a work budget up to kWorkBudget: data the picture does
// not need (empty deflate blocks, long or countless unknown chunks) costs time too, some 0.3 s
// at the worst. A larger work budget allows as many bytes and a sixteenth more, room for image
// data stored without compression.
constexpr uint64_t kMaxFileBytes = uint64_t{32} << 20;
// An interlaced picture's last pass comes after all the others, so its visible part is held
// whole, four bytes of colour and one of opacity a pixel, up to this many bytes: 2,048 x 2,048
// pixels take 20 MiB.
constexpr uint64_t kMaxHeldBytes = uint64_t{32} << 20;
constexpr uint64_t kHeldBytesPerPixel = 5;

// The work of decoding every pass of the picture.
uint64_t WholeWork(const PngHeader& header);
// The work of decoding all that holds the picture's top-left `area`: its rows down to the
// area's bottom, or every pass of an interlaced picture.
uint64_t VisibleWork(const PngHeader& header, Extent area);
// The work that decoding the visible part may cost; a picture whose whole work is within it is
// read to its end.
uint64_t WorkBudget(const PngHeader& header, Extent area);
// The bytes of the file that decoding the visible part may read.
uint64_t FileBudget(const PngHeader& header, Extent area);
// The bytes of colours and opacities held while the visible part is decoded: none without
// interlacing.
uint64_t HeldBytes(const PngHeader& header, Extent area);

// Raises EPNG, saying why, when the visible part costs more than the budget.
void CheckDecodable(const PngHeader& header, Extent area);

}  // namespace quillark::png

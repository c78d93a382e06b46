/*
 * Splits each row of indices into two planes through one scratch row: Pack sends the black bits on
 * at once and stores the colour bits, which Finish sends, so Finish must follow the last Pack.
 */
#include "format/PlanesPacker.h"

#include <algorithm>

namespace quillark {
namespace {

constexpr uint32_t kBlackInk = 0, kColourInk = 2;
// The colour plane goes out this many bytes at a time.
constexpr size_t kUnitsAtOnce = 64 * 1024;

}  // namespace

// units_ must hold at least one row for Pack; with stride 16 and height 296 it holds 4736, so the
// colour plane leaves in one piece.
PlanesPacker::PlanesPacker(int width, int height, size_t stride, PackGroup pack, bool inverted)
    : width_(width),
      stride_(stride),
      pack_(pack),
      inverted_(inverted),
      inked_(static_cast<size_t>(width)),
      black_(stride),
      units_(std::max(stride, std::min(kUnitsAtOnce, stride * height))) {
  colour_.reserve(stride * static_cast<size_t>(height));
}

void PlanesPacker::PackPlaneRow(const uint32_t* values, uint32_t ink, uint8_t* bytes) {
  for (int x = 0; x < width_; ++x)
    inked_[x] = values[x] == ink;
  // Bits that pack_ does not set, padding included, must be 0 before any inversion.
  std::fill_n(bytes, stride_, 0);
  pack_(inked_.data(), width_, 1, bytes);
  if (inverted_) {
    for (size_t i = 0; i < stride_; ++i)
      bytes[i] = static_cast<uint8_t>(~bytes[i]);
  }
}

void PlanesPacker::Pack(int, const uint32_t* values, const uint8_t*, DataSink& out) {
  PackPlaneRow(values, kBlackInk, black_.data());
  std::copy(black_.begin(), black_.end(), units_.begin());
  out.Take(units_.data(), stride_);
  colour_.resize(colour_.size() + stride_);
  // The address is taken after the resize, which may move the bytes.
  PackPlaneRow(values, kColourInk, colour_.data() + colour_.size() - stride_);
}

void PlanesPacker::Finish(DataSink& out) {
  // With units_ of 65536, a plane of 150000 bytes leaves as 65536, 65536 and 18928.
  for (size_t start = 0; start < colour_.size(); start += units_.size()) {
    const size_t count = std::min(units_.size(), colour_.size() - start);
    std::copy_n(colour_.begin() + static_cast<ptrdiff_t>(start), count, units_.begin());
    out.Take(units_.data(), count);
  }
  colour_.clear();
}

}  // namespace quillark

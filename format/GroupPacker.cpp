/*
 * Gathers rows of values into groups and hands each on as packed bytes, one to a unit. Begin sends
 * the prefix, Pack sends a group once its last row arrives, and Finish sends a group left part
 * full.
 */
#include "format/GroupPacker.h"

#include <algorithm>
#include <utility>

namespace quillark {

GroupPacker::GroupPacker(int width, int rowsPerGroup, size_t groupBytes, ::quillark::PackGroup pack,
                         std::vector<DataUnit> prefix)
    : width_(width),
      rowsPerGroup_(rowsPerGroup),
      pack_(pack),
      prefix_(std::move(prefix)),
      values_(static_cast<size_t>(width) * rowsPerGroup),
      bytes_(groupBytes),
      units_(groupBytes) {}

void GroupPacker::Begin(DataSink& out) {
  if (!prefix_.empty()) out.Take(prefix_.data(), prefix_.size());
}

void GroupPacker::Pack(int, const uint32_t* values, const uint8_t*, DataSink& out) {
  std::copy_n(values, width_, values_.begin() + static_cast<ptrdiff_t>(rowsHeld_) * width_);
  if (++rowsHeld_ == rowsPerGroup_) PackGroup(out);
}

void GroupPacker::Finish(DataSink& out) {
  if (rowsHeld_ != 0) PackGroup(out);
}

void GroupPacker::PackGroup(DataSink& out) {
  // The layouts OR their bits in, so the last group's bytes must be cleared first.
  std::fill(bytes_.begin(), bytes_.end(), 0);
  pack_(values_.data(), width_, rowsHeld_, bytes_.data());
  std::copy(bytes_.begin(), bytes_.end(), units_.begin());
  // A short last group still goes out at full size, its missing rows left zero.
  out.Take(units_.data(), units_.size());
  rowsHeld_ = 0;
}

}  // namespace quillark

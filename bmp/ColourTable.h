#pragma once

#include <array>
#include <cstdint>

#include "io/FileStream.h"
#include "picture/Colour.h"

namespace quillark {

// A bitmap's palette. An index beyond its entries reads black.
class ColourTable {
 public:
  static constexpr uint32_t kMaxEntries = 256;

  ColourTable() = default;
  // Reads `entries` (at most kMaxEntries) of `entrySize` bytes each, blue, green, red and an
  // ignored fourth byte when there is one, from `start`; EReadError when the file ends first.
  ColourTable(TFileStream& stream, uint64_t start, uint32_t entries, int entrySize);

  uint32_t At(uint32_t index) const { return index < entries_ ? colours_[index] : kBlack; }

 private:
  std::array<uint32_t, kMaxEntries> colours_{};
  uint32_t entries_ = 0;
};

}  // namespace quillark

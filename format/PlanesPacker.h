#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/DataSink.h"
#include "format/GroupLayouts.h"
#include "format/Packer.h"

namespace quillark {

// Packs indices into a palette of three inks (0 the black ink, 1 the paper, 2 the colour ink)
// as two planes of 1 bit a pixel, rows laid out by `pack` a byte-padded row at a time: the
// black plane, 1 where a pixel takes entry 0, then the colour plane, 1 where it takes entry 2,
// padding bits 0; inverted, every bit the other way, padding 1. The black plane's rows go out
// as they come; the colour plane is held (a bit a pixel) and goes out after the last row.
class PlanesPacker final : public Packer {
 public:
  PlanesPacker(int width, int height, size_t stride, PackGroup pack, bool inverted);

  void Pack(int y, const uint32_t* values, const uint8_t* alpha, DataSink& out) override;
  void Finish(DataSink& out) override;

 private:
  // Row `values`' bits where they are `ink`, into `bytes` (stride bytes).
  void PackPlaneRow(const uint32_t* values, uint32_t ink, uint8_t* bytes);

  int width_;
  size_t stride_;
  PackGroup pack_;
  bool inverted_;
  std::vector<uint8_t> inked_;   // a row's pixels, 1 where inked
  std::vector<uint8_t> black_;   // a row of the black plane
  std::vector<uint8_t> colour_;  // the colour plane so far
  std::vector<DataUnit> units_;
};

}  // namespace quillark

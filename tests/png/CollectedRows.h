#pragma once

#include <string>
#include <vector>

#include "picture/Graphic.h"
#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark::testing {

// The rows a reader hands over, kept as a raster `width` columns wide, with how they came:
// any row out of order, and whether some came with alpha and others without.
class CollectedRows final : public RowSink {
 public:
  explicit CollectedRows(int width) { raster.width = width; }

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y != raster.height) faults += "row " + std::to_string(y) + " out of order; ";
    if (raster.height > 0 && (alpha != nullptr) != withAlpha) faults += "alpha comes and goes; ";
    withAlpha = alpha != nullptr;
    raster.colours.insert(raster.colours.end(), colours, colours + raster.width);
    if (alpha != nullptr) raster.alpha.insert(raster.alpha.end(), alpha, alpha + raster.width);
    ++raster.height;
  }

  Raster raster;
  bool withAlpha = false;
  std::string faults;
};

// Everything `picture` hands over in one ReadRows, its rows as wide as the reader says.
inline CollectedRows RowsOf(TGraphic& picture, Extent area) {
  CollectedRows rows(std::min(picture.Width(), area.width));
  picture.ReadRows(rows);
  return rows;
}

}  // namespace quillark::testing

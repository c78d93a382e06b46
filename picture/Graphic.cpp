/*
 * Serves readers that keep a decoded raster: both methods take it from Visible(), which decodes on
 * first use, and copy or hand out its rows.
 */
#include "picture/Graphic.h"

#include <algorithm>
#include <cstddef>

namespace quillark {

void TGraphic::DrawInto(const DrawingTarget& target) {
  const Raster& picture = Visible();
  // A start beyond the picture's edge gives a negative count, which becomes 0: width 10 from
  // column 12 is -2, so nothing is drawn.
  const int columns = std::max(std::min(picture.width - target.firstColumn, target.width), 0);
  const int rows = std::max(std::min(picture.height - target.firstRow, target.height), 0);
  // Set before the early return, so that an empty draw also reports its size and clears opacities
  // left from an earlier one.
  if (target.alpha != nullptr) *target.alpha = {columns, rows, {}};
  if (columns == 0 || rows == 0) return;
  const auto from = [&](int row) {
    return static_cast<size_t>(target.firstRow + row) * picture.width + target.firstColumn;
  };
  for (int row = 0; row < rows; ++row) {
    std::copy_n(&picture.colours[from(row)], columns,
                target.colours + static_cast<ptrdiff_t>(row) * target.stride);
  }
  if (target.alpha == nullptr || picture.alpha.empty()) return;
  target.alpha->values.resize(static_cast<size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row) {
    std::copy_n(&picture.alpha[from(row)], columns,
                &target.alpha->values[static_cast<size_t>(row) * columns]);
  }
}

void TGraphic::ReadRows(RowSink& sink) {
  const Raster& picture = Visible();
  for (int y = 0; y < picture.height; ++y) {
    const size_t start = static_cast<size_t>(y) * picture.width;
    sink.TakeRow(y, &picture.colours[start],
                 picture.alpha.empty() ? nullptr : &picture.alpha[start]);
  }
}

}  // namespace quillark

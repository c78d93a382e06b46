/*
 * Keeps a loaded PNG as an open stream with its size and decodes the part inside the area on
 * request. Visible decodes once and keeps the raster; DrawInto reuses that raster if there is one
 * and can otherwise stream rows straight into the target, while ReadRows decodes on every call.
 * Loading another file discards the kept raster and palette.
 */
#include "png/PngImage.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "picture/RasterRows.h"
#include "png/FilePalette.h"
#include "png/PngFormat.h"
#include "png/VisiblePart.h"

namespace quillark {
namespace {

// Draws the rows it is handed into the target's top-left corner, clipped to it.
class TargetRows final : public RowSink {
 public:
  TargetRows(const DrawingTarget& target, int columns, int rows)
      : target_(target), columns_(columns), rows_(rows) {
    // The values stay empty until a row brings alpha, so a picture without transparency leaves
    // them empty.
    if (target_.alpha != nullptr) *target_.alpha = {columns_, rows_, {}};
  }

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y >= rows_) return;
    std::copy_n(colours, columns_, target_.colours + static_cast<ptrdiff_t>(y) * target_.stride);
    if (alpha == nullptr || target_.alpha == nullptr) return;
    std::vector<uint8_t>& values = target_.alpha->values;
    // Allocates on the first row with alpha; later calls keep size and contents. Rows not yet
    // received read as 255.
    values.resize(static_cast<size_t>(columns_) * rows_, 255);
    std::copy_n(alpha, columns_, &values[static_cast<size_t>(y) * columns_]);
  }

 private:
  const DrawingTarget& target_;
  int columns_;
  int rows_;
};

}  // namespace

void TPngImage::LoadFromFile(const std::string& path) {
  auto stream = std::make_unique<TFileStream>(path);
  const png::PngHeader header = png::ReadDecodableHeader(*stream, Area());
  // Replaced only once the header has passed, so an exception above leaves the old picture whole.
  stream_ = std::move(stream);
  width_ = static_cast<int>(header.width);
  height_ = static_cast<int>(header.height);
  visible_.reset();
  palette_.reset();
}

int TPngImage::VisibleSide(int side, int picture) {
  return static_cast<int>(png::VisibleSide(side, static_cast<uint32_t>(picture)));
}

const Raster& TPngImage::Visible() {
  if (!visible_) {
    if (!stream_) return visible_.emplace();
    Raster raster{VisibleSide(Area().width, width_), VisibleSide(Area().height, height_), {}};
    raster.colours.assign(static_cast<size_t>(raster.width) * raster.height, background_);
    RasterRows rows(raster);
    png::ReadVisibleRows(*stream_, Area(), background_, rows);
    visible_ = std::move(raster);
  }
  return *visible_;
}

void TPngImage::DrawInto(const DrawingTarget& target) {
  // Straight into the target, unless the raster is there already or the target wants the
  // picture from elsewhere than its top-left corner.
  if (visible_ || !stream_ || target.firstColumn != 0 || target.firstRow != 0) {
    TGraphic::DrawInto(target);
    return;
  }
  // With a picture 300 wide, an area of 200 and a target of 120, each row gives 120 columns.
  TargetRows rows(target, std::min(VisibleSide(Area().width, width_), target.width),
                  std::min(VisibleSide(Area().height, height_), target.height));
  png::ReadVisibleRows(*stream_, Area(), background_, rows);
}

void TPngImage::ReadRows(RowSink& sink) {
  if (!stream_) return;
  png::ReadVisibleRows(*stream_, Area(), background_, sink);
}

std::vector<uint32_t> TPngImage::FilePalette() {
  if (!stream_) return {};
  // An empty result is kept too, so a picture without a palette is not read again.
  if (!palette_) palette_ = png::ReadFilePalette(*stream_, background_);
  return *palette_;
}

}  // namespace quillark

/*
 * Cuts a rectangle out of rows as they stream past: the constructor has CheckCrop refuse a bad
 * rectangle, so ReadRows can put CroppedRows before the caller's sink without checking ranges
 * again.
 */
#include "transform/Crop.h"

#include <string>

#include "transform/TransformError.h"

namespace quillark {
namespace {

class CroppedRows final : public RowSink {
 public:
  CroppedRows(Rectangle area, RowSink& sink) : area_(area), sink_(sink) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y < area_.top || y >= area_.top + area_.height) return;
    // Rows and pixels count from the rectangle's corner: with top 5 and left 3, source row 7 goes
    // on as row 2, starting at its pixel 3.
    sink_.TakeRow(y - area_.top, colours + area_.left,
                  alpha == nullptr ? nullptr : alpha + area_.left);
  }

 private:
  Rectangle area_;
  RowSink& sink_;
};

}  // namespace

void CheckCrop(Rectangle area, Extent picture) {
  if (Within(area, picture)) return;
  throw ETransformRefused("Cannot crop " + std::to_string(area.width) + "x" +
                          std::to_string(area.height) + " px at " + std::to_string(area.left) +
                          "," + std::to_string(area.top) + " from a picture of " +
                          SizeText(picture) + ": the rectangle must lie wholly inside it");
}

Crop::Crop(std::unique_ptr<RowSource> source, Rectangle area)
    : source_(std::move(source)), area_(area) {
  // Asks source_, as the parameter has been moved from by now.
  CheckCrop(area, source_->Size());
}

void Crop::ReadRows(RowSink& sink) {
  CroppedRows cropped(area_, sink);
  source_->ReadRows(cropped);
}

}  // namespace quillark

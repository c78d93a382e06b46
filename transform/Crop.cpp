#include "transform/Crop.h"

#include <string>

#include "transform/TransformError.h"

namespace quillark {
namespace {

bool Inside(Rectangle area, Extent picture) {
  // In 64 bits, so that a side near the largest int cannot wrap round.
  return area.left >= 0 && area.top >= 0 && area.width >= 1 && area.height >= 1 &&
         int64_t{area.left} + area.width <= picture.width &&
         int64_t{area.top} + area.height <= picture.height;
}

class CroppedRows final : public RowSink {
 public:
  CroppedRows(Rectangle area, RowSink& sink) : area_(area), sink_(sink) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y < area_.top || y >= area_.top + area_.height) return;
    sink_.TakeRow(y - area_.top, colours + area_.left,
                  alpha == nullptr ? nullptr : alpha + area_.left);
  }

 private:
  Rectangle area_;
  RowSink& sink_;
};

}  // namespace

Crop::Crop(std::unique_ptr<RowSource> source, Rectangle area)
    : source_(std::move(source)), area_(area) {
  const Extent picture = source_->Size();
  if (Inside(area, picture)) return;
  throw ETransformRefused("Cannot crop " + std::to_string(area.width) + "x" +
                          std::to_string(area.height) + " px at " + std::to_string(area.left) +
                          "," + std::to_string(area.top) + " from a picture of " +
                          SizeText(picture) + ": the rectangle must lie wholly inside it");
}

void Crop::ReadRows(RowSink& sink) {
  CroppedRows cropped(area_, sink);
  source_->ReadRows(cropped);
}

}  // namespace quillark

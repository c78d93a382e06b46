#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/RowSource.h"
#include "transform/Rectangle.h"

namespace quillark {

// Refuses with ETransformRefused, naming the picture's size, a rectangle of no pixels or one
// not wholly inside a picture of that size.
void CheckCrop(Rectangle area, Extent picture);

// A rectangle of the picture, its pixels as they are, streamed: each row the source hands
// over is cut and passed on, the rows outside the rectangle dropped.
class Crop final : public RowSource {
 public:
  // Refuses what CheckCrop refuses.
  Crop(std::unique_ptr<RowSource> source, Rectangle area);

  Extent Size() const override { return area_.Size(); }
  void ReadRows(RowSink& sink) override;
  // The source's: a part of the picture has no colour the whole lacks.
  std::vector<uint32_t> FilePalette() override { return source_->FilePalette(); }
  // The source's: what was amiss in reading it is amiss here.
  std::string Warning() const override { return source_->Warning(); }

 private:
  std::unique_ptr<RowSource> source_;
  Rectangle area_;
};

}  // namespace quillark

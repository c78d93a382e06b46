#pragma once

#include <memory>
#include <optional>

#include "picture/RowSource.h"
#include "transform/Filter.h"
#include "transform/Fit.h"
#include "transform/Orientation.h"
#include "transform/Rectangle.h"

namespace quillark {

// The transforms asked of a conversion.
struct TransformRequest {
  std::optional<Rectangle> crop;  // not together with trim
  bool trim = false;
  Rotation rotation = Rotation::None;
  Flip flip = Flip::None;
  std::optional<ResizeRequest> resize;
  Fit fit = Fit::Contain;
  Filter filter = Filter::Lanczos;
};

// The picture through the stages asked for, in this order: crop or trim, then rotate, then
// flip (one Reorient), then resize; the picture itself when none is asked for. A missing side
// of the resize comes from the aspect ratio of the picture as it reaches the resize. Refuses
// with ETransformRefused a crop not wholly inside the picture; a trim reads the picture once
// here.
std::unique_ptr<RowSource> Transformed(std::unique_ptr<RowSource> picture,
                                       const TransformRequest& request);

}  // namespace quillark

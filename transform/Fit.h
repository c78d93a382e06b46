#pragma once

#include <memory>

#include "picture/RowSource.h"
#include "transform/Filter.h"
#include "transform/Rectangle.h"

namespace quillark {

// How a picture of another shape takes the size asked for.
enum class Fit {
  Contain,  // scaled to fit inside, centred, the rest transparent
  Cover,    // scaled to cover it, the centre cut out
  Fill,     // scaled to exactly that size, the shape lost
};

// A size asked for, either side 0 to take it from the picture's aspect ratio.
struct ResizeRequest {
  int width = 0;
  int height = 0;
};

// Both sides of the size asked for, a missing one from the picture's aspect ratio:
// round(W * h / w) or round(H * w / h), halves up, at least 1. Refuses with ETransformRefused
// a side past what an int counts.
Extent ResolvedSize(ResizeRequest request, Extent picture);

// How a picture is brought to a target size: resized to `scaled`, of which `part` is kept,
// placed at (left, top) on a canvas of the target's size.
//  contain: scaled so that the limiting side is exactly the target's, the other side from the
//    aspect ratio (nearest pixel, halves up, at least 1), all of it kept, the margins
//    floor((W - w) / 2) and floor((H - h) / 2);
//  cover: scaled so that the covering side is exactly the target's, the other from the aspect
//    ratio, the centre W x H kept from floor((w - W) / 2), floor((h - H) / 2) on;
//  fill: scaled to the target.
struct FitPlan {
  Extent scaled;
  Rectangle part;
  Extent canvas;
  int left = 0;
  int top = 0;
};

// Refuses with ETransformRefused a scaled side past what an int counts.
FitPlan PlanFit(Extent picture, Extent target, Fit fit);

// The picture scaled to `scaled` through `filter`, of which only `part` is made (it lies
// within `scaled`); the source itself, or a Crop of it, where the scale is 1.
std::unique_ptr<RowSource> Resized(std::unique_ptr<RowSource> picture, Extent scaled,
                                   Rectangle part, Filter filter);

// The picture brought to `target` as `fit` says: resized as PlanFit plans it, then placed on
// its transparent canvas where contain leaves margins (which gives the rows alpha).
std::unique_ptr<RowSource> Fitted(std::unique_ptr<RowSource> picture, Extent target, Fit fit,
                                  Filter filter);

}  // namespace quillark

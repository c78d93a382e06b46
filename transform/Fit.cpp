/*
 * Works out the scaled size, the kept part and the offsets that bring a picture to a target size,
 * then builds the chain of row sources that does it. Fitted plans from the source's size, wraps
 * the source through Resized and adds a Pad where margins remain. Sides are worked out in 64-bit
 * integers, with exact halves, and narrowed to int only after Counted has checked them.
 */
#include "transform/Fit.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "transform/Crop.h"
#include "transform/NearestResize.h"
#include "transform/Pad.h"
#include "transform/Resize.h"
#include "transform/TransformError.h"

namespace quillark {
namespace {

// round(side * along / across), halves up, at least 1; across >= 1.
int64_t FromAspect(int64_t side, int64_t along, int64_t across) {
  // For int sides the numerator stays below 2^63. A 1000x1 picture taken to width 100 would get
  // height (200 + 1000) / 2000 = 0, hence the floor of 1.
  return std::max<int64_t>(1, (2 * side * along + across) / (2 * across));
}

Extent Counted(int64_t width, int64_t height, Extent picture) {
  if (width > INT_MAX || height > INT_MAX) {
    throw ETransformRefused("Cannot resize a picture of " + SizeText(picture) + " to " +
                            std::to_string(width) + "x" + std::to_string(height) + " px");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

Extent ResolvedSize(ResizeRequest request, Extent picture) {
  int64_t width = request.width;
  int64_t height = request.height;
  if (width == 0) width = FromAspect(height, picture.width, picture.height);
  if (height == 0) height = FromAspect(width, picture.height, picture.width);
  return Counted(width, height, picture);
}

FitPlan PlanFit(Extent picture, Extent target, Fit fit) {
  FitPlan plan;
  plan.canvas = target;
  plan.scaled = target;
  if (fit != Fit::Fill) {
    // W / w against H / h: for contain the smaller ratio, for cover the larger, is exact.
    const int64_t byWidth = int64_t{target.width} * picture.height;
    const int64_t byHeight = int64_t{target.height} * picture.width;
    // For 400x300 into 200x200 this compares 60000 with 80000: contain fixes the width and scales
    // to 200x150, cover fixes the height and scales to 267x200. The rounded side is thus at most
    // the target's for contain and at least the target's for cover, which keeps the offsets below
    // from going negative.
    const bool widthExact = fit == Fit::Contain ? byWidth <= byHeight : byWidth >= byHeight;
    if (widthExact) {
      plan.scaled =
          Counted(target.width, FromAspect(target.width, picture.height, picture.width), picture);
    } else {
      plan.scaled =
          Counted(FromAspect(target.height, picture.width, picture.height), target.height, picture);
    }
  }
  plan.part = {0, 0, plan.scaled.width, plan.scaled.height};
  if (fit == Fit::Cover) {
    plan.part = {(plan.scaled.width - target.width) / 2, (plan.scaled.height - target.height) / 2,
                 target.width, target.height};
  }
  if (fit == Fit::Contain) {
    plan.left = (target.width - plan.scaled.width) / 2;
    plan.top = (target.height - plan.scaled.height) / 2;
  }
  return plan;
}

std::unique_ptr<RowSource> Resized(std::unique_ptr<RowSource> picture, Extent scaled,
                                   Rectangle part, Filter filter) {
  if (SameSize(scaled, picture->Size())) {
    // A part that lies within the scaled picture and has its size must start at (0, 0), so the
    // source can go back unwrapped.
    if (SameSize(part.Size(), scaled)) return picture;
    return std::make_unique<Crop>(std::move(picture), part);
  }
  if (filter == Filter::Nearest) {
    return std::make_unique<NearestResize>(std::move(picture), scaled, part);
  }
  return std::make_unique<Resize>(std::move(picture), scaled, part, filter);
}

std::unique_ptr<RowSource> Fitted(std::unique_ptr<RowSource> picture, Extent target, Fit fit,
                                  Filter filter) {
  const FitPlan plan = PlanFit(picture->Size(), target, fit);
  picture = Resized(std::move(picture), plan.scaled, plan.part, filter);
  // Cover and fill keep a part of exactly the canvas's size; only contain can fall short of it.
  if (SameSize(plan.part.Size(), plan.canvas)) return picture;
  return std::make_unique<Pad>(std::move(picture), plan.canvas, plan.left, plan.top);
}

}  // namespace quillark

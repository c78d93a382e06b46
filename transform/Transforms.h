#pragma once

#include <cstdint>
#include <functional>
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

  bool AsksNothing() const {
    return !crop && !trim && rotation == Rotation::None && flip == Flip::None && !resize;
  }
};

// The most pixels of a picture that the transforms take. A picture past a format's limits may
// be cut or scaled into them (a photograph of 24 megapixels for a panel), up to 8192 x 8192;
// past that a header that claims a size its file does not hold would cost seconds, and a
// rotation that holds the picture 256 MiB and more.
constexpr int64_t kMostPixelsTransformed = int64_t{1} << 26;

// Refuses with ETransformRefused, naming its size, a picture of `size` whose part that the
// transforms need (PartNeeded) has more than kMostPixelsTransformed pixels; a request that
// asks nothing refuses nothing.
void CheckTransformable(Extent size, const TransformRequest& request);

// The size that the transforms make of a picture of `size`, where the request alone says it:
// for everything but a trim, whose size its pass over the pixels finds (nullopt). Refuses with
// ETransformRefused what Transformed refuses: a crop not wholly inside, a side past an int.
std::optional<Extent> TransformedSize(Extent size, const TransformRequest& request);

// The top-left part of a picture of `size` that the transforms need: the rows down to a crop's
// last, so that a reader stops there; the whole picture otherwise.
Extent PartNeeded(Extent size, const TransformRequest& request);

// Takes the size of the picture that the transforms make, to refuse it by throwing.
using SizeCheck = std::function<void(Extent)>;

// The picture through the stages asked for, in this order: crop or trim, then rotate, then
// flip (one Reorient), then resize; the picture itself when none is asked for. A missing side
// of the resize comes from the aspect ratio of the picture as it reaches the resize. Refuses
// with ETransformRefused a crop not wholly inside the picture; a trim reads the picture once
// here. `check`, unless empty, is given the result's size after the crop or the trim and
// before the stages after them are made, which take memory by the sizes they make.
std::unique_ptr<RowSource> Transformed(std::unique_ptr<RowSource> picture,
                                       const TransformRequest& request,
                                       const SizeCheck& check = {});

}  // namespace quillark

/*
 * Builds a chain of row sources from a request, each stage taking over the one before it, and
 * works out the chain's size ahead of building it. TransformedSize and Transformed both go through
 * SizeAfterCut, so a predicted size and the size given to the check follow the same rule.
 */
#include "transform/Transforms.h"

#include <stdexcept>
#include <string>

#include "transform/Crop.h"
#include "transform/Reorient.h"
#include "transform/TransformError.h"
#include "transform/Trim.h"

namespace quillark {
namespace {

// The size that the stages after a crop or a trim make of a picture of `size`.
Extent SizeAfterCut(Extent size, const TransformRequest& request) {
  // The sides swap before the resize looks at them: 640x480 turned by 90 degrees reaches
  // ResolvedSize as 480x640.
  if (OrientationOf(request.rotation, request.flip).transposed) size = {size.height, size.width};
  return request.resize ? ResolvedSize(*request.resize, size) : size;
}

}  // namespace

std::optional<Extent> TransformedSize(Extent size, const TransformRequest& request) {
  if (request.trim) return std::nullopt;
  if (request.crop) {
    // Must see the uncropped size, so it runs before `size` is replaced.
    CheckCrop(*request.crop, size);
    size = request.crop->Size();
  }
  return SizeAfterCut(size, request);
}

Extent PartNeeded(Extent size, const TransformRequest& request) {
  // A crop that does not fit is not refused here, only counted as needing the whole picture.
  if (!request.crop || !Within(*request.crop, size)) return size;
  // Rows are kept at full width: a crop with top 20 and height 50 needs 70 rows. Within has held,
  // so the sum stays inside the picture's height.
  return {size.width, request.crop->top + request.crop->height};
}

void CheckTransformable(Extent size, const TransformRequest& request) {
  const Extent part = PartNeeded(size, request);
  // Widened before multiplying, since 50000 x 50000 overflows an int.
  if (request.AsksNothing() || int64_t{part.width} * part.height <= kMostPixelsTransformed) return;
  throw ETransformRefused("Cannot transform a picture of " + SizeText(size) +
                          ": crop, trim, rotate, flip and resize take at most " +
                          std::to_string(kMostPixelsTransformed) + " pixels in all");
}

std::unique_ptr<RowSource> Transformed(std::unique_ptr<RowSource> picture,
                                       const TransformRequest& request, const SizeCheck& check) {
  if (request.crop && request.trim) throw std::invalid_argument("crop and trim both asked for");
  if (request.crop) picture = std::make_unique<Crop>(std::move(picture), *request.crop);
  if (request.trim) picture = Trimmed(std::move(picture));
  if (check) check(SizeAfterCut(picture->Size(), request));
  const Orientation orientation = OrientationOf(request.rotation, request.flip);
  if (!orientation.IsIdentity()) {
    picture = std::make_unique<Reorient>(std::move(picture), orientation);
  }
  if (request.resize) {
    // Reads the size after any turn, and before the next line moves the picture away.
    const Extent target = ResolvedSize(*request.resize, picture->Size());
    picture = Fitted(std::move(picture), target, request.fit, request.filter);
  }
  return picture;
}

}  // namespace quillark

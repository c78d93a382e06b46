#include "transform/Transforms.h"

#include <stdexcept>

#include "transform/Crop.h"
#include "transform/Reorient.h"
#include "transform/Trim.h"

namespace quillark {

std::unique_ptr<RowSource> Transformed(std::unique_ptr<RowSource> picture,
                                       const TransformRequest& request) {
  if (request.crop && request.trim) throw std::invalid_argument("crop and trim both asked for");
  if (request.crop) picture = std::make_unique<Crop>(std::move(picture), *request.crop);
  if (request.trim) picture = Trimmed(std::move(picture));
  const Orientation orientation = OrientationOf(request.rotation, request.flip);
  if (!orientation.IsIdentity()) {
    picture = std::make_unique<Reorient>(std::move(picture), orientation);
  }
  if (request.resize) {
    const Extent target = ResolvedSize(*request.resize, picture->Size());
    picture = Fitted(std::move(picture), target, request.fit, request.filter);
  }
  return picture;
}

}  // namespace quillark

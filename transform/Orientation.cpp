#include "transform/Orientation.h"

namespace quillark {

Orientation OrientationOf(Rotation rotation, Flip flip) {
  Orientation orientation;
  switch (rotation) {
    case Rotation::None:
      break;
    case Rotation::Clockwise90:  // result (x, y) from source (y, H - 1 - x)
      orientation = {true, true, false};
      break;
    case Rotation::Clockwise180:
      orientation = {false, true, true};
      break;
    case Rotation::Clockwise270:  // result (x, y) from source (W - 1 - y, x)
      orientation = {true, false, true};
      break;
  }
  // A flip mirrors the turned picture, whose coordinates the mirroring comes first in.
  if (flip == Flip::Horizontal) orientation.mirroredHorizontally ^= true;
  if (flip == Flip::Vertical) orientation.mirroredVertically ^= true;
  return orientation;
}

}  // namespace quillark

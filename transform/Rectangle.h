#pragma once

#include <cstdint>

#include "picture/Graphic.h"

namespace quillark {

// A part of a picture: `width` x `height` pixels from the pixel (left, top) on.
struct Rectangle {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  Extent Size() const { return {width, height}; }
  bool operator==(const Rectangle&) const = default;
};

inline bool SameSize(Extent a, Extent b) {
  return a.width == b.width && a.height == b.height;
}

// Whether the rectangle holds a pixel and lies wholly inside a picture of that size; in 64
// bits, so that a side near the largest int cannot wrap round.
inline bool Within(Rectangle area, Extent picture) {
  return area.left >= 0 && area.top >= 0 && area.width >= 1 && area.height >= 1 &&
         int64_t{area.left} + area.width <= picture.width &&
         int64_t{area.top} + area.height <= picture.height;
}

}  // namespace quillark

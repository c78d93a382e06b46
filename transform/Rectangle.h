#pragma once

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

}  // namespace quillark

#pragma once

#include "tests/fuzz/Check.h"

namespace quillark::fuzzing {

// Visits every pixel of a small picture, and the edges and a diagonal of a large one, so that
// each input takes about as long as any other.
template <class Visit>
void VisitSampledPixels(unsigned long width, unsigned long height, Visit visit) {
  if (width * height <= 1u << 12) {
    for (unsigned long y = 0; y < height; ++y)
      for (unsigned long x = 0; x < width; ++x)
        visit(x, y);
    return;
  }
  for (unsigned long x = 0; x < width; ++x) {
    visit(x, 0);
    visit(x, height - 1);
    if (x < height) visit(x, x);
  }
  for (unsigned long y = 0; y < height; ++y) {
    visit(0, y);
    visit(width - 1, y);
  }
}

// Checks that a firmware reader's `read(x, y)` gives -1 for places outside the picture: just
// past each edge and at both ends of a long's range.
template <class Read>
void CheckNothingOutside(unsigned long width, unsigned long height, Read read) {
  for (const long x : {-1L, static_cast<long>(width), 0x7FFFFFFFL, -0x7FFFFFFFL - 1}) {
    Check(read(x, 0) == -1);
    Check(read(0, x == static_cast<long>(width) ? static_cast<long>(height) : x) == -1);
  }
}

}  // namespace quillark::fuzzing

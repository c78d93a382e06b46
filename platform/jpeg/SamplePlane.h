/*
 * A zero-filled byte buffer for one component's samples, whose width is also the distance between
 * rows.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillark::jpeg {

// Samples of one component, row by row.
struct SamplePlane {
  SamplePlane(int width, int height)
      : width(width), height(height), samples(static_cast<size_t>(width) * height) {}

  // Unchecked: y must lie in 0 to height - 1.
  uint8_t* Row(int y) { return &samples[static_cast<size_t>(y) * width]; }
  const uint8_t* Row(int y) const { return &samples[static_cast<size_t>(y) * width]; }

  int width;
  int height;
  std::vector<uint8_t> samples;
};

}  // namespace quillark::jpeg

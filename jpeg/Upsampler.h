#pragma once

#include <cstdint>
#include <vector>

#include "jpeg/CoefficientDecoder.h"
#include "jpeg/ComponentSamples.h"

namespace quillark::jpeg {

// Brings one component to full resolution the way the decoder chooses for its sampling:
// the samples as they are at full size, the triangle filter for components at half width
// (and half height, with the rows above and below) wider than 2 samples, plain replication
// for every other integral ratio.
class Upsampler {
 public:
  // Raises EJPEG(38) when the picture's sampling is not an integral multiple of the
  // component's.
  Upsampler(const Frame& frame, const Component& component);

  // The component's samples needed for columns [0, columns) of the picture, within what
  // the component has.
  int SamplesAcross(int columns) const;

  // Picture row y, columns [0, width), from the component's samples; valid until the next
  // call or the next row asked of `samples`.
  const uint8_t* Row(ComponentSamples& samples, int y, int width);

 private:
  enum class Method { kCopy, kTriangleAcross, kTriangleBoth, kReplicate };

  Method method_;
  int hExpand_;
  int vExpand_;
  int sampledWidth_;
  int sampledHeight_;
  // The triangle filter's input with the edge samples repeated once beyond either end.
  std::vector<int16_t> padded_;
  std::vector<uint8_t> row_;
};

}  // namespace quillark::jpeg

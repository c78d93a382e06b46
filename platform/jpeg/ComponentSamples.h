#pragma once

#include "platform/jpeg/CoefficientDecoder.h"
#include "platform/jpeg/InverseDct.h"
#include "platform/jpeg/SamplePlane.h"

namespace quillark::jpeg {

// Turns blocks of one component into samples: block smoothing where it applies, then
// dequantisation and the inverse DCT.
class ComponentSamples {
 public:
  ComponentSamples(const CoefficientDecoder& decoder, const Frame& frame, int component,
                   bool smoothing);

  // Block rows [firstBlockRow, firstBlockRow + blockRows) and block columns [0, blockColumns)
  // into the plane, from its top-left corner.
  void Decode(int firstBlockRow, int blockRows, int blockColumns, SamplePlane& plane) const;

 private:
  const CoefficientDecoder& decoder_;
  const Component& component_;
  int index_;
  bool smoothing_;
  DctMultipliers multipliers_;
};

}  // namespace quillark::jpeg

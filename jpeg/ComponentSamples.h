#pragma once

#include <cstdint>
#include <vector>

#include "jpeg/CoefficientDecoder.h"
#include "jpeg/InverseDct.h"

namespace quillark::jpeg {

// The samples of one component, decoded one block row at a time as its rows are asked for:
// block smoothing where it applies, then dequantisation and the inverse DCT. Its block rows
// are asked of the decoder in order, from the top.
class ComponentSamples {
 public:
  // Decodes the blocks that hold the first `columns` samples of each row.
  ComponentSamples(CoefficientDecoder& decoder, const Frame& frame, int component, bool smoothing,
                   int columns);

  // Sample row y. Upsampling asks for rows in order and looks back one row at most, so an
  // even and an odd block row are kept: a row stays valid until a row an even number of
  // block rows away from it is asked for.
  const uint8_t* Row(int y);

 private:
  void DecodeBlockRow(int blockRow, uint8_t* samples);

  CoefficientDecoder& decoder_;
  const Component& component_;
  int index_;
  bool smoothing_;
  DctMultipliers multipliers_;
  int blockColumns_;
  // Two block rows of samples; the even block rows go to the first.
  std::vector<uint8_t> samples_;
  int decodedBlockRow_[2] = {-1, -1};
};

}  // namespace quillark::jpeg

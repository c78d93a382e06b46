/*
 * Decodes a run of one component's blocks into a sample plane, holding references to the decoder
 * and the frame's component, which must both outlive it. Without smoothing a block goes straight
 * to the inverse DCT.
 */
#include "platform/jpeg/ComponentSamples.h"

#include <algorithm>
#include <cstring>

#include "platform/jpeg/BlockSmoothing.h"

namespace quillark::jpeg {

ComponentSamples::ComponentSamples(const CoefficientDecoder& decoder, const Frame& frame,
                                   int component, bool smoothing)
    : decoder_(decoder),
      component_(frame.components[component]),
      index_(component),
      smoothing_(smoothing),
      multipliers_(MultipliersFor(frame.components[component].quantisers)) {}

void ComponentSamples::Decode(int firstBlockRow, int blockRows, int blockColumns,
                              SamplePlane& plane) const {
  const int lastRow = component_.heightInBlocks - 1;
  const int lastColumn = component_.widthInBlocks - 1;
  for (int i = 0; i < blockRows; ++i) {
    const int row = firstBlockRow + i;
    for (int column = 0; column < blockColumns; ++column) {
      // The plane must hold at least blockRows * 8 rows of blockColumns * 8 samples.
      uint8_t* output = plane.Row(i * 8) + column * 8;
      const JCOEF* block = decoder_.Block(index_, row, column);
      if (!smoothing_) {
        InverseDct(block, multipliers_, output, plane.width);
        continue;
      }
      int dc[9];
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          // At the component's edges the nearest block inside stands in: for block (0, 0), dc[0]
          // is that block's own DC.
          const int y = std::clamp(row + dy, 0, lastRow);
          const int x = std::clamp(column + dx, 0, lastColumn);
          dc[(dy + 1) * 3 + dx + 1] = decoder_.Block(index_, y, x)[0];
        }
      }
      // Smoothing gets a copy, so the decoder's coefficients stay as read for neighbouring blocks
      // and later calls.
      JCOEF workspace[DCTSIZE2];
      std::memcpy(workspace, block, sizeof workspace);
      SmoothBlock(dc, component_, workspace);
      InverseDct(workspace, multipliers_, output, plane.width);
    }
  }
}

}  // namespace quillark::jpeg
